#include "viewer/art/icons.h"

#include <QAction>
#include <QToolButton>

#include "common/windows/widgets.h"

namespace zandor {

QIcon viewerIcon(const QString& name) {
    return QIcon(":/art/" + name + ".svg");
}

QToolButton* iconButton(const QString& objectName, const QString& icon, const QString& hint) {
    auto* button = named<QToolButton>(objectName);
    button->setIcon(viewerIcon(icon));
    button->setIconSize({20, 20});
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

QAction* newAction(QObject* owner, const QString& objectName, const QString& caption, const QString& icon) {
    auto* action = named<QAction>(objectName, caption, owner);
    if (!icon.isEmpty())
        action->setIcon(viewerIcon(icon));
    return action;
}

}  // namespace zandor
