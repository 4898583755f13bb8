#pragma once

#include <span>
#include <vector>

#include <QWidget>

#include "viewer/model/context.h"
#include "viewer/model/design_facts.h"
#include "viewer/model/viewer_config.h"

namespace zandor {

/// A pane with one item for each colour block of the current design. A switch of the settings shows
/// and hides it.
class BlockPane : public QWidget {
protected:
    BlockPane(const QString& name, const ViewerContext& context, Switch shownBy);

    const ViewerContext& context() const { return context_; }

    /// None while the pane is hidden or no design is loaded.
    std::span<const DesignFacts::Block> blocks() const;

    /// Makes the items show blocks().
    virtual void build() = 0;

    /// Deletes the items that are too many, and has `make` make those that lack from their block's index.
    template <class Item, class Make>
    void keepOneForEachBlock(std::vector<Item>& items, Make make) const {
        const std::size_t wanted = blocks().size();
        for (; items.size() > wanted; items.pop_back())
            delete items.back();
        while (items.size() < wanted) {
            items.push_back(make(static_cast<int>(items.size())));
            items.back()->show();
        }
    }

private:
    const ViewerContext& context_;
};

}  // namespace zandor
