#pragma once

#include <mutex>
#include <thread>

#include <QTimer>

#include "viewer/search/search_query.h"
#include "viewer/search/search_results.h"

namespace zandor {

/// One search, on a thread of its own. The thread never waits for the window: it gathers what it finds,
/// and the window's thread takes that over a few times a second. The object frees itself when the thread
/// has ended; deleting it sooner stops the search.
class TLocalizarEmb : public QObject {
    Q_OBJECT

public:
    TLocalizarEmb(SearchQuery query, SearchResults& results, QObject* parent);

    /// Ends the search at once for the user: the summary comes now, and nothing after it, however long a
    /// slow drive holds the thread.
    void stop();

signals:
    void searching(const QString& status);
    void ended(const QString& summary);

private:
    struct Progress {
        std::shared_ptr<const Path> CurrentFolder;
        std::vector<FoundFile> files;
    };

    // On the search's thread.
    void Execute(const std::stop_token& stop);
    void ShowSearchFolder(const Path& folder);
    void AddFoundFile(std::string_view name, const platform::FileFacts& facts);

    void showProgress();
    void ShowSearchSummary();

    const SearchQuery query_;
    SearchResults& results_;
    QTimer pace_;
    int FoundCount = 0;
    bool Stopped = false;

    std::mutex mutex_;
    Progress progress_;
    std::jthread thread_;  // last, so that it ends before what it uses
};

}  // namespace zandor
