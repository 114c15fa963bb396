/*
 * Parses an MS-NRBF stream into a graph of objects, found by id, in a single forward pass. Run
 * reads the header and then hands each top-level record to ReadObject, which calls itself through
 * ReadMembers or ReadElements and ReadValue for objects written inline. Nested objects land in the
 * same map as top-level ones, and their holders keep just a Reference. All steps share one
 * position, so the order of the reads is the format itself. Malformed input ends in a FormatError;
 * a budget and a depth limit bound what a short stream can claim.
 */
#include "foundation/records/NrbfGraph.h"

#include <algorithm>
#include <bit>

#include "foundation/TavikConverter.h"

namespace nrbf {
namespace {

constexpr size_t kFreeValues = 1 << 16;
constexpr size_t kValuesPerByte = 16;
// ReadObject recurses once per nesting level, so this bounds the use of the call stack.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxRank = 32;
constexpr int kMaxLengthBytes = 5;

class Parser {
public:
    explicit Parser(ByteView stream) : stream(stream), budget(stream.size()) {}

    Graph Run() {
        // Read with Read, not ReadTag, because the header must come before even a library record.
        if (Read<Tag>() != Tag::SerializedStreamHeader) throw FormatError("no stream header");
        graph.root = {Read<int32_t>()};
        Read<int32_t>();  // the header id, which only remote calls use
        if (Read<int32_t>() != kMajorVersion || Read<int32_t>() != kMinorVersion) throw FormatError("unknown version");

        // Bytes after MessageEnd are not looked at, so a stream may be followed by padding. A
        // top-level null or reference is refused by ReadObject.
        for (Tag tag = ReadTag(); tag != Tag::MessageEnd; tag = ReadTag()) ReadObject(tag, 0);
        // The graph is moved out of the parser, so Run can be called only once.
        return std::move(graph);
    }

private:
    template <class T>
    T Read() {
        return TavikConverter::ByteToValue<T>(stream, position);
    }

    size_t ReadCount() {
        const int32_t count = Read<int32_t>();
        // Checked before the conversion to size_t, which would turn -1 into a huge count.
        if (count < 0) throw FormatError("negative count");
        return count;
    }

    std::string ReadString() {
        size_t length = 0;
        for (int i = 0; i < kMaxLengthBytes; ++i) {
            const auto byte = Read<uint8_t>();
            // The bytes 0x96 0x01 give 22 + (1 << 7) = 150. A fifth byte that still announces more
            // ends in the exception below.
            length |= static_cast<size_t>(byte & ~kMoreLength) << (i * kLengthBits);
            if (!(byte & kMoreLength)) return std::string(AsText(TavikConverter::Take(stream, position, length)));
        }
        throw FormatError("bad string length");
    }

    // Library records may stand before any other, and nothing here depends on them.
    Tag ReadTag() {
        Tag tag;
        while ((tag = Read<Tag>()) == Tag::BinaryLibrary) {
            Read<int32_t>();
            ReadString();
        }
        return tag;
    }

    Value ReadPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean: return Read<uint8_t>() != 0;
            case Primitive::Byte: return int64_t{Read<uint8_t>()};
            case Primitive::SByte: return int64_t{Read<int8_t>()};
            case Primitive::Int16: return int64_t{Read<int16_t>()};
            case Primitive::UInt16: return int64_t{Read<uint16_t>()};
            case Primitive::Int32: return int64_t{Read<int32_t>()};
            case Primitive::UInt32: return int64_t{Read<uint32_t>()};
            // All four are kept as the same 64 raw bits, so a UInt64 above the signed range shows
            // up as a negative number.
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            case Primitive::DateTime: return Read<int64_t>();
            case Primitive::Single: return double{Read<float>()};
            case Primitive::Double: return Read<double>();
            // No record holds these two, so they are only stepped over.
            case Primitive::Decimal: ReadString(); return Null();
            // The count of leading ones in the first UTF-8 byte gives the character's length: 0xC3
            // has two, so one more byte is skipped; an ASCII byte has none, and max turns the -1
            // into 0. `position` goes to Take by reference, so the Read among the arguments has
            // already moved it.
            case Primitive::Char:
                TavikConverter::Take(stream, position, std::max(std::countl_one(Read<uint8_t>()) - 1, 0));
                return Null();
            default: throw FormatError("unknown primitive type");
        }
    }

    // What follows a binary type; the answer is None unless the values are bare primitives.
    Primitive ReadAdditionalInfo(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return Read<Primitive>();
            // The element type is read just to move past it; the array's own record states it
            // again.
            case BinaryType::PrimitiveArray: Read<Primitive>(); break;
            case BinaryType::SystemClass: ReadString(); break;
            case BinaryType::Class:
                ReadString();
                Read<int32_t>();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: throw FormatError("unknown binary type");
        }
        return Primitive::None;
    }

    const ClassInfo* ReadClassInfo(Tag tag) {
        // Objects keep a pointer to this entry, so graph.classes must not move its elements when
        // it grows or when the graph is moved.
        ClassInfo& info = graph.classes.emplace_back(ClassInfo{ReadString()});
        // Each name takes at least its length byte, so a false count runs into the end of the
        // stream.
        const size_t count = ReadCount();
        while (info.memberNames.size() < count) info.memberNames.push_back(ReadString());

        if (tag == Tag::ClassWithMembersAndTypes || tag == Tag::SystemClassWithMembersAndTypes) {
            // The type bytes of all members stand together, before the additional info of the
            // first, so they are read in one go.
            for (const BinaryType type : TavikConverter::ByteToStructs<BinaryType>(stream, position, count)) {
                info.memberPrimitives.push_back(ReadAdditionalInfo(type));
            }
        }
        // Records without types leave every member at None, and ReadValue then expects a tagged
        // record for each.
        info.memberPrimitives.resize(count);
        if (tag == Tag::ClassWithMembersAndTypes || tag == Tag::ClassWithMembers) Read<int32_t>();  // its library
        return &info;
    }

    // Appends one value, or a run of nulls, without passing `count` values in all.
    void ReadValue(std::vector<Value>& values, size_t count, Primitive primitive, int depth) {
        if (primitive != Primitive::None) return values.push_back(ReadPrimitive(primitive));

        size_t nulls = 1;
        switch (const Tag tag = ReadTag()) {
            case Tag::MemberPrimitiveTyped: return values.push_back(ReadPrimitive(Read<Primitive>()));
            // Stored unresolved, since the object may come later in the stream or be the one being
            // read.
            case Tag::MemberReference: return values.push_back(Reference{Read<int32_t>()});
            case Tag::ObjectNull: break;
            case Tag::ObjectNullMultiple256: nulls = Read<uint8_t>(); break;
            case Tag::ObjectNullMultiple: nulls = ReadCount(); break;
            default: return values.push_back(ReadObject(tag, depth + 1));
        }
        // Callers come here only while values.size() < count, so the subtraction cannot wrap.
        if (nulls > count - values.size()) throw FormatError("too many nulls");
        values.resize(values.size() + nulls);
    }

    void ReadMembers(Object& object, const ClassInfo* info, int depth) {
        object.kind = Object::Kind::Class;
        // Set before the members are read, so that a nested object of the same class can already
        // name this one in ClassOf.
        object.info = info;
        const size_t count = info->memberNames.size();
        // Spent for every instance: a ClassWithId record and a run of nulls can fill many members
        // from a few bytes.
        budget.Spend(count);
        while (object.values.size() < count) {
            // The number of values read so far is the index of the next member. After two values,
            // a run of three nulls moves on to member 5.
            ReadValue(object.values, count, info->memberPrimitives[object.values.size()], depth);
        }
    }

    void ReadElements(Object& array, Primitive primitive, int depth) {
        array.kind = Object::Kind::Array;
        size_t count = 1;
        // Every partial product is spent, so lengths 2 and 3 cost 2 + 6 = 8. A product beyond the
        // budget throws before the next length multiplies it.
        for (const size_t length : array.lengths) budget.Spend(count *= length);
        while (array.values.size() < count) ReadValue(array.values, count, primitive, depth);
    }

    void ReadBinaryArray(Object& array, int depth) {
        const auto shape = Read<ArrayType>();
        const size_t rank = ReadCount();
        if (shape > ArrayType::RectangularOffset || rank == 0 || rank > kMaxRank) throw FormatError("bad array shape");
        while (array.lengths.size() < rank) array.lengths.push_back(ReadCount());
        // The shapes with offsets are last in the enumeration. Their lower bounds, one for each
        // dimension, are skipped, not kept.
        if (shape >= ArrayType::SingleOffset) TavikConverter::Take(stream, position, rank * sizeof(int32_t));
        ReadElements(array, ReadAdditionalInfo(Read<BinaryType>()), depth);
    }

    const ClassInfo* ClassOf(int32_t id) const {
        // The id is that of an earlier object whose class is shared, not a number of the class
        // itself. Strings and arrays have no `info` and are refused.
        const auto found = graph.objects.find(id);
        if (found == graph.objects.end() || !found->second.info) throw FormatError("unknown class id");
        return found->second.info;
    }

    Reference ReadObject(Tag tag, int depth) {
        if (depth > kMaxDepth) throw FormatError("nested too deeply");
        const auto id = Read<int32_t>();
        const auto [entry, isNew] = graph.objects.try_emplace(id);
        if (!isNew) throw FormatError("an object id occurs twice");
        // This reference is held while nested objects are added to the same map, so the map must
        // keep its elements in place on insertion.
        Object& object = entry->second;

        switch (tag) {
            case Tag::BinaryObjectString: object = {Object::Kind::String, ReadString()}; break;
            case Tag::ClassWithId: ReadMembers(object, ClassOf(Read<int32_t>()), depth); break;
            case Tag::SystemClassWithMembers:
            case Tag::ClassWithMembers:
            case Tag::SystemClassWithMembersAndTypes:
            case Tag::ClassWithMembersAndTypes: ReadMembers(object, ReadClassInfo(tag), depth); break;
            case Tag::BinaryArray: ReadBinaryArray(object, depth); break;
            case Tag::ArraySinglePrimitive:
            case Tag::ArraySingleObject:
            case Tag::ArraySingleString:
                object.lengths = {ReadCount()};
                ReadElements(object, tag == Tag::ArraySinglePrimitive ? Read<Primitive>() : Primitive::None, depth);
                break;
            default: throw FormatError("unexpected record");
        }
        return {id};
    }

    ByteView stream;
    size_t position = 0;
    Budget budget;
    Graph graph;
};

}  // namespace

// Values lie in the order of the class's member names, so one index serves both. A null pointer
// means there is no such member, whereas a member that holds null gives a pointer to its value.
const Value* Object::Member(std::string_view name) const {
    if (!info) return nullptr;
    const auto found = std::find(info->memberNames.begin(), info->memberNames.end(), name);
    return found == info->memberNames.end() ? nullptr : &values[found - info->memberNames.begin()];
}

// A stream of 100 bytes may hold 65536 + 1600 = 67136 values. The fixed part leaves room for small
// streams with long runs of nulls.
Budget::Budget(size_t streamSize) : left(kFreeValues + kValuesPerByte * streamSize) {}

void Budget::Spend(size_t values) {
    // Compared first, because `left` is unsigned and would wrap below zero.
    if (values > left) throw FormatError("more values than the stream can hold");
    left -= values;
}

Graph Parse(ByteView stream) {
    return Parser(stream).Run();
}

}  // namespace nrbf
