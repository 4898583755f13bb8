#pragma once

#include <deque>
#include <functional>

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>

#include "platform/files.h"

namespace zandor::test {

/// Answers the modal dialogs that a test expects, in order. A dialog that was not expected is closed
/// and fails the test, and so does an expected one that never came.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();

    /// `answer` works the dialog with that caption and must close it.
    void expect(const QString& caption, std::function<void(QDialog&)> answer);

    /// A message box whose text holds `text`, answered with the button that reads `button`.
    void expectMessage(const QString& text, const QString& button = "OK");

    /// A message box whose text is `text` and nothing more, answered with "OK".
    void expectWholeMessage(const QString& text);

    /// A file or folder dialog, in which `path` is picked; an empty path cancels.
    void expectFileDialog(const Path& path);

    bool allAnswered() const { return answers_.empty(); }

private:
    void answerNewDialog();

    std::deque<std::function<void(QDialog&)>> answers_;
    QList<QPointer<QDialog>> beingAnswered_;
    QTimer poll_;
};

}  // namespace zandor::test
