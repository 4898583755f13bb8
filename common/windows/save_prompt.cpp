#include "common/windows/save_prompt.h"

#include <QFileDialog>

#include "platform/desktop/qt_text.h"

namespace zandor {

std::optional<Path> askWhereToSave(QWidget* owner, const Path& proposal, const FileKind& kind) {
    QFileDialog dialog(owner, {}, toText(proposal.parent_path()));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(kind.caption + " (" + kind.patterns + ')');
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(toText(proposal.extension()));
    dialog.selectFile(toText(proposal.filename()));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return toPath(dialog.selectedFiles().value(0));
}

}  // namespace zandor
