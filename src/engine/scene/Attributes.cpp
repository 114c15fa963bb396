/*
 * Turns the text of a blueprint's attributes into typed values. The Read overloads fetch it
 * through Text, which marks the attribute as read, and parse it by way of ReadOne, ReadList or the
 * choices in the header. Text that does not parse ends in Fail, which throws with the place in the
 * template. The marks are mutable members of the blueprint, so they outlast this object and are
 * shared by all that read the same element.
 */
#include "engine/scene/Attributes.h"

#include "engine/core/Strings.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Templates.h"

namespace {

template <class T, class Parse>
bool ReadOne(const Attributes& attributes, std::string_view name, T& value, const char* problem, Parse parse) {
    const auto text = attributes.Text(name);
    if (!text) return false;
    const std::optional<T> parsed = parse(*text);
    // Fail never returns, so the value below is there, and the caller's variable changes only
    // after a successful parse.
    if (!parsed) attributes.Fail(name, problem);
    value = *parsed;
    return true;
}

// Reads the words into a list of its own, so one bad word fails the whole attribute and leaves the
// caller's list as it was. Text without words gives an empty list and still returns true.
template <class T, class Parse>
bool ReadList(const Attributes& attributes, std::string_view name, std::vector<T>& values, const char* problem,
              Parse parse) {
    return ReadOne(attributes, name, values, problem, [&](std::string_view text) -> std::optional<std::vector<T>> {
        std::vector<T> list;
        for (const std::string_view word : Words(text)) {
            const std::optional<T> parsed = parse(word);
            if (!parsed) return std::nullopt;
            list.push_back(*parsed);
        }
        return list;
    });
}

// Cannot fail, which is why its callers pass an empty problem.
std::optional<std::string> AsString(std::string_view text) {
    return std::string(text);
}

}  // namespace

bool Attributes::Has(std::string_view name) const {
    return blueprint->Find(name) != nullptr;
}

// The view points into the blueprint and is good only as long as that lives.
std::optional<std::string_view> Attributes::Text(std::string_view name) const {
    const Blueprint::Attribute* attribute = blueprint->Find(name);
    if (!attribute) return std::nullopt;
    attribute->read = true;
    return attribute->value;
}

bool Attributes::Read(std::string_view name, std::string& value) const {
    return ReadOne(*this, name, value, "", AsString);
}

bool Attributes::Read(std::string_view name, bool& value) const {
    // The match is exact: "True" or "1" fails the load.
    return Read(name, value, {{"true", true}, {"false", false}});
}

bool Attributes::Read(std::string_view name, int& value) const {
    return ReadOne(*this, name, value, "is not a whole number", ParseNumber<int>);
}

bool Attributes::Read(std::string_view name, float& value) const {
    return ReadOne(*this, name, value, "is not a number", ParseNumber<float>);
}

bool Attributes::Read(std::string_view name, Vec2& value) const {
    std::vector<float> numbers;
    if (!Read(name, numbers)) return false;
    // The check for an empty list also protects front and back. "5" gives (5, 5), since both are
    // the same element, and "3 4" gives (3, 4).
    if (numbers.empty() || numbers.size() > 2) Fail(name, "is not one or two numbers");
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Attributes::Read(std::string_view name, Color& value) const {
    return ReadOne(*this, name, value, "is not a colour", Templates::FindColor);
}

bool Attributes::Read(std::string_view name, std::vector<float>& values) const {
    return ReadList(*this, name, values, "is not a list of numbers", ParseNumber<float>);
}

bool Attributes::Read(std::string_view name, std::vector<Color>& values) const {
    return ReadList(*this, name, values, "is not a list of colours", Templates::FindColor);
}

bool Attributes::Read(std::string_view name, std::vector<std::string>& words) const {
    return ReadList(*this, name, words, "", AsString);
}

std::vector<Attributes> Attributes::Elements(std::string_view tag) const {
    std::vector<Attributes> elements;
    for (const auto& element : blueprint->data) {
        if (element->tag != tag) continue;
        // Marks the element alone; its attributes keep marks of their own, set as they are read.
        element->read = true;
        elements.emplace_back(*element);
    }
    return elements;
}

std::vector<std::string_view> Attributes::Names() const {
    std::vector<std::string_view> names;
    for (const auto& attribute : blueprint->attributes) names.push_back(attribute.name);
    return names;
}

void Attributes::Fail(std::string_view name, std::string_view problem) const {
    // With the attribute present, the message shows its own line and value, as in: width="ten" is
    // not a whole number. For an absent one it falls back to the element's place.
    if (const Blueprint::Attribute* attribute = blueprint->Find(name)) {
        throw TemplateError(fmt::format("{}: {}=\"{}\" {}", attribute->place, name, attribute->value, problem));
    }
    throw TemplateError(fmt::format("{}: {} {}", blueprint->place, name, problem));
}
