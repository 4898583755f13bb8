#include "tests/support/scripted_dialogs.h"

#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/desktop/qt_text.h"
#include "tests/support/windows.h"

namespace zandor::test {
namespace {

std::string describe(const QDialog& dialog) {
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return (dialog.windowTitle() + ": " + (box != nullptr ? box->text() : dialog.objectName())).toStdString();
}

template <class Dialog>
Dialog& as(QDialog& dialog) {
    auto* wanted = qobject_cast<Dialog*>(&dialog);
    if (wanted == nullptr)
        throw std::runtime_error("it is another kind of dialog");
    return *wanted;
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() {
    // Answering can open a further dialog, and a timer never fires inside its own slot; so each look
    // is a call of its own.
    QObject::connect(
        &poll_, &QTimer::timeout, &poll_, [this] { answerNewDialog(); }, Qt::QueuedConnection);
    poll_.start(5);
}

ScriptedDialogs::~ScriptedDialogs() {
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " expected dialog(s) never came";
}

void ScriptedDialogs::expect(const QString& caption, std::function<void(QDialog&)> answer) {
    answers_.emplace_back([caption, answer = std::move(answer)](QDialog& dialog) {
        if (dialog.windowTitle() != caption)
            throw std::runtime_error("expected the caption " + caption.toStdString());
        answer(dialog);
    });
}

void ScriptedDialogs::expectMessage(const QString& text, const QString& button) {
    answers_.emplace_back([text, button](QDialog& dialog) {
        EXPECT_THAT(as<QMessageBox>(dialog).text().toStdString(), testing::HasSubstr(text.toStdString()));
        clickButton(dialog, button);
    });
}

void ScriptedDialogs::expectWholeMessage(const QString& text) {
    answers_.emplace_back([text](QDialog& dialog) {
        EXPECT_EQ(as<QMessageBox>(dialog).text(), text);
        clickButton(dialog, "OK");
    });
}

void ScriptedDialogs::expectFileDialog(const Path& path) {
    answers_.emplace_back([path](QDialog& dialog) {
        // Typing would take the selection off a proposed file that exists.
        child<QAbstractItemView>(as<QFileDialog>(dialog), "listView").clearSelection();
        child<QLineEdit>(dialog, "fileNameEdit").setText(toText(path));
        path.empty() ? dialog.reject() : dialog.accept();
    });
}

void ScriptedDialogs::answerNewDialog() {
    const QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog.isNull() || beingAnswered_.contains(dialog))
        return;

    beingAnswered_.append(dialog);
    try {
        if (answers_.empty())
            throw std::runtime_error("it was not expected");
        const auto answer = std::move(answers_.front());
        answers_.pop_front();
        answer(*dialog);
        if (!dialog.isNull() && dialog->isVisible())
            throw std::runtime_error("its answer left it open");
    } catch (const std::exception& error) {
        ADD_FAILURE() << "Dialog \"" << (dialog.isNull() ? "" : describe(*dialog)) << "\": " << error.what();
        if (!dialog.isNull())
            dialog->done(QDialog::Rejected);
    }
    beingAnswered_.removeLast();
}

}  // namespace zandor::test
