#pragma once

namespace zandor::UnitConst {

inline constexpr char kLineBreak[] = "\r\n";

/// Stands in front of the captions of the profile and logo windows.
inline constexpr char kMakerFolder[] = "Tarvo Sistem\\";

}  // namespace zandor::UnitConst
