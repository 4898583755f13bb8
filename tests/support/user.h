#pragma once

#include <QStringList>

#include "tests/support/virtual_screen.h"

namespace zandor::test {

/// Somebody at a screen, who works the built programs with the real mouse and keys. Whatever they
/// aim at must come within reach in the window that is in front, or the test fails.
class User {
public:
    /// By object name, by the caption of a button, tab, cell or menu item, or by both.
    struct Target {
        QString name;
        QString caption;
    };

    /// Programs started from now on open on this user's screen.
    User();
    ~User();

    const VirtualScreen& screen() const { return screen_; }

    /// Says in which program, such as "pricesetup", the next targets are.
    void turnTo(const QString& program) { program_ = program; }

    void click(const Target& target) const;
    void rightClick(const Target& target) const;
    void doubleClick(const Target& target) const;

    /// Clicks an edit and types over its text.
    void fillIn(const QString& name, const QString& text) const;
    void type(const QString& text) const;
    /// Named as xdotool names them.
    void press(const QStringList& keys) const;

    void waitFor(const Target& target) const;
    /// Waits until the control's text holds `text`.
    void waitToRead(const QString& name, const QString& text) const;

private:
    /// x, y and text; empty while the target is out of reach.
    QStringList look(const Target& target) const;
    void useMouse(const Target& target, const QStringList& click) const;

    VirtualScreen screen_;
    QString program_;
};

}  // namespace zandor::test
