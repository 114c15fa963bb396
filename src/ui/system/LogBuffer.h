// The newest lines of the client's own log, newest first, for the developer overlay and the error upload.
#pragma once

#include <string>
#include <string_view>

class LogBuffer {
public:
    static constexpr size_t maxLogLength = 10000;  // UTF-16 units

    void AddLine(std::string_view line);  // stamped with the local time
    void Prepend(std::string_view newest);
    void Clear() { text.clear(); }

    const std::string& Text() const { return text; }

private:
    std::string text;
};
