#pragma once

#include <chrono>
#include <functional>
#include <ostream>

#include <QProcess>
#include <QStringList>

#include "platform/files.h"

/// Lets GoogleTest print Qt's texts.
inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

namespace zandor::test {

/// Long enough for a loaded machine under the sanitizers; only a failing test waits it out.
inline constexpr std::chrono::seconds kPatience{30};

/// Runs the event loop until `condition` holds, and answers whether it came to.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = kPatience);

struct Outcome {
    int exitCode;  ///< -1 when it crashed or hung
    QString output;
};

/// Runs a program to its end. What it writes to standard error goes to the test's.
Outcome run(const Path& program, const QStringList& arguments = {});

/// A program that runs beside the test and is ended with it.
class BackgroundProcess : public QProcess {
public:
    explicit BackgroundProcess(const Path& program, const QStringList& arguments = {});
    ~BackgroundProcess() override;

    /// Waits for the next line of its output, such as the port that a server took.
    QString nextLine();

    /// Waits for its end; -1 when it crashed or hung.
    int awaitExit();
};

}  // namespace zandor::test
