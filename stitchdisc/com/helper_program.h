#pragma once

#include <string_view>

#include "stitchdisc/drive/clock.h"

namespace zandor::stitchdisc {

/// Starts the installation's helper program, if it has one, with a command word, and waits a limited
/// time for its result file to appear and to fill. Nothing is reported: the helper is an extra.
void RunHelperProgram(std::string_view word, Clock& clock, const Yield& yield);

}  // namespace zandor::stitchdisc
