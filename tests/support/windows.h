#pragma once

#include <stdexcept>

#include <QWidget>

#include "tests/support/processes.h"

// Working a window as its user does. Each of these throws, and so fails the test, when the user
// could not do the same.
namespace zandor::test {

/// The widget or action of that object name, anywhere below `parent`.
template <class Object = QWidget>
Object& child(const QObject& parent, const QString& name) {
    auto* found = parent.findChild<Object*>(name);
    if (found == nullptr)
        throw std::runtime_error("nothing is named " + name.toStdString());
    return *found;
}

/// Shows the window and waits until it has the keyboard.
void showAndActivate(QWidget& window);

/// A left click on a widget that is visible and enabled.
void click(QWidget& widget);
void click(const QObject& parent, const QString& name);

/// Clicks the visible button with that caption, its "&" aside.
void clickButton(const QWidget& parent, const QString& caption);

/// Chooses a menu item that is visible and enabled once its menu opens.
void choose(const QObject& parent, const QString& action);

/// Presses and releases a key.
void press(QWidget& widget, Qt::Key key);

/// Types over the whole text of an edit.
void typeInto(QWidget& edit, const QString& text);
void typeInto(const QObject& parent, const QString& name, const QString& text);

/// The text of a label, an edit, a button or a memo.
QString textOf(const QObject& parent, const QString& name);

}  // namespace zandor::test
