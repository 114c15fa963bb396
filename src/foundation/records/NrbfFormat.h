// The enumerations of MS-NRBF, under their published names.
#pragma once

#include <cstdint>

namespace nrbf {

enum class Tag : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class ArrayType : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

enum class Primitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;

// A string's length is written seven bits a byte, low bits first; the high bit says that more follow.
constexpr int kLengthBits = 7;
constexpr uint8_t kMoreLength = 0x80;

}  // namespace nrbf
