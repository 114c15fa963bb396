#include <algorithm>

#include "foundation/Nrbf.h"
#include "foundation/records/NrbfGraph.h"
#include "foundation/records/Primitives.h"

namespace nrbf {
namespace {

using Kind = RecordType::Kind;

// Without library, namespace or outer class.
std::string_view SimpleName(std::string_view name) {
    name = name.substr(0, name.find(','));
    return name.substr(name.find_last_of(".+") + 1);
}

// Under its own name a class may have gained or lost members; under another it may hold nothing that is foreign.
bool IsOfClass(const ClassInfo& info, const RecordType& type) {
    const auto isMember = [&](const std::string& name) {
        return std::ranges::count(type.members, name, &RecordType::Member::name) > 0;
    };
    return SimpleName(info.name) == SimpleName(type.name) ||
           (!info.memberNames.empty() && std::ranges::all_of(info.memberNames, isMember));
}

// Fills records from a graph. It descends along the declared types, so a cycle in the graph cannot trap it.
class Binder {
public:
    Binder(const Graph& graph, size_t streamSize) : graph(graph), budget(streamSize) {}

    void Bind(const Value& value, const RecordType& type, void* target) {
        budget.Spend(1);
        if (std::holds_alternative<Null>(value)) return BindNull(type, target);
        if (type.IsPrimitive()) return BindPrimitive(value, type, target);

        if (type.clear) type.clear(target);
        switch (type.kind) {
            case Kind::Enum:
                return BindPrimitive(std::holds_alternative<Reference>(value) ? Member(value, "value__") : value, type,
                                     target);
            case Kind::Text: return type.fromText(target, Resolve(value, Object::Kind::String).text);
            case Kind::Class: return BindClass(Resolve(value, Object::Kind::Class), type, target);
            case Kind::Pointer: return BindPointer(Resolve(value, Object::Kind::Class), type, target);
            case Kind::Matrix: return BindMatrix(Resolve(value, Object::Kind::Array), type, target);
            case Kind::Map: return BindMap(value, type, target);
            default: return BindSequence(Elements(value), type, target);
        }
    }

private:
    const Object& Resolve(const Value& value) {
        const auto* reference = std::get_if<Reference>(&value);
        const auto found = reference ? graph.objects.find(reference->id) : graph.objects.end();
        if (found == graph.objects.end()) throw FormatError("an object is missing");
        const Object& object = found->second;
        budget.Spend(object.text.size() / sizeof(Value));
        if (object.info) budget.Spend(object.info->name.size() / sizeof(Value) + object.info->memberNames.size());
        return object;
    }

    const Object& Resolve(const Value& value, Object::Kind kind) {
        const Object& object = Resolve(value);
        if (object.kind != kind) throw FormatError("an object is of another type");
        return object;
    }

    const Value& Member(const Value& value, std::string_view name) {
        const Value* member = Resolve(value).Member(name);
        if (!member) throw FormatError("an object is of another class");
        return *member;
    }

    // Of an array, or of a list, whose array may be longer than the list.
    std::span<const Value> Elements(const Value& value) {
        if (const Object& object = Resolve(value); object.lengths.size() == 1) return object.values;

        const Object& items = Resolve(Member(value, "_items"), Object::Kind::Array);
        const auto* size = std::get_if<int64_t>(&Member(value, "_size"));
        if (!size || *size < 0 || *size > std::ssize(items.values)) throw FormatError("bad list size");
        return std::span(items.values).first(*size);
    }

    static void BindNull(const RecordType& type, void* target) {
        if (type.clear) type.clear(target);
        if (type.create) type.create(target, false);
    }

    static void BindPrimitive(const Value& value, const RecordType& type, void* target) {
        if (const auto* flag = std::get_if<bool>(&value)) return StorePrimitive(type.kind, target, *flag);
        if (const auto* whole = std::get_if<int64_t>(&value)) return StorePrimitive(type.kind, target, *whole);
        if (const auto* real = std::get_if<double>(&value)) return StorePrimitive(type.kind, target, *real);
        throw FormatError("a primitive is missing");
    }

    void BindClass(const Object& object, const RecordType& type, void* record) {
        if (!IsOfClass(*object.info, type)) throw FormatError("an object is not a " + type.name);
        const std::vector<void*> addresses = type.addresses(record);
        for (size_t i = 0; i < addresses.size(); ++i) {
            const auto& [name, memberType] = type.members[i];
            if (const Value* value = object.Member(name)) Bind(*value, *memberType, addresses[i]);
        }
    }

    void BindPointer(const Object& object, const RecordType& type, void* pointer) {
        const bool isSubclass = !IsOfClass(*object.info, *type.element);
        BindClass(object, isSubclass ? *type.subclass : *type.element, type.create(pointer, isSubclass));
    }

    void BindSequence(std::span<const Value> values, const RecordType& type, void* sequence) {
        for (const Value& value : values) {
            type.add(sequence, [&](void*, void* element) { Bind(value, *type.element, element); });
        }
    }

    void BindMatrix(const Object& array, const RecordType& type, void* matrix) {
        if (array.lengths.size() != 2) throw FormatError("an array has another rank");
        const size_t rows = array.lengths[0];
        const size_t columns = array.lengths[1];
        budget.Spend(rows);
        for (size_t y = 0; y < rows; ++y) {
            const auto values = std::span(array.values).subspan(y * columns, columns);
            type.add(matrix, [&](void*, void* row) { BindSequence(values, *type.element, row); });
        }
    }

    void BindMap(const Value& value, const RecordType& type, void* map) {
        Member(value, "HashSize");  // every map has it, whereas an empty one may have no pairs
        const Value* pairs = Resolve(value).Member("KeyValuePairs");
        if (!pairs) return;
        for (const Value& pair : Elements(*pairs)) {
            type.add(map, [&](void* key, void* element) {
                Bind(Member(pair, "key"), *type.key, key);
                Bind(Member(pair, "value"), *type.element, element);
            });
        }
    }

    const Graph& graph;
    Budget budget;
};

}  // namespace
}  // namespace nrbf

void Nrbf::Read(ByteView stream, const RecordType& type, void* record) {
    const nrbf::Graph graph = nrbf::Parse(stream);
    nrbf::Binder(graph, stream.size()).Bind(graph.root, type, record);
}
