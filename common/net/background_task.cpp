#include "common/net/background_task.h"

#include <QCoreApplication>

namespace zandor {

void BackgroundTask::post(std::function<void()> step) {
    QMetaObject::invokeMethod(&mailbox_, std::move(step), Qt::QueuedConnection);
}

void BackgroundTask::cancel() {
    thread_ = std::jthread();
    QCoreApplication::removePostedEvents(&mailbox_);
    running_ = false;
}

}  // namespace zandor
