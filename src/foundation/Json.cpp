/*
 * Converts between JSON text and records, led by a RecordType that describes a record's layout, so
 * that no record needs code of its own here. Reading parses the whole text first, then walks the
 * value and the type side by side and stores through the untyped addresses that the type supplies.
 * Writing builds a value tree by recursion through ToValue and dumps it. A failed read leaves in
 * the record whatever was stored before the failure.
 */
#include "foundation/Json.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "foundation/records/Primitives.h"

namespace {

using Kind = RecordType::Kind;
using Value = nlohmann::ordered_json;

constexpr const char* kTypeMember = "$type";
constexpr int kMaxDepth = 64;

class Reader {
public:
    explicit Reader(Json::Mode mode) : mode(mode) {}

    void Read(const Value& value, const RecordType& type, void* target) {
        // Pointers come before the null test because ReadPointer calls `type.create` for a null
        // too; the nested Read then leaves the created object as it is.
        if (type.kind == Kind::Pointer) return ReadPointer(value, type, target);
        // For the other kinds a null leaves the target unchanged; a list isn't even cleared.
        if (value.is_null()) return;
        switch (type.kind) {
            case Kind::Text: return type.fromText(target, Expect(value, Value::value_t::string).get<std::string>());
            case Kind::Class: return ReadClass(Expect(value, Value::value_t::object), type, target);
            case Kind::Map: return ReadMap(Expect(value, Value::value_t::object), type, target);
            case Kind::List:
            case Kind::Array:
            case Kind::Matrix: return ReadSequence(Expect(value, Value::value_t::array), type, target);
            default: return ReadPrimitive(value, type, target);
        }
    }

    // After a failure, the entry at fault: "[3].itemIDs[0].number".
    std::string path;

private:
    static const Value& Expect(const Value& value, Value::value_t kind) {
        if (value.type() == kind) return value;
        // An empty value of the expected kind is built just to get its name, as in "expected
        // string, found number".
        throw FormatError(fmt::format("expected {}, found {}", Value(kind).type_name(), value.type_name()));
    }

    // The step is spelled out only on the way out of a failure, since most reads never fail.
    template <class Step, class Function>
    void Within(Step step, Function read) {
        try {
            read();
        } catch (...) {
            // The innermost step arrives first, so each outer one goes in front: ".number", then
            // "[0].number", then ".itemIDs[0].number".
            path.insert(0, step());
            throw;
        }
    }

    static void ReadPrimitive(const Value& value, const RecordType& type, void* target) {
        if (value.is_boolean()) return StorePrimitive(type.kind, target, value.get<bool>());
        if (value.is_number_integer()) return StorePrimitive(type.kind, target, value.get<int64_t>());
        if (value.is_number_float()) return StorePrimitive(type.kind, target, value.get<double>());
        // Strings are accepted for enums alone, which may also be given as a number above.
        if (type.kind != Kind::Enum) throw FormatError(fmt::format("unexpected {}", value.type_name()));

        const auto name = Expect(value, Value::value_t::string).get<std::string>();
        const auto found = std::ranges::find(type.valueNames, name);
        if (name.empty() || found == type.valueNames.end()) {
            throw FormatError(fmt::format("{} has no value \"{}\"", type.name, name));
        }
        // The position in `valueNames` is what is stored: with the names "A", "B" and "C", "C"
        // stores 2.
        StorePrimitive(type.kind, target, int64_t{found - type.valueNames.begin()});
    }

    void ReadClass(const Value& object, const RecordType& type, void* record) {
        // Runs parallel to `type.members`, so a member's index also finds its address. Members
        // that the object doesn't mention keep their values.
        const std::vector<void*> addresses = type.addresses(record);
        for (const auto& [name, value] : object.items()) {
            const auto member = std::ranges::find(type.members, name, &RecordType::Member::name);
            if (member != type.members.end()) {
                Within([&] { return "." + name; },
                       [&] { Read(value, *member->type, addresses[member - type.members.begin()]); });
            } else if (mode == Json::Mode::Strict && name != kTypeMember) {
                throw FormatError(fmt::format("{} has no member \"{}\"", type.name, name));
            }
        }
    }

    void ReadPointer(const Value& value, const RecordType& type, void* pointer) {
        // `contains` is false for anything but an object, so a null or a value of the wrong kind
        // goes on to Read as the element type.
        const bool isSubclass = value.contains(kTypeMember);
        if (isSubclass && value[kTypeMember] != type.subclass->name) throw FormatError("unknown \"$type\"");
        Read(value, isSubclass ? *type.subclass : *type.element, type.create(pointer, isSubclass));
    }

    void ReadSequence(const Value& array, const RecordType& type, void* sequence) {
        // Cleared first, so that the sequence ends up with the array's entries alone, not added to
        // earlier ones.
        type.clear(sequence);
        for (size_t i = 0; i < array.size(); ++i) {
            Within([&] { return fmt::format("[{}]", i); },
                   [&] { type.add(sequence, [&](void*, void* element) { Read(array[i], *type.element, element); }); });
        }
    }

    void ReadMap(const Value& object, const RecordType& type, void* map) {
        type.clear(map);
        for (const auto& [name, value] : object.items()) {
            // JSON names are strings, so "12" is turned into the number 12 for a key that isn't
            // text. A name that is no number stays a string, which ReadPrimitive can match with an
            // enum's names and otherwise refuses.
            const auto number = type.key->kind == Kind::Text ? std::nullopt : ParseNumber<int64_t>(name);
            Within([&] { return "." + name; },
                   [&] {
                       type.add(map, [&](void* key, void* element) {
                           Read(number ? Value(*number) : Value(name), *type.key, key);
                           Read(value, *type.element, element);
                       });
                   });
        }
    }

    Json::Mode mode;
};

Value ToValue(const RecordType& type, const void* value);

Value ClassToValue(const RecordType& type, const void* record) {
    Value object = Value::object();
    const std::vector<void*> addresses = type.addresses(record);
    for (size_t i = 0; i < addresses.size(); ++i) {
        // The ordered value type keeps the members in the order in which the RecordType lists
        // them.
        object[type.members[i].name] = ToValue(*type.members[i].type, addresses[i]);
    }
    return object;
}

Value PointerToValue(const RecordType& type, const void* pointer) {
    const auto [record, recordType] = type.target(pointer);
    if (!record) return nullptr;
    Value object = ClassToValue(*recordType, record);
    // Only the subclass is marked; a record without "$type" is read back as the element type.
    if (recordType == type.subclass) object[kTypeMember] = recordType->name;
    return object;
}

Value ContainerToValue(const RecordType& type, const void* container) {
    Value result = type.key ? Value::object() : Value::array();
    type.each(container, [&](const void* key, const void* element) {
        // Sequences have no keys, and their elements are appended.
        if (!key) return result.push_back(ToValue(*type.element, element));
        const Value name = ToValue(*type.key, key);
        // A key that isn't text is written out as its JSON, 12 as "12", which ReadMap turns back
        // into a number.
        result[name.is_string() ? name.get<std::string>() : name.dump()] = ToValue(*type.element, element);
    });
    return result;
}

Value ToValue(const RecordType& type, const void* value) {
    if (type.kind == Kind::Text) return type.toText(value);
    if (type.kind == Kind::Class) return ClassToValue(type, value);
    if (type.kind == Kind::Pointer) return PointerToValue(type, value);
    // Containers are recognised by having `each`; what remains is a primitive.
    if (type.each) return ContainerToValue(type, value);
    return WithPrimitive(type.kind, [&]<class T>(T) { return Value(LoadPrimitive<T>(value)); });
}

// How deeply the arrays and objects of the text nest, counted until it passes the limit.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    // Stops as soon as the limit is passed, so the result is never above 65.
    for (size_t i = 0; i < text.size() && deepest <= kMaxDepth; ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" doesn't end the string. Brackets inside
            // strings don't count.
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // A stray closing bracket can take this below zero, but the parser refuses such a text
            // at that bracket.
            --depth;
        }
    }
    return deepest;
}

// Left to itself the parser keeps the last of two equal keys, and copying a value recurses as deep as it nests. The
// nesting is checked before a lenient parse, which then needs no callback for each value and is about twice as quick.
Value ParseValue(std::string_view text, Json::Mode mode) {
    if (mode == Json::Mode::Lenient) {
        if (NestingDepth(text) > kMaxDepth) throw FormatError("nested too deeply");
        return Value::parse(text);
    }
    // One set of names for each object still open, the innermost last. {"a": {"a": 1}} passes,
    // since the two names are in different sets, while {"a": 1, "a": 2} throws.
    std::vector<std::set<std::string>> openObjects;
    return Value::parse(text, [&](int depth, Value::parse_event_t event, const Value& parsed) {
        if (depth > kMaxDepth) throw FormatError("nested too deeply");
        if (event == Value::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Value::parse_event_t::object_end) openObjects.pop_back();
        if (event == Value::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw FormatError(parsed.dump() + " occurs twice");
        }
        // True tells the parser to keep the value.
        return true;
    });
}

}  // namespace

void Json::Read(std::string_view text, const RecordType& type, void* record, Mode mode) {
    Reader reader(mode);
    try {
        reader.Read(ParseValue(text, mode), type, record);
    } catch (const std::exception& error) {
        // The path is empty when the text doesn't parse or the outermost value is at fault; the
        // message then stands alone.
        throw FormatError(reader.path.empty() ? error.what() : reader.path + ": " + error.what());
    }
}

std::string Json::Write(const RecordType& type, const void* record, bool indented) {
    constexpr int kIndent = 4;
    // An indent of -1 puts everything on one line. Bytes that aren't valid UTF-8 are written as
    // the replacement character, where the default handler would throw.
    return ToValue(type, record).dump(indented ? kIndent : -1, ' ', false, Value::error_handler_t::replace);
}
