// The log. An error means a fault of ours: it fails any test or journey that did not expect it. Safe on any thread.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Entry {
        Level level;
        std::string text;
    };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(Level level, std::string text);

    // Entries of this level and above go to standard error. At first only errors do.
    static void PrintFrom(Level level);

    // Collects the latest entries written while it exists, on whichever thread, until they are taken.
    class Reader {
    public:
        Reader();
        Reader(const Reader&) = delete;
        ~Reader();

        std::vector<Entry> Take();
        std::vector<std::string> TakeErrors();

    private:
        friend class Log;
        std::vector<Entry> entries;
    };
};

// Runs one callback, so that an exception stops it alone and is logged.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what());
    }
}
