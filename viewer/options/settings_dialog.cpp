#include "viewer/options/settings_dialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "common/controls/check_box.h"
#include "common/controls/group_box.h"
#include "common/folders.h"
#include "common/net/elevated_start.h"
#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "viewer/options/database_windows.h"
#include "viewer/options/visual_styles.h"

namespace zandor {
namespace {

TtsGroupBox* newGroup(const QString& caption, std::initializer_list<TtsCheckBox*> boxes) {
    auto* group = new TtsGroupBox(caption);
    auto* column = new QVBoxLayout(group);
    for (TtsCheckBox* box : boxes)
        column->addWidget(box);
    column->addStretch();
    return group;
}

bool isDisplaySwitch(Switch which) {
    return which.key.starts_with("Exibir");
}

}  // namespace

TfConfigFileOpen::TfConfigFileOpen(const ViewerContext& context, QWidget* parent)
    : QDialog(parent),
      folders_(context.folders),
      config_(context.config),
      ListBoxLoadedStyles(named<QListWidget>("ListBoxLoadedStyles")) {
    setObjectName("fConfigFileOpen");
    setWindowTitle("Configuração");

    auto* tabs = new QTabWidget;
    tabs->addTab(newGeneralTab(), "Geral");
    tabs->setTabVisible(tabs->addTab(newPriceTab(context.fbDM), "Paramentro para calculos do preço"), false);
    tabs->addTab(newStyleTab(), "Style");
    QDialogButtonBox* buttons = okAndCancelButtons(*this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("BitBtn1");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("BitBtn2");

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(tabs);
    column->addWidget(buttons);
}

QWidget* TfConfigFileOpen::newGeneralTab() {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    column->setSpacing(10);
    column->addLayout(newEditorFields());
    column->addLayout(newSwitchGroups());
    column->addLayout(newButtonRow());
    return tab;
}

QLayout* TfConfigFileOpen::newEditorFields() {
    const struct {
        const char* extension;
        const char* name;
        const char* label;
    } fields[] = {
        {".DST", "EditFileDSTOpen", "Abrir formato .DST (Tajima) com o aplicativo:"},
        {".EXP", "EditFileEXPOpen", "Abrir formato .EXP Melcon com o aplicativo:"},
        {".PES", "EditFilePESOpen", "Abrir formato .PES (Brother) com o aplicativo:"},
        {".JEF", "EditFileJEFOpen", "Abrir formato .JEF (Janome) com o aplicativo:"},
    };
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    for (const auto& [extension, name, label] : fields) {
        editors_.push_back({extension, named<QLineEdit>(name)});
        column->addWidget(new QLabel(label));
        column->addWidget(editors_.back().edit);
    }
    return column;
}

QLayout* TfConfigFileOpen::newSwitchGroups() {
    using namespace switches;
    auto* removable = named<TtsCheckBox>("Dispositivo_Removivel", "Removível");
    removable->SetChecked(true);
    removable->setEnabled(false);

    auto* row = new QHBoxLayout;
    row->addWidget(newGroup("Mostrar formato", {newSwitchBox(Formato_DST, "Formato_DST", "DST - Tajima"),
                                                newSwitchBox(Formato_EXP, "Formato_EXP", "EXP - Melco"),
                                                newSwitchBox(Formato_JEF, "Formato_JEF", "JEF Janome"),
                                                newSwitchBox(Formato_PES, "Formato_PES", "PES Brother")}));
    row->addWidget(
        newGroup("Tipo de dispositivo",
                 {removable, newSwitchBox(Dispositivo_DiscoRigido, "Dispositivo_DiscoRigido", "Disco rígido"),
                  newSwitchBox(Dispositivo_Rede, "Dispositivo_Rede", "Rede")}));
    row->addWidget(newGroup("Exibir", {newSwitchBox(ExibirPreco, "ExibirPrecos", "Preços"),
                                       newSwitchBox(ExibirParte, "ExibirParte", "Parte(s)"),
                                       newSwitchBox(ExibirFaixa, "ExibirFaixa", "Faixa"),
                                       newSwitchBox(ExibirTroca, "ExibirTroca", "Troca")}));
    return row;
}

TtsCheckBox* TfConfigFileOpen::newSwitchBox(Switch which, const QString& name, const QString& caption) {
    auto* box = named<TtsCheckBox>(name, caption);
    box->SetChecked(config_.isOn(which));
    switches_.push_back({which, box});
    return box;
}

QLayout* TfConfigFileOpen::newButtonRow() {
    auto* profile = named<QPushButton>("Button1", "Emitente");
    connect(profile, &QPushButton::clicked, this, &TfConfigFileOpen::profileWanted);

    auto* row = new QHBoxLayout;
    for (QPushButton* button : {profile, newProgramButton("btnCalPreco", "Cal. de Preço", "pricesetup"),
                                newProgramButton("btnAtualizar", "Atualizar", "updateprobe")}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(140);
        row->addWidget(button);
    }
    return row;
}

QPushButton* TfConfigFileOpen::newProgramButton(const QString& name, const QString& caption,
                                                const Path& program) {
    auto* button = named<QPushButton>(name, caption);
    const Path file = folders_.installed(program);
    connect(button, &QPushButton::clicked, this, [file] { RunElevated(file, "open"); });
    programButtons_.emplace_back(button, file);
    return button;
}

QWidget* TfConfigFileOpen::newPriceTab(TfbDM& fbDM) {
    auto* advanced = named<QPushButton>("btnAvancado", "Avançado");
    connect(advanced, &QPushButton::clicked, this, &TfConfigFileOpen::priceGridWanted);
    advanced->hide();

    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    column->addWidget(newPriceGrid(fbDM));
    column->addWidget(newHoopGrid(fbDM));
    column->addWidget(advanced, 0, Qt::AlignRight);
    return tab;
}

QWidget* TfConfigFileOpen::newStyleTab() {
    auto* apply = named<QPushButton>("BtnApply", "Aplicar");
    apply->setAutoDefault(false);
    connect(apply, &QPushButton::clicked, this, guarded(this, [this] { BtnApplyClick(); }));
    ListBoxLoadedStyles->addItems(visualStyleNames());
    ListBoxLoadedStyles->setCurrentRow(config_.StyleIndex());

    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    column->addWidget(ListBoxLoadedStyles);
    column->addWidget(apply, 0, Qt::AlignRight);
    return tab;
}

void TfConfigFileOpen::BtnApplyClick() {
    if (const QListWidgetItem* style = ListBoxLoadedStyles->currentItem()) {
        applyVisualStyle(ListBoxLoadedStyles->currentRow());
        config_.setStyle(ListBoxLoadedStyles->currentRow(), style->text());
    }
}

bool TfConfigFileOpen::Execute() {
    load();
    if (exec() != Accepted)
        return false;
    store();
    return true;
}

void TfConfigFileOpen::load() {
    const auto editorFolder = platform::installationSettings().text("viewer", "default_editor_folder");
    for (const auto& [extension, edit] : editors_)
        edit->setText(config_.editorFor(extension).value_or(extension == ".PES" ? editorFolder.c_str() : ""));

    // The other boxes keep what the user left in them, confirmed or not.
    for (const auto& [which, box] : switches_) {
        if (isDisplaySwitch(which))
            box->SetChecked(config_.isOn(which));
    }
    for (const auto& [button, program] : programButtons_)
        button->setEnabled(platform::fileExists(program));
}

void TfConfigFileOpen::store() {
    for (const auto& [extension, edit] : editors_)
        config_.setEditorFor(extension, edit->text());
    for (const auto& [which, box] : switches_)
        config_.set(which, box->Checked());
}

void TfConfigFileOpen::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers().testFlags(Qt::ControlModifier | Qt::ShiftModifier) &&
        QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        emit priceGridWanted();
    else
        QDialog::keyPressEvent(event);
}

}  // namespace zandor
