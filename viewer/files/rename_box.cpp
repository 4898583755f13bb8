#include "viewer/files/rename_box.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/desktop/qt_text.h"
#include "viewer/art/icons.h"
#include "viewer/model/current_design.h"
#include "viewer/shared/design_side_files.h"
#include "viewer/shared/file_operations.h"

namespace zandor {
namespace {

constexpr char kCaption[] = "Tarvo Zandor Viewer";

QString quotedName(const Path& file) {
    return '"' + shownPath(file.filename()) + '"';
}

/// A delimiter would take the design out of its folder.
bool isFileName(const QString& name) {
    return !name.trimmed().isEmpty() && !name.contains('/') && !name.contains('\\') && !name.contains('\n') &&
           name != ".";
}

}  // namespace

RenameBox::RenameBox(CurrentDesign& design)
    : design_(design),
      EditFeleName(named<QLineEdit>("EditFeleName")),
      btnRename(iconButton("btnRename", "rename", "Renomear")) {
    EditFeleName->setToolTip("Nome do arquivo");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    row->addWidget(EditFeleName, 1);
    row->addWidget(btnRename);

    const auto renameCommand = guarded(this, [this] { rename(); });
    connect(btnRename, &QToolButton::clicked, this, renameCommand);
    connect(EditFeleName, &QLineEdit::returnPressed, this, renameCommand);
    connect(EditFeleName, &QLineEdit::textEdited, this,
            [this](const QString& name) { btnRename->setVisible(name != currentName()); });
    connect(&design, &CurrentDesign::refreshed, this, &RenameBox::showName);
    enableWithDesign(*EditFeleName, design);
    showName();
}

QString RenameBox::currentName() const {
    return shownPath(design_.FileName().stem());
}

void RenameBox::showName() {
    EditFeleName->setText(currentName());
    EditFeleName->setCursorPosition(0);
    btnRename->hide();
}

void RenameBox::rename() {
    const QString name = EditFeleName->text();
    if (name == currentName())
        return;
    const Path& design = design_.FileName();
    // The box shows a byte that is not UTF-8 as a mark, and only the bytes around the edit know what it was.
    const auto stem = editedPath(design.stem(), name);
    if (!stem) {
        showError(
            this, kCaption,
            "O arquivo " + quotedName(design) +
                " não foi renomeado: no nome dele, cada \"\uFFFD\" está no lugar de uma letra que não pode "
                "ser mostrada. Um \"\uFFFD\" pode ser apagado ou trocado por outra letra, mas não movido nem "
                "copiado.");
        return showName();
    }
    const Path target = design.parent_path() / Path(*stem).concat(design.extension().native());
    if (isFileName(name) && moveTo(target))
        design_.followRename(target);
    else
        showName();
}

bool RenameBox::moveTo(const Path& target) {
    const Path design = design_.FileName();
    if (!platform::fileExists(design) ||
        (platform::nameIsTaken(target) && !platform::isSameFile(design, target)))
        return false;
    try {
        const SideFilePlan plan = planSideFiles(design, target, Carried::AllSideFiles);
        if (!plan.shared.empty() && !mayShareSideFiles(plan, design, target, Arrival::Rename, this))
            return false;
        if (!plan.foreign.empty() && !mayDiscardSideFiles(plan.foreign, this))
            return false;
        std::vector<Path> replaced = plan.foreign;
        replaced.insert(replaced.end(), plan.replaced.begin(), plan.replaced.end());
        renameDesign(design, target, replaced);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace zandor
