#include "viewer/colours/block_pane.h"

#include "viewer/model/current_design.h"

namespace zandor {

BlockPane::BlockPane(const QString& name, const ViewerContext& context, Switch shownBy) : context_(context) {
    setObjectName(name);
    // Not setVisible(): a widget that has no parent yet would open as a window.
    if (!context.config.isOn(shownBy))
        hide();

    connect(&context.design, &CurrentDesign::refreshed, this, &BlockPane::build);
    connect(&context.config, &ViewerConfig::switchChanged, this, [this, shownBy] {
        if (const bool wanted = context_.config.isOn(shownBy); wanted == isHidden()) {
            setVisible(wanted);
            build();
        }
    });
}

std::span<const DesignFacts::Block> BlockPane::blocks() const {
    const auto& facts = context_.design.facts();
    if (isHidden() || !facts)
        return {};
    return facts->blocks;
}

}  // namespace zandor
