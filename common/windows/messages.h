#pragma once

#include <exception>
#include <utility>

#include <QString>

class QWidget;

// Message boxes, and the edge at which an exception becomes one. Texts are shown as plain text,
// since they carry file names and servers' answers.
namespace zandor {

void showInformation(QWidget* owner, const QString& caption, const QString& text);
void showError(QWidget* owner, const QString& caption, const QString& text);

/// The caption of this program's error boxes: its name, unless its Application chose another.
QString errorCaption();

/// A box without an icon under errorCaption().
void showMessage(QWidget* owner, const QString& text);

/// True for "Sim".
bool askYesOrNo(QWidget* owner, const QString& caption, const QString& text);

/// "Exceção classe nome ", the exception's class, and its message on a second line.
QString describeException(const std::exception& error);

/// The exception's own message under errorCaption(), in Portuguese also for what the standard library
/// threw.
void showStandardError(QWidget* owner, const std::exception& error);

/// describeException() under the caption "Erro".
void showExceptionBox(QWidget* owner, const std::exception& error);

using ErrorDisplay = void (*)(QWidget* owner, const std::exception& error);

/// Runs `work`, and shows what it throws. Answers whether it came through.
template <class Work>
bool runGuarded(QWidget* owner, Work&& work, ErrorDisplay show = showStandardError) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        show(owner, error);
        return false;
    }
}

/// `work` as a slot. Exceptions must not unwind through Qt, so a slot that can fail is wrapped in this.
template <class Work>
auto guarded(QWidget* owner, Work work, ErrorDisplay show = showStandardError) {
    return [owner, work = std::move(work), show] { runGuarded(owner, work, show); };
}

}  // namespace zandor
