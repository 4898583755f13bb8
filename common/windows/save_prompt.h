#pragma once

#include <optional>

#include <QString>

#include "platform/files.h"

class QWidget;

namespace zandor {

struct FileKind {
    QString caption;
    QString patterns;  ///< separated by blanks
};

/// Asks under which name to save, and before an existing file is replaced. A name typed without an
/// extension gets that of `proposal`. Nothing when the user cancels.
std::optional<Path> askWhereToSave(QWidget* owner, const Path& proposal, const FileKind& kind);

}  // namespace zandor
