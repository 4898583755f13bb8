#pragma once

#include <QIcon>

class QAction;
class QToolButton;

namespace zandor {

/// One of the drawings in viewer/art/, by its name without ".svg".
QIcon viewerIcon(const QString& name);

/// A flat button that shows only its icon; `hint` says what it does.
QToolButton* iconButton(const QString& objectName, const QString& icon, const QString& hint);

/// A command with its icon, if it has one.
QAction* newAction(QObject* owner, const QString& objectName, const QString& caption,
                   const QString& icon = {});

}  // namespace zandor
