/*
 * Prints entries from a chosen level up, and copies every entry to each living Reader, which
 * gathers them until Take empties it. One mutex guards the level, the list of readers and their
 * entries.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <utility>

namespace {

constexpr size_t kMostUnread = 1000;

std::mutex mutex;
std::vector<Log::Reader*> readers;
Log::Level printFrom = Log::Level::Error;

const char* NameOf(Log::Level level) {
    return level == Log::Level::Error ? "error" : level == Log::Level::Warning ? "warning" : "info";
}

}  // namespace

void Log::Write(Level level, std::string text) {
    const std::lock_guard lock(mutex);
    if (level >= printFrom) fmt::print(stderr, "{}: {}\n", NameOf(level), text);
    for (Reader* reader : readers) {
        // A full reader gives up its infos and warnings to make room: with 10 errors among 1000
        // entries, 10 remain. If all are errors, the new entry is dropped.
        if (reader->entries.size() == kMostUnread) {
            std::erase_if(reader->entries, [](const Entry& entry) { return entry.level != Level::Error; });
        }
        if (reader->entries.size() < kMostUnread) reader->entries.push_back({level, text});
    }
}

void Log::PrintFrom(Level level) {
    const std::lock_guard lock(mutex);
    printFrom = level;
}

Log::Reader::Reader() {
    const std::lock_guard lock(mutex);
    readers.push_back(this);
}

Log::Reader::~Reader() {
    const std::lock_guard lock(mutex);
    std::erase(readers, this);
}

std::vector<Log::Entry> Log::Reader::Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(entries, {});
}

std::vector<std::string> Log::Reader::TakeErrors() {
    std::vector<std::string> errors;
    // Take empties the reader, so entries of other levels are discarded here.
    for (Entry& entry : Take()) {
        if (entry.level == Level::Error) errors.push_back(std::move(entry.text));
    }
    return errors;
}
