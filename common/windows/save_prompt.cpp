#include "common/windows/save_prompt.h"

#include <QFileDialog>

#include "common/windows/messages.h"
#include "platform/desktop/qt_text.h"

namespace zandor {

std::optional<Path> askWhereToSave(QWidget* owner, const Path& proposal, const FileKind& kind) {
    const Path folder = nearestUtf8Folder(proposal.parent_path());
    if (folder != proposal.parent_path())
        showInformation(owner, "Salvar como",
                        "A pasta " + shownPath(proposal.parent_path()) +
                            " não pode ser aberta na janela de salvar, pois o seu nome não está em UTF-8.\n"
                            "Escolha outra pasta para " +
                            shownPath(proposal.filename()) + ".");
    QFileDialog dialog(owner, {}, toText(folder));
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
