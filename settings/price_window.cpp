#include "settings/price_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/controls/data_grid.h"
#include "common/controls/data_navigator.h"
#include "common/windows/messages.h"
#include "common/windows/profile_window.h"
#include "common/windows/sender_form.h"
#include "common/windows/widgets.h"
#include "settings/machine_dialog.h"

namespace zandor {
namespace {

constexpr QSize kWindowSize{440, 343};
constexpr bool kReadOnly = true;

QWidget* gridWithNavigator(const QString& name, DataSet& dataSet, DataGrid* grid) {
    using enum DataCommand;
    auto* tab = named<QWidget>(name);
    auto* page = new QVBoxLayout(tab);
    page->addWidget(
        new DataNavigator(&dataSet, {First, Prior, Next, Last, Edit, Post, Cancel, Refresh, ApplyUpdates}));
    page->addWidget(grid);
    return tab;
}

QGroupBox* groupWithButton(const QString& title, QLayout* content, QPushButton* button) {
    auto* group = new QGroupBox(title);
    auto* row = new QHBoxLayout(group);
    row->addLayout(content, 1);
    row->addWidget(button, 0, Qt::AlignTop);
    return group;
}

}  // namespace

TFormPrecos::TFormPrecos(SettingsModules& modules)
    : modules_(modules),
      fbDM(modules.fbDM),
      FUsuario(new TFUsuario(modules.DME, this)),
      FormMainEquipamanto(new TFormMainEquipamanto(modules, this)) {
    setObjectName("FormPrecos");
    setWindowTitle("Tarvo Zandor - Configurações");

    auto* PageControl2 = named<QTabWidget>("PageControl2");
    PageControl2->addTab(generalTab(), "Geral");
    PageControl2->addTab(pricesTab(), "Aspecto");
    PageControl2->addTab(hoopsTab(), "Bastidor");
    PageControl2->addTab(new SenderForm(fbDM), "Email");
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(PageControl2);
    setFixedSize(minimumSizeHint().expandedTo(kWindowSize));
    centreOn(*this, nullptr);

    connect(PageControl2, &QTabWidget::currentChanged, this, &TFormPrecos::PageControl2Change);
    connect(&fbDM.Equipamento, &DataSet::changed, this, guarded(this, [this] { dsEquipamentoDataChange(); }));
}

bool TFormPrecos::FormShow() {
    bool installed = true;
    runGuarded(this, [&] { installed = modules_.openDatabase(this); });
    if (!installed) {
        close();
        return false;
    }
    // The profile is the installation's, and shows also when the database does not open. One with a
    // value missing shows what it has, as in the viewer.
    runGuarded(this, [this] { modules_.DME.AddEmitente(); });
    return true;
}

void TFormPrecos::closeEvent(QCloseEvent* event) {
    event->setAccepted(settleOpenEdits());
}

// A typed price looks no different in its grid from a stored one, so it must not vanish without a word.
bool TFormPrecos::settleOpenEdits() {
    const std::pair<DataSet*, QString> tabs[] = {
        {&fbDM.Precos_base, "Aspecto"}, {&fbDM.Bastidor, "Bastidor"}, {&fbDM.EmailConf, "Email"}};
    return runGuarded(this, [&] {
        fbDM.Equipamento.post();  // its grid saves whenever a cell is left
        for (const auto& [dataSet, tab] : tabs) {
            if (dataSet->isModified() &&
                askYesOrNo(this, windowTitle(), "Salvar as alterações da aba " + tab + "?"))
                dataSet->post();
            dataSet->cancel();
        }
    });
}

QWidget* TFormPrecos::generalTab() {
    DataSet& DSUSERSYS = modules_.DME.Emitente_;
    auto* profile = new QFormLayout;
    profile->addRow("Fantasia / Display:", newProfileEdit(DSUSERSYS, "FANTASIA"));
    profile->addRow("Nome:", newProfileEdit(DSUSERSYS, "NOME"));
    auto* Button1 = named<QPushButton>("Button1", "Cadastro");
    connect(Button1, &QPushButton::clicked, FUsuario, &QDialog::exec);

    auto* machines = new QVBoxLayout;
    machines->addWidget(named<DataGrid>("DBGridEquipamento", &fbDM.Equipamento, QList<GridColumn>{{"MODELO"}},
                                        DataGrid::Editing::Automatic));
    auto* Alterar = named<QPushButton>("Alterar", "Alterar");
    connect(Alterar, &QPushButton::clicked, this, guarded(this, [this] { AlterarClick(); }));

    auto* tab = named<QWidget>("TabGeral");
    auto* page = new QVBoxLayout(tab);
    page->addWidget(groupWithButton("Emitente", profile, Button1));
    page->addWidget(groupWithButton("Bordadeira", machines, Alterar), 1);
    return tab;
}

QWidget* TFormPrecos::pricesTab() {
    const QList<GridColumn> columns{
        {"TIPO", 169, kReadOnly}, {"PRECO_MIL_PONTOS"}, {"PRECO_TROCA"}, {"PRECO_PARADA"}};
    DataSet& dsPrecos_base = fbDM.Precos_base;
    DBGridPreco = named<DataGrid>("DBGridPreco", &dsPrecos_base, columns);
    return gridWithNavigator("TabAspecto", dsPrecos_base, DBGridPreco);
}

QWidget* TFormPrecos::hoopsTab() {
    const QList<GridColumn> columns{{"BASTIDOR", 270, kReadOnly}, {"PONTOS_MINIMO"}};
    DataSet& dsBastidor = fbDM.Bastidor;
    return gridWithNavigator("TabBastidor", dsBastidor,
                             named<DataGrid>("DBGridBastidor", &dsBastidor, columns));
}

void TFormPrecos::AlterarClick() {
    if (!FormMainEquipamanto->ShowModal())
        return;
    fbDM.Equipamento.close();
    fbDM.Equipamento.open();
}

void TFormPrecos::dsEquipamentoDataChange() {
    const QString model = fbDM.EquipamentoMODELO.text();
    if (fbDM.Equipamento.state() != DataSet::State::Browsing || model == modelOfHoops_)
        return;
    // Leaving a hoop's row posts it, also when it is left this way.
    runGuarded(this, [this] { fbDM.Bastidor.post(); });
    fbDM.ActiveModelo(model);
    modelOfHoops_ = model;
}

void TFormPrecos::PageControl2Change() {
    // A machine with one needle is never charged for stops.
    DBGridPreco->setFieldVisible("PRECO_PARADA", fbDM.EquipamentoNAGULHAS.integer() > 1);
}

}  // namespace zandor
