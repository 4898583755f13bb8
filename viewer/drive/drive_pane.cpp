#include "viewer/drive/drive_pane.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "viewer/art/icons.h"
#include "viewer/drive/drive_box.h"
#include "viewer/drive/drive_strip.h"
#include "viewer/model/context.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_folder.h"
#include "viewer/model/design_files.h"
#include "viewer/model/surroundings.h"
#include "viewer/model/viewer_config.h"
#include "viewer/shared/file_operations.h"

namespace zandor {

DrivePane::DrivePane(const ViewerContext& context, TFormMSGCopy& notice)
    : context_(context),
      notice_(notice),
      JvDriveCombo1(new DriveBox(*context.surroundings.mountTable, context.config)),
      EditPasta(named<QLineEdit>("EditPasta")),
      pmDispositivo(named<QMenu>("pmDispositivo", this)),
      ScrollBox1(new DriveStrip(context, *pmDispositivo)) {
    setObjectName("TabEquipamento");
    auto* column = new QVBoxLayout(this);
    column->addLayout(newTargetRow());
    column->addLayout(newStripRow(), 1);

    connect(JvDriveCombo1, &DriveBox::rootChanged, ScrollBox1, &DriveStrip::clear);
    connect(JvDriveCombo1, &QComboBox::activated, EditPasta, qOverload<>(&QWidget::setFocus));
    connect(EditPasta, &QLineEdit::textChanged, ScrollBox1, &DriveStrip::clear);
}

QAction* DrivePane::newSendCommand() {
    QAction* command = newAction(this, "Copiar1", "Enviar", "send_to_drive");
    connect(command, &QAction::triggered, this, &DrivePane::send);
    return command;
}

QLayout* DrivePane::newTargetRow() {
    QToolButton* btnEnviar = iconButton("btnEnviar", "send_to_drive", "Enviar para");
    btnEnviar->setText("Enviar");
    btnEnviar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnEnviar->setAutoRaise(false);
    enableWithDesign(*btnEnviar, context_.design);
    connect(btnEnviar, &QToolButton::clicked, this, &DrivePane::send);
    EditPasta->setPlaceholderText("Raiz da unidade");

    auto* row = new QHBoxLayout;
    row->addWidget(JvDriveCombo1, 1);
    row->addWidget(new QLabel("Pasta:"));
    row->addWidget(EditPasta, 1);
    row->addWidget(btnEnviar);
    return row;
}

QLayout* DrivePane::newStripRow() {
    QToolButton* btnAtualizar = iconButton("btnAtualizar", "refresh", "Atualizar miniatura do drive");
    connect(btnAtualizar, &QToolButton::clicked, this, guarded(this, [this] { aAtualizarMinDrive(); }));

    QAction* remove = newAction(this, "Apagar1", "Apagar", "delete");
    connect(remove, &QAction::triggered, this, guarded(this, [this] { deleteFromDrive(); }));
    pmDispositivo->addAction(remove);

    QToolButton* btnDelArqDisp = iconButton("btnDelArqDisp", "delete", "Apagar arquivo do drive");
    btnDelArqDisp->setEnabled(false);
    connect(btnDelArqDisp, &QToolButton::clicked, remove, &QAction::trigger);
    connect(ScrollBox1, &DriveStrip::pickChanged, this,
            [this, btnDelArqDisp] { btnDelArqDisp->setEnabled(!ScrollBox1->DispositivoFileName().empty()); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnAtualizar);
    buttons->addWidget(btnDelArqDisp);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(ScrollBox1, 1);
    row->addLayout(buttons);
    return row;
}

Path DrivePane::targetFolder() const {
    if (!platform::folderExists(JvDriveCombo1->root()))
        throw std::runtime_error("Nenhuma unidade disponível. Conecte o dispositivo e tente de novo.");
    return folderOnDrive(JvDriveCombo1->root(), EditPasta->text());
}

void DrivePane::send() {
    const Path design = context_.design.FileName();
    if (!platform::fileExists(design))
        return;
    runGuarded(this, [&] { copyToDrive(design); });
    emit sendEnded();
}

void DrivePane::copyToDrive(const Path& design) {
    const Path folder = targetFolder();
    platform::makeFolders(folder);
    FileOperationCopy(design, folder / design.filename(), notice_);
    if (!ScrollBox1->isEmpty() && (!searchShown_ || EditPasta->text().isEmpty()))
        aAtualizarMinDrive();
}

void DrivePane::aAtualizarMinDrive() {
    ScrollBox1->showDesigns(listDesigns(targetFolder(), context_.config.FileFilter()));
}

void DrivePane::deleteFromDrive() {
    if (!FileOperationDelete(Path(ScrollBox1->DispositivoFileName()), this))
        return;
    context_.folder.listAgain();
    aAtualizarMinDrive();
}

}  // namespace zandor
