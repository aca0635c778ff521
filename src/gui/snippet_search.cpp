/*
 * Runs index refreshes one at a time on a worker thread. A refresh asked for while one runs is
 * queued as a single follow-up pass, and a finished pass is joined on the object's own thread.
 */
#include "gui/snippet_search.h"

#include <utility>

namespace zd {

SnippetSearch::SnippetSearch(std::filesystem::path directory, QObject* parent)
    : QObject(parent), directory_(std::move(directory)) {}

SnippetSearch::~SnippetSearch() {
    // Asks a running pass to stop, then waits for it, because the worker still uses this object's
    // members.
    cancel_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

void SnippetSearch::refresh() {
    used_ = true;
    if (worker_.joinable()) {
        again_ = true;
        return;
    }
    worker_ = std::thread([this] {
        // The reports reach this object on its own thread, and are dropped with it.
        index_.refresh(directory_, cancel_, [this] {
            QMetaObject::invokeMethod(
                this, [this] { emit progressed(); }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(
            this, [this] { finish(); }, Qt::QueuedConnection);
    });
}

void SnippetSearch::slots_written(std::initializer_list<int> written) {
    for (const int slot : written) {
        index_.mark_stale(slot);
    }
    if (used_) {
        refresh();
    }
}

void SnippetSearch::finish() {
    worker_.join();
    emit refreshed();
    // Several requests made during one pass collapse into just one more pass.
    if (std::exchange(again_, false)) {
        refresh();
    }
}

}  // namespace zd
