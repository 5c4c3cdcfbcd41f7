#pragma once

#include <string>

/// The screen's shape, by which some layouts choose.
enum class DeviceResolutionType { Ratio16x9, Ratio16x10, Ratio3x2, Ratio4x3, Unknown };

/// Classifies the screen; later calls keep the first answer.
DeviceResolutionType InitDeviceResolutionType();
DeviceResolutionType GetDeviceResolutionType();
std::string GetDeviceResolutionTypeString();
