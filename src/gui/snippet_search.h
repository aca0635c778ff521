#pragma once

#include <QObject>
#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <thread>

#include "core/snippet_index.h"

namespace zd {

// The snippet index of one executable directory, brought up to date on a thread of its own
// so the window never waits for the definition files to be read. Built on first use only.
class SnippetSearch final : public QObject {
    Q_OBJECT

  public:
    SnippetSearch(std::filesystem::path directory, QObject* parent);
    ~SnippetSearch() override;
    SnippetSearch(const SnippetSearch&) = delete;
    SnippetSearch& operator=(const SnippetSearch&) = delete;

    // Looks for changed files, captions and group names; while a pass runs, another follows
    // it, so a change made meanwhile is not missed.
    void refresh();
    // The program wrote these slots: they are read again even where a file's time stamp and
    // size look unchanged (a file system that keeps time in whole seconds, files exchanged
    // by renaming), at once when the index is in use.
    void slots_written(std::initializer_list<int> written);
    bool is_refreshing() const { return worker_.joinable(); }
    const SnippetIndex& index() const { return index_; }

  signals:
    // Some slots are indexed; queries now see more of them.
    void progressed();
    void refreshed();

  private:
    void finish();

    std::filesystem::path directory_;
    SnippetIndex index_;
    std::thread worker_;
    std::atomic<bool> cancel_ = false;
    bool used_ = false;
    bool again_ = false;
};

}  // namespace zd
