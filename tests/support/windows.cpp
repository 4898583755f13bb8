#include "tests/support/windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QtTest/qtest_widgets.h>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace zandor::test {
namespace {

template <class Object>
void requireUsable(const Object& object) {
    if (!object.isVisible() || !object.isEnabled())
        throw std::runtime_error(object.objectName().toStdString() + " is hidden or disabled");
}

}  // namespace

void showAndActivate(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!eventually([&window] { return window.isActiveWindow(); }))
        throw std::runtime_error(window.objectName().toStdString() + " did not become active");
}

void click(QWidget& widget) {
    requireUsable(widget);
    // A stretched check box answers only on its mark and its caption.
    const bool isCheckBox = qobject_cast<QCheckBox*>(&widget) != nullptr;
    QTest::mouseClick(&widget, Qt::LeftButton, {}, isCheckBox ? QPoint(6, widget.height() / 2) : QPoint());
}

void click(const QObject& parent, const QString& name) {
    click(child(parent, name));
}

void clickButton(const QWidget& parent, const QString& caption) {
    for (auto* button : parent.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().remove('&') == caption)
            return click(*button);
    }
    throw std::runtime_error("no button reads " + caption.toStdString());
}

void choose(const QObject& parent, const QString& action) {
    auto& item = child<QAction>(parent, action);
    for (QObject* holder : item.associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder))
            emit menu->aboutToShow();
    }
    requireUsable(item);
    item.trigger();
}

void press(QWidget& widget, Qt::Key key) {
    requireUsable(widget);
    QTest::keyClick(&widget, key);
}

void typeInto(const QObject& parent, const QString& name, const QString& text) {
    typeInto(child(parent, name), text);
}

void typeInto(QWidget& edit, const QString& text) {
    requireUsable(edit);
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    // QTest::keyClicks knows ASCII only.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_A, QString(letter), {});
}

QString textOf(const QObject& parent, const QString& name) {
    const auto& object = child<QObject>(parent, name);
    for (const char* property : {"text", "plainText", "currentText"}) {
        if (const QVariant value = object.property(property); value.isValid())
            return value.toString();
    }
    throw std::runtime_error(name.toStdString() + " has no text");
}

}  // namespace zandor::test
