#include "viewer/search/search_thread.h"

#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"

namespace zandor {
namespace {

constexpr std::chrono::milliseconds kPace{50};

}  // namespace

TLocalizarEmb::TLocalizarEmb(SearchQuery query, SearchResults& results, QObject* parent)
    : QObject(parent),
      query_(std::move(query)),
      results_(results),
      thread_([this](const std::stop_token& stop) { Execute(stop); }) {
    connect(&pace_, &QTimer::timeout, this, &TLocalizarEmb::showProgress);
    pace_.start(kPace);
}

void TLocalizarEmb::stop() {
    thread_.request_stop();
    ShowSearchSummary();
}

void TLocalizarEmb::Execute(const std::stop_token& stop) {
    platform::lowerThreadPriority();
    const platform::FolderVisitor visitor{std::bind_front(&TLocalizarEmb::ShowSearchFolder, this),
                                          NameTest(query_),
                                          std::bind_front(&TLocalizarEmb::AddFoundFile, this),
                                          [](std::vector<Path>& paths) { platform::sortByName(paths); }};
    platform::walkFolders(query_.Folder.empty() ? "/" : query_.Folder, query_.Recursive, visitor, stop);

    const auto finish = [this] {
        ShowSearchSummary();
        deleteLater();
    };
    QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
}

void TLocalizarEmb::ShowSearchFolder(const Path& folder) {
    const std::scoped_lock lock(mutex_);
    progress_.CurrentFolder = std::make_shared<const Path>(folder);
}

void TLocalizarEmb::AddFoundFile(std::string_view name, const platform::FileFacts& facts) {
    const std::scoped_lock lock(mutex_);
    progress_.files.push_back({progress_.CurrentFolder, std::string(name), facts});
}

void TLocalizarEmb::showProgress() {
    std::unique_lock lock(mutex_);
    Progress taken{progress_.CurrentFolder, std::exchange(progress_.files, {})};
    lock.unlock();

    FoundCount += static_cast<int>(taken.files.size());
    results_.append(std::move(taken.files));
    if (taken.CurrentFolder)
        emit searching("Procurando em: " + shownPath(*taken.CurrentFolder / ""));
}

void TLocalizarEmb::ShowSearchSummary() {
    if (std::exchange(Stopped, true))
        return;
    pace_.stop();
    showProgress();
    emit ended(searchSummary(query_, FoundCount));
}

}  // namespace zandor
