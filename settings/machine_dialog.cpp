#include "settings/machine_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"

namespace zandor {
namespace {

constexpr QSize kToolWindowSize{427, 299};
constexpr QSize kMainWindowSize{407, 297};

struct MachineGroup {
    const char* name;
    const char* caption;
    bool canChange = true;
};

// In the order of kMachineIds.
constexpr std::array<MachineGroup, kMachineIds.size()> kGroups{{
    {"NV960", "PE450 / PE460 / NV950 / NV960"},
    {"CHICAGO7", "CHICAGO 7 bernette", false},
    {"BE815L", "BE815L / PE810L PE770 / PE770II / PE700"},
    {"BP1430L", "BP1430 / NQ1400 / NV1500"},
    {"B70", "DECO B70 bernette", false},
    {"BP2100", "BP2100 / NV4000"},
    {"BP2150", "BP2150L"},
    {"BP3600", "BP3600"},
    {"PR670", "PR680W / PR670e / PR655e / PR650e / PR650 / PR620 / PR600II / PR600"},
    {"PR1050X", "PR1055x / PR1050x / PR1000"},
}};

}  // namespace

TFormMainEquipamanto::TFormMainEquipamanto(SettingsModules& modules, QWidget* owner)
    : QDialog(owner, owner != nullptr ? Qt::Tool : Qt::Dialog), modules_(modules) {
    setObjectName("FormMainEquipamanto");
    setWindowTitle("Ativar modelo");

    auto* page = new QVBoxLayout(this);
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        boxes_[i] = named<QCheckBox>(kGroups[i].name, kGroups[i].caption);
        boxes_[i]->setEnabled(kGroups[i].canChange);
        page->addWidget(boxes_[i]);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText("Cancelar");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    page->addStretch();
    page->addWidget(buttons);
    setFixedSize(sizeHint().expandedTo(owner != nullptr ? kToolWindowSize : kMainWindowSize));
}

bool TFormMainEquipamanto::ShowModal() {
    // Shown without the stored ticks, the dialog would offer to overwrite them with none.
    bool ready = false;
    runGuarded(parentWidget(), [&] { ready = FormShow(); });
    centreOn(*this, nullptr);
    return ready && exec() == Accepted;
}

void TFormMainEquipamanto::accept() {
    MachineChoice choice{};
    std::ranges::transform(boxes_, choice.begin(), &QCheckBox::isChecked);
    if (runGuarded(this, [&] { modules_.fbDM.GetAtivar(choice); }))
        QDialog::accept();
}

bool TFormMainEquipamanto::FormShow() {
    if (!modules_.openDatabase(parentWidget()))
        return false;
    TfbDM& fbDM = modules_.fbDM;
    fbDM.Equipamento.refresh();  // the other settings program may have changed the choice
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(fbDM.Equipamento.find(fbDM.EquipamentoID.column(), kMachineIds[i]) >= 0);
    return true;
}

}  // namespace zandor
