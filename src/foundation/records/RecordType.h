// The run-time description of a record's C++ type. The readers and writers work on these descriptions and on untyped
// addresses, so that each is compiled once however many records there are.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "foundation/Base64.h"
#include "foundation/Record.h"

// Data that is not what its format says.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RecordType {
    enum class Kind {
        Bool,
        Byte,
        SByte,
        Int16,
        Int32,
        UInt32,
        Int64,
        Float,
        Double,  // the primitives
        Enum,
        Text,
        Class,
        Pointer,
        List,
        Array,
        Matrix,
        Map
    };
    struct Member {
        std::string name;
        const RecordType* type;
    };
    // Is handed one element of a container; the key is null but for a map.
    using Visit = std::function<void(const void* key, const void* element)>;
    using Fill = std::function<void(void* key, void* element)>;

    Kind kind;
    std::string name;                      // Class, Enum
    std::vector<std::string> valueNames;   // Enum: by value, empty where it has none
    std::vector<Member> members;           // Class
    const RecordType* key = nullptr;       // Map
    const RecordType* element = nullptr;   // containers (a Matrix holds rows); Pointer: the base class
    const RecordType* subclass = nullptr;  // Pointer

    // Text
    std::string (*toText)(const void* value) = nullptr;
    void (*fromText)(void* value, const std::string& text) = nullptr;
    // Class: the addresses of `members` in a record
    std::vector<void*> (*addresses)(const void* record) = nullptr;
    // Pointer: the record pointed at with its own type; and a new record of the base class or of the subclass
    std::pair<const void*, const RecordType*> (*target)(const void* pointer) = nullptr;
    void* (*create)(void* pointer, bool asSubclass) = nullptr;
    // Containers
    size_t (*size)(const void* container) = nullptr;
    void (*clear)(void* container) = nullptr;
    void (*each)(const void* container, const Visit& visit) = nullptr;
    void (*add)(void* container, const Fill& fill) = nullptr;

    bool IsPrimitive() const { return kind < Kind::Enum; }

    template <class T>
    static const RecordType& Of();
};

namespace record_detail {

using Kind = RecordType::Kind;

RecordType Describe(std::type_identity<std::string>);
RecordType Describe(std::type_identity<Color>);
RecordType Describe(std::type_identity<Vec2>);
RecordType DescribeClass(const char* name, std::string_view memberNames, std::vector<const RecordType*> memberTypes);
RecordType DescribeEnum(std::string_view typeSignature, const std::vector<std::string_view>& valueSignatures);

// The compiler spells a template's argument in the function's signature, which spares enums a list of their names.
template <class T>
std::string_view TypeSignature() {
    return __PRETTY_FUNCTION__;
}
template <auto Value>
std::string_view ValueSignature() {
    return __PRETTY_FUNCTION__;
}

template <class T>
    requires std::is_arithmetic_v<T>
RecordType Describe(std::type_identity<T>) {
    if constexpr (std::is_same_v<T, bool>)
        return {Kind::Bool};
    else if constexpr (std::is_same_v<T, uint8_t>)
        return {Kind::Byte};
    else if constexpr (std::is_same_v<T, int8_t>)
        return {Kind::SByte};
    else if constexpr (std::is_same_v<T, int16_t>)
        return {Kind::Int16};
    else if constexpr (std::is_same_v<T, int32_t>)
        return {Kind::Int32};
    else if constexpr (std::is_same_v<T, uint32_t>)
        return {Kind::UInt32};
    else if constexpr (std::is_same_v<T, int64_t>)
        return {Kind::Int64};
    else if constexpr (std::is_same_v<T, float>)
        return {Kind::Float};
    else if constexpr (std::is_same_v<T, double>)
        return {Kind::Double};
    else
        static_assert(sizeof(T) == 0, "records do not hold this number type");
}

template <class T>
    requires std::is_enum_v<T>
RecordType Describe(std::type_identity<T>) {
    static_assert(sizeof(T) == sizeof(int32_t));
    constexpr int kNamedValues = 32;
    return []<int... Value>(std::integer_sequence<int, Value...>) {
        return DescribeEnum(TypeSignature<T>(), {ValueSignature<static_cast<T>(Value)>()...});
    }(std::make_integer_sequence<int, kNamedValues>());
}

template <class T>
    requires requires { T::kRecordName; }
RecordType Describe(std::type_identity<T>) {
    using Members = decltype(std::declval<T&>().RecordMembers());
    RecordType type = []<class... Member>(std::type_identity<std::tuple<Member&...>>) {
        return DescribeClass(T::kRecordName, T::kRecordMembers, {&RecordType::Of<Member>()...});
    }(std::type_identity<Members>());
    type.addresses = [](const void* record) {
        const auto list = [](auto&... member) { return std::vector<void*>{&member...}; };
        return std::apply(list, static_cast<T*>(const_cast<void*>(record))->RecordMembers());
    };
    return type;
}

// A message of the protocol is kept as the Base64 text of its encoding.
template <class T>
    requires requires(T message) { message.SerializeAsString(); }
RecordType Describe(std::type_identity<T>) {
    RecordType type{Kind::Text};
    type.toText = [](const void* value) {
        return Base64::Encode(AsBytes(static_cast<const T*>(value)->SerializeAsString()));
    };
    type.fromText = [](void* value, const std::string& text) {
        const std::optional<Bytes> bytes = Base64::Decode(text);
        if (!bytes || !static_cast<T*>(value)->ParseFromString(std::string(AsText(*bytes)))) {
            throw FormatError("not a message");
        }
    };
    return type;
}

template <class T>
RecordType Describe(std::type_identity<std::shared_ptr<T>>) {
    using Subclass = typename T::RecordSubclass;
    RecordType type{.kind = Kind::Pointer, .element = &RecordType::Of<T>(), .subclass = &RecordType::Of<Subclass>()};
    type.target = [](const void* pointer) -> std::pair<const void*, const RecordType*> {
        const T* record = static_cast<const std::shared_ptr<T>*>(pointer)->get();
        if (const auto* derived = dynamic_cast<const Subclass*>(record)) return {derived, &RecordType::Of<Subclass>()};
        return {record, &RecordType::Of<T>()};
    };
    type.create = [](void* pointer, bool asSubclass) -> void* {
        auto& held = *static_cast<std::shared_ptr<T>*>(pointer);
        held = asSubclass ? std::make_shared<Subclass>() : std::make_shared<T>();
        return dynamic_cast<void*>(held.get());
    };
    return type;
}

template <class Container, class Element>
RecordType DescribeContainer(Kind kind) {
    return {.kind = kind,
            .element = &RecordType::Of<Element>(),
            .size = [](const void* container) { return static_cast<const Container*>(container)->size(); },
            .clear = [](void* container) { static_cast<Container*>(container)->clear(); }};
}

template <class Sequence>
RecordType DescribeSequence(Kind kind) {
    using Element = typename Sequence::value_type;
    RecordType type = DescribeContainer<Sequence, Element>(kind);
    type.each = [](const void* container, const RecordType::Visit& visit) {
        for (const Element& element : *static_cast<const Sequence*>(container)) visit(nullptr, &element);
    };
    type.add = [](void* container, const RecordType::Fill& fill) {
        Element element{};
        fill(nullptr, &element);
        static_cast<Sequence*>(container)->push_back(std::move(element));
    };
    return type;
}

template <class T>
RecordType Describe(std::type_identity<std::vector<T>>) {
    return DescribeSequence<std::vector<T>>(std::is_same_v<T, uint8_t> ? Kind::Array : Kind::List);
}
template <class T>
RecordType Describe(std::type_identity<RecordArray<T>>) {
    return DescribeSequence<RecordArray<T>>(Kind::Array);
}
template <class T>
RecordType Describe(std::type_identity<RecordMatrix<T>>) {
    return DescribeSequence<RecordMatrix<T>>(Kind::Matrix);
}

template <class Map, class Value = typename Map::mapped_type>
RecordType Describe(std::type_identity<Map>) {
    RecordType type = DescribeContainer<Map, Value>(Kind::Map);
    type.key = &RecordType::Of<typename Map::key_type>();
    type.each = [](const void* container, const RecordType::Visit& visit) {
        for (const auto& [key, value] : *static_cast<const Map*>(container)) visit(&key, &value);
    };
    type.add = [](void* container, const RecordType::Fill& fill) {
        typename Map::key_type key{};
        Value value{};
        fill(&key, &value);
        const bool isNew = static_cast<Map*>(container)->emplace(std::move(key), std::move(value)).second;
        if (!isNew) throw FormatError("a key occurs twice");
    };
    return type;
}

}  // namespace record_detail

template <class T>
const RecordType& RecordType::Of() {
    static const RecordType type = record_detail::Describe(std::type_identity<T>());
    return type;
}
