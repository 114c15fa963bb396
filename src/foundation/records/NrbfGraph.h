// The objects of an MS-NRBF stream, parsed but not yet given to any record.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Bytes.h"
#include "foundation/records/NrbfFormat.h"

namespace nrbf {

struct Reference {
    int32_t id;
};
using Null = std::monostate;
using Value = std::variant<Null, bool, int64_t, double, Reference>;

struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<Primitive> memberPrimitives;  // None for a member that is a record of its own
};

struct Object {
    enum class Kind { String, Class, Array };

    // Null when the class has no such member.
    const Value* Member(std::string_view name) const;

    Kind kind;
    std::string text;
    const ClassInfo* info = nullptr;
    std::vector<size_t> lengths;  // of an array's dimensions
    std::vector<Value> values;    // members or elements
};

struct Graph {
    std::deque<ClassInfo> classes;
    std::unordered_map<int32_t, Object> objects;
    Reference root;
};

// Runs of nulls and shared references let a few bytes stand for many values. This keeps the work in proportion to
// the stream's length.
class Budget {
public:
    explicit Budget(size_t streamSize);
    // Throws FormatError when it is used up.
    void Spend(size_t values);

private:
    size_t left;
};

// Throws FormatError.
Graph Parse(ByteView stream);

}  // namespace nrbf
