#include <deque>
#include <map>

#include "foundation/Nrbf.h"
#include "foundation/TavikConverter.h"
#include "foundation/records/NrbfFormat.h"
#include "foundation/records/Primitives.h"

namespace nrbf {
namespace {

using Kind = RecordType::Kind;

constexpr const char* kOwnLibrary = "Tasselkin";
constexpr const char* kSystemLibrary = "mscorlib";
constexpr int32_t kRootId = 1;
constexpr int32_t kNoHeaderId = -1;

// A type as the stream names it.
struct StreamType {
    BinaryType binary;
    std::string name;
    std::string library = kSystemLibrary;
    Primitive primitive = Primitive::None;
};
using StreamMembers = std::vector<std::pair<std::string, StreamType>>;

StreamType PrimitiveType(Primitive primitive, const std::string& name) {
    return {BinaryType::Primitive, "System." + name, kSystemLibrary, primitive};
}

StreamType GenericType(const std::string& name, const std::vector<StreamType>& arguments) {
    std::string list;
    for (const StreamType& argument : arguments) {
        list += fmt::format("{}[{}, {}]", list.empty() ? "" : ",", argument.name, argument.library);
    }
    return {BinaryType::SystemClass, fmt::format("System.Collections.Generic.{}`{}[{}]", name, arguments.size(), list)};
}

StreamType ArrayOf(StreamType type, bool isRectangular = false) {
    type.name += isRectangular ? "[,]" : "[]";
    if (type.binary == BinaryType::Primitive && !isRectangular) {
        type.binary = BinaryType::PrimitiveArray;
    } else if (type.binary == BinaryType::String && !isRectangular) {
        type.binary = BinaryType::StringArray;
    } else if (type.binary != BinaryType::Class) {
        type.binary = BinaryType::SystemClass;
    }
    return type;
}

// A record's name may be followed by ", " and its library.
StreamType ClassType(const std::string& name) {
    const size_t comma = name.find(", ");
    return {BinaryType::Class, name.substr(0, comma), comma == name.npos ? kOwnLibrary : name.substr(comma + 2)};
}

StreamType TypeOf(const RecordType& type) {
    switch (type.kind) {
        case Kind::Bool: return PrimitiveType(Primitive::Boolean, "Boolean");
        case Kind::Byte: return PrimitiveType(Primitive::Byte, "Byte");
        case Kind::SByte: return PrimitiveType(Primitive::SByte, "SByte");
        case Kind::Int16: return PrimitiveType(Primitive::Int16, "Int16");
        case Kind::Int32: return PrimitiveType(Primitive::Int32, "Int32");
        case Kind::UInt32: return PrimitiveType(Primitive::UInt32, "UInt32");
        case Kind::Int64: return PrimitiveType(Primitive::Int64, "Int64");
        case Kind::Float: return PrimitiveType(Primitive::Single, "Single");
        case Kind::Double: return PrimitiveType(Primitive::Double, "Double");
        case Kind::Text: return {BinaryType::String, "System.String"};
        case Kind::Enum:
        case Kind::Class: return ClassType(type.name);
        case Kind::Pointer: return TypeOf(*type.element);
        case Kind::List: return GenericType("List", {TypeOf(*type.element)});
        case Kind::Array: return ArrayOf(TypeOf(*type.element));
        case Kind::Matrix: return ArrayOf(TypeOf(*type.element->element), true);
        case Kind::Map: return GenericType("Dictionary", {TypeOf(*type.key), TypeOf(*type.element)});
    }
    throw std::logic_error("unknown kind of type");
}

// Classes and strings are written where they occur. The format allows an array only at the top level, so a member
// refers to it and it follows later.
class Writer {
public:
    Bytes Run(const RecordType& type, const void* record) {
        if (type.IsPrimitive()) throw FormatError("a primitive cannot be the root");
        WriteValue(type, record);
        if (type.kind == Kind::Array || type.kind == Kind::Matrix) out.clear();  // the header refers to the root
        for (; !arrays.empty(); arrays.pop_front()) arrays.front()();
        Put(Tag::MessageEnd);

        const Bytes objects = std::exchange(out, {});
        Put(Tag::SerializedStreamHeader, kRootId, kNoHeaderId, kMajorVersion, kMinorVersion);
        for (const auto& [name, id] : libraryIds) {
            Put(Tag::BinaryLibrary, id);
            PutString(name);
        }
        TavikConverter::WriteStream(out, objects);
        return std::move(out);
    }

private:
    template <class... Values>
    void Put(Values... values) {
        (TavikConverter::WriteStream(out, values), ...);
    }

    void PutString(std::string_view text) {
        size_t length = text.size();
        for (; length >= kMoreLength; length >>= kLengthBits) Put(static_cast<uint8_t>(length | kMoreLength));
        Put(static_cast<uint8_t>(length), AsBytes(text));
    }

    int32_t LibraryId(const std::string& name) {
        const auto [entry, isNew] = libraryIds.try_emplace(name, nextId);
        if (isNew) ++nextId;
        return entry->second;
    }

    void PutAdditionalInfo(const StreamType& type) {
        if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray) Put(type.primitive);
        if (type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class) PutString(type.name);
        if (type.binary == BinaryType::Class) Put(LibraryId(type.library));
    }

    // The members' values must follow. Only the first object of a class describes it.
    void BeginClass(const StreamType& type, const StreamMembers& members) {
        const int32_t id = nextId++;
        const auto [first, isNew] = classIds.try_emplace(type.name, id);
        if (!isNew) return Put(Tag::ClassWithId, id, first->second);

        const bool isSystem = type.binary == BinaryType::SystemClass;
        Put(isSystem ? Tag::SystemClassWithMembersAndTypes : Tag::ClassWithMembersAndTypes, id);
        PutString(type.name);
        Put(static_cast<int32_t>(members.size()));
        for (const auto& [name, member] : members) PutString(name);
        for (const auto& [name, member] : members) Put(member.binary);
        for (const auto& [name, member] : members) PutAdditionalInfo(member);
        if (!isSystem) Put(LibraryId(type.library));
    }

    void BeginArray(int32_t id, const StreamType& element, const std::vector<int32_t>& lengths) {
        const bool isSingle = lengths.size() == 1;
        if (isSingle && element.binary == BinaryType::Primitive) {
            return Put(Tag::ArraySinglePrimitive, id, lengths[0], element.primitive);
        }
        if (isSingle && element.binary == BinaryType::String) return Put(Tag::ArraySingleString, id, lengths[0]);

        const ArrayType singleShape = element.name.ends_with("[]") ? ArrayType::Jagged : ArrayType::Single;
        Put(Tag::BinaryArray, id, isSingle ? singleShape : ArrayType::Rectangular,
            static_cast<int32_t>(lengths.size()));
        for (const int32_t length : lengths) Put(length);
        Put(element.binary);
        PutAdditionalInfo(element);
    }

    void ReferToArray(StreamType element, std::vector<int32_t> lengths, std::function<void()> writeElements) {
        const int32_t id = nextId++;
        Put(Tag::MemberReference, id);
        arrays.push_back([=, this, element = std::move(element), lengths = std::move(lengths),
                          writeElements = std::move(writeElements)] {
            BeginArray(id, element, lengths);
            writeElements();
        });
    }

    static int32_t Size(const RecordType& type, const void* container) {
        return static_cast<int32_t>(type.size(container));
    }
    static StreamType Int32() { return TypeOf(RecordType::Of<int32_t>()); }

    void WriteElements(const RecordType& type, const void* sequence) {
        type.each(sequence, [&](const void*, const void* element) { WriteValue(*type.element, element); });
    }

    void WriteArray(const RecordType& type, const void* sequence) {
        ReferToArray(TypeOf(*type.element), {Size(type, sequence)},
                     [=, this, &type] { WriteElements(type, sequence); });
    }

    void WriteList(const RecordType& type, const void* list) {
        BeginClass(TypeOf(type),
                   {{"_items", ArrayOf(TypeOf(*type.element))}, {"_size", Int32()}, {"_version", Int32()}});
        WriteArray(type, list);
        Put(Size(type, list), int32_t{0});
    }

    void WriteMatrix(const RecordType& type, const void* matrix) {
        const RecordType& rowType = *type.element;
        std::optional<int32_t> columns;
        type.each(matrix, [&](const void*, const void* row) {
            if (columns && columns != Size(rowType, row)) throw FormatError("the rows of a matrix differ in length");
            columns = Size(rowType, row);
        });
        ReferToArray(TypeOf(*rowType.element), {Size(type, matrix), columns.value_or(0)}, [=, this, &type] {
            type.each(matrix, [&](const void*, const void* row) { WriteElements(*type.element, row); });
        });
    }

    void WriteMap(const RecordType& type, const void* map) {
        const StreamMembers pairMembers{{"key", TypeOf(*type.key)}, {"value", TypeOf(*type.element)}};
        const StreamType pair = GenericType("KeyValuePair", {TypeOf(*type.key), TypeOf(*type.element)});
        const StreamType comparer = GenericType("ObjectEqualityComparer", {TypeOf(*type.key)});

        BeginClass(
            TypeOf(type),
            {{"Version", Int32()}, {"Comparer", comparer}, {"HashSize", Int32()}, {"KeyValuePairs", ArrayOf(pair)}});
        Put(int32_t{0});
        BeginClass(comparer, {});
        Put(Size(type, map));
        ReferToArray(pair, {Size(type, map)}, [=, this, &type] {
            type.each(map, [&](const void* key, const void* element) {
                BeginClass(pair, pairMembers);
                WriteValue(*type.key, key);
                WriteValue(*type.element, element);
            });
        });
    }

    void WriteClass(const RecordType& type, const void* record) {
        StreamMembers members;
        for (const auto& member : type.members) members.emplace_back(member.name, TypeOf(*member.type));
        BeginClass(TypeOf(type), members);

        const std::vector<void*> addresses = type.addresses(record);
        for (size_t i = 0; i < addresses.size(); ++i) WriteValue(*type.members[i].type, addresses[i]);
    }

    void WriteValue(const RecordType& type, const void* value) {
        switch (type.kind) {
            case Kind::Text: Put(Tag::BinaryObjectString, nextId++); return PutString(type.toText(value));
            case Kind::Class: return WriteClass(type, value);
            case Kind::Pointer: {
                const auto [record, recordType] = type.target(value);
                return record ? WriteClass(*recordType, record) : Put(Tag::ObjectNull);
            }
            case Kind::List: return WriteList(type, value);
            case Kind::Array: return WriteArray(type, value);
            case Kind::Matrix: return WriteMatrix(type, value);
            case Kind::Map: return WriteMap(type, value);
            case Kind::Enum: BeginClass(TypeOf(type), {{"value__", Int32()}}); [[fallthrough]];
            default: WithPrimitive(type.kind, [&]<class T>(T) { Put(LoadPrimitive<T>(value)); });
        }
    }

    Bytes out;
    int32_t nextId = kRootId;
    std::map<std::string, int32_t> libraryIds;
    std::map<std::string, int32_t> classIds;
    std::deque<std::function<void()>> arrays;
};

}  // namespace
}  // namespace nrbf

Bytes Nrbf::Write(const RecordType& type, const void* record) {
    return nrbf::Writer().Run(type, record);
}
