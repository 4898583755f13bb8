#pragma once

#include <utility>

#include <QString>

class QDialog;
class QDialogButtonBox;
class QWidget;

// Small things that building any window needs.
namespace zandor {

/// A new widget or action with its object name, by which tests and style sheets find it.
template <class Object, class... Arguments>
Object* named(const QString& name, Arguments&&... arguments) {
    auto* object = new Object(std::forward<Arguments>(arguments)...);
    object->setObjectName(name);
    return object;
}

/// Gives a window its caption. An empty one shows as a blank bar: the toolkit would put the program's
/// name there instead.
void setCaption(QWidget& window, const QString& caption);

/// "OK" and "Cancelar", which accept and reject `dialog`.
QDialogButtonBox* okAndCancelButtons(QDialog& dialog);

/// Shows a tool window with the focus. The first time, it opens in the middle of its owner.
void bringUp(QWidget& window);

/// Moves `window` to the middle of the window that holds `anchor`, or of the screen when that is not showing.
void centreOn(QWidget& window, const QWidget* anchor);

}  // namespace zandor
