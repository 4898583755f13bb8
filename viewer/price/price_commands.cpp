#include "viewer/price/price_commands.h"

#include <QAction>
#include <QComboBox>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "viewer/art/icons.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_price.h"
#include "viewer/price/price_prompt.h"
#include "viewer/shared/design_presence.h"
#include "viewer/shared/form_storage.h"

namespace zandor {

QAction* newDefinePriceCommand(const ViewerContext& context, TfDefinirPreco& prompt) {
    const auto ask = [&context, &prompt] {
        const CurrentDesign& design = context.design;
        if (!design.facts() || design.facts()->stitches <= 0)
            return;
        const auto entered = prompt.AskDesignPrice(design.FileName(), context.price.proposal());
        if (entered && selectedDesignIsThere(context, prompt.parentWidget()))
            context.price.StoreDesignPrice(*entered);
    };
    QAction* command = newAction(&prompt, "DefinirPreo1", "Definir Preço", "price");
    QObject::connect(command, &QAction::triggered, &prompt, guarded(prompt.parentWidget(), ask));
    return command;
}

QComboBox* newMachineBox(CurrentPrice& price, FormStorage& storage) {
    auto* box = named<QComboBox>("cbBordadeira");
    box->setToolTip("Bordadeira");
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->hide();

    QObject::connect(&price, &CurrentPrice::tablesRead, box, [box, &price] {
        box->clear();
        box->addItems(price.machines());
        box->setCurrentIndex(price.chosenMachine());
        box->setVisible(box->count() > 1);
    });
    QObject::connect(box, &QComboBox::activated, box,
                     guarded(box, [box, &price] { price.chooseMachine(box->currentIndex()); }));
    storage.keepNumber(
        "cbBordadeira.ItemIndex", [&price] { return price.chosenMachine(); },
        [&price](int index) { price.chooseMachine(index); });
    return box;
}

}  // namespace zandor
