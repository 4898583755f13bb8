#pragma once

#include <QStringList>

namespace zandor {

/// The names of the viewer's looks, in the order that "StyleIndex" counts.
QStringList visualStyleNames();

/// Gives every window that look. An index outside the list gives the desktop's own.
void applyVisualStyle(int index);

}  // namespace zandor
