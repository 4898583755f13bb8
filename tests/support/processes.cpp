#include "tests/support/processes.h"

#include <sys/prctl.h>

#include <csignal>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "platform/desktop/qt_text.h"

namespace zandor::test {
namespace {

constexpr int kPatienceMs = std::chrono::milliseconds(kPatience).count();

}  // namespace

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
    return true;
}

Outcome run(const Path& program, const QStringList& arguments) {
    BackgroundProcess process(program, arguments);
    process.closeWriteChannel();
    const int exitCode = process.awaitExit();
    return {exitCode, QString::fromUtf8(process.readAllStandardOutput())};
}

BackgroundProcess::BackgroundProcess(const Path& program, const QStringList& arguments) {
    setProcessChannelMode(ForwardedErrorChannel);
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });  // also when the test crashes
    start(toText(program), arguments);
    if (!waitForStarted(kPatienceMs))
        throw std::runtime_error("cannot start " + program.string());
}

BackgroundProcess::~BackgroundProcess() {
    terminate();
    if (!waitForFinished(2000)) {
        kill();
        waitForFinished();
    }
}

QString BackgroundProcess::nextLine() {
    while (!canReadLine()) {
        if (!waitForReadyRead(kPatienceMs))
            throw std::runtime_error("no line from " + program().toStdString());
    }
    return QString::fromUtf8(readLine()).chopped(1);
}

int BackgroundProcess::awaitExit() {
    waitForFinished(kPatienceMs);
    return state() == NotRunning && exitStatus() == NormalExit ? exitCode() : -1;
}

}  // namespace zandor::test
