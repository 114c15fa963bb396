// Records (see Record.h) as JSON text. A record is an object, a map an object keyed by its keys' texts, an enum its
// name or number, a colour "#rrggbb" or "#rrggbbaa"; an object with "$type" picks a record's subclass.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/records/RecordType.h"

class Json {
public:
    // Strict refuses unknown members and repeated keys, which in a file written by hand are slips.
    enum class Mode { Lenient, Strict };

    // Absent and null members keep their defaults. Throws FormatError, naming the entry at fault.
    template <class T>
    static T Parse(std::string_view text, Mode mode = Mode::Lenient) {
        T record{};
        Read(text, RecordType::Of<T>(), &record, mode);
        return record;
    }

    template <class T>
    static std::optional<T> TryParse(std::string_view text) {
        try {
            return Parse<T>(text);
        } catch (const FormatError&) {
            return std::nullopt;
        }
    }

    template <class T>
    static std::string ToText(const T& record, bool indented = false) {
        return Write(RecordType::Of<T>(), &record, indented);
    }

private:
    static void Read(std::string_view text, const RecordType& type, void* record, Mode mode);
    static std::string Write(const RecordType& type, const void* record, bool indented);
};

// An array of records wrapped in an object: {"datas": [...]}.
class JsonHelper {
public:
    template <class T>
    static std::vector<T> FromJson(std::string_view text) {
        return Json::Parse<Wrapper<T>>(text).datas;
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& records, bool prettyPrint = false) {
        return Json::ToText(Wrapper<T>{records}, prettyPrint);
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> datas;
        RECORD("JsonHelper+Wrapper", datas)
    };
};
