#include "foundation/records/RecordType.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace record_detail {
namespace {

// "... [T = Outer::Inner]" gives "Outer::Inner".
std::string_view TemplateArgument(std::string_view signature) {
    const size_t start = signature.rfind("= ") + 2;
    return signature.substr(start, signature.rfind(']') - start);
}

}  // namespace

RecordType Describe(std::type_identity<std::string>) {
    return {.kind = Kind::Text,
            .toText = [](const void* value) { return *static_cast<const std::string*>(value); },
            .fromText = [](void* value, const std::string& text) { *static_cast<std::string*>(value) = text; }};
}

RecordType Describe(std::type_identity<Color>) {
    RecordType type{Kind::Text};
    type.toText = [](const void* value) {
        const Color& color = *static_cast<const Color*>(value);
        return fmt::format("{}{:02x}", color.ToHex(), Color32::From(color).a);
    };
    type.fromText = [](void* value, const std::string& text) {
        const std::optional<Color> color = Color::Parse(text);
        if (!color) throw FormatError(fmt::format("\"{}\" is not a colour", text));
        *static_cast<Color*>(value) = *color;
    };
    return type;
}

RecordType Describe(std::type_identity<Vec2>) {
    RecordType type = DescribeClass("Vector2", "x, y", {&RecordType::Of<float>(), &RecordType::Of<float>()});
    type.addresses = [](const void* record) {
        Vec2& vector = *static_cast<Vec2*>(const_cast<void*>(record));
        return std::vector<void*>{&vector.x, &vector.y};
    };
    return type;
}

RecordType DescribeClass(const char* name, std::string_view memberNames, std::vector<const RecordType*> memberTypes) {
    RecordType type{Kind::Class, name};
    const std::vector<std::string_view> names = Split(memberNames, ',');
    for (size_t i = 0; i < memberTypes.size(); ++i) {
        type.members.push_back({std::string(Trim(names[i])), memberTypes[i]});
    }
    return type;
}

RecordType DescribeEnum(std::string_view typeSignature, const std::vector<std::string_view>& valueSignatures) {
    RecordType type{Kind::Enum, std::string(TemplateArgument(typeSignature))};
    for (size_t at; (at = type.name.find("::")) != std::string::npos;) type.name.replace(at, 2, "+");

    for (const std::string_view signature : valueSignatures) {
        // A value without a name is spelled as a cast: "(Outer::Inner)7".
        const std::string_view spelling = TemplateArgument(signature);
        const std::string_view name = spelling.substr(spelling.find_last_of(":)") + 1);
        type.valueNames.emplace_back(ParseNumber<int>(name) ? "" : name);
    }
    return type;
}

}  // namespace record_detail
