#pragma once

/// The advanced faces cost chips.
enum class FaceEmotionType { Common = 1, Advanced };
