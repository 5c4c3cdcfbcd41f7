#pragma once

/// Where things lie on the running scene.
namespace zOrder {
inline constexpr int dialog = 10000;
inline constexpr int loading = 10100;
inline constexpr int oneButtonTip = 1000001;
inline constexpr int floatTip = 100000000;
inline constexpr int toast = 100000001;
} // namespace zOrder
