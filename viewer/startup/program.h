#pragma once

#include <QString>

namespace zandor {

/// stitchview from its start to its end, given its first argument. Answers the exit code.
int runStitchview(const QString& argument);

}  // namespace zandor
