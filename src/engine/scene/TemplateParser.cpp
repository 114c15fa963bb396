/*
 * Expands XML templates into trees of blueprints in which styles, parts, includes, repeats and
 * conditions are already resolved. Parse turns text into a Source, which holds the definitions and
 * the root. ExpandRoot takes that root through Expand, which collects an element's attributes,
 * expands its children and then applies both to the blueprint it made. Elements point into their
 * Source, so a Source must outlive the expansion. Sources read from files and finished blueprints
 * stay in maps that nothing here empties.
 */
#include "engine/scene/TemplateParser.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Attributes.h"

namespace {

// Counts styles, parts and includes entered one inside another, not the depth of the XML; level 65
// fails. Without this limit a part that contains itself would recurse until the stack ran out.
constexpr int kDeepestNesting = 64;

using Blueprints = std::vector<std::shared_ptr<const Blueprint>>;
using Parameters = std::map<std::string, std::string>;

struct Source;

struct Element {
    pugi::xml_node xml;
    // Not owned. It gives the place for messages and the definitions of the element's own file.
    const Source* source;

    std::string Place() const;
    [[noreturn]] void Fail(const std::string& problem) const { throw TemplateError(Place() + ": " + problem); }
};

// One file: its root element, and what it defines by kind and name, such as "Part Badge".
struct Source {
    std::string file;
    // Offsets of the newlines, in rising order as the binary search in PlaceOf needs.
    std::vector<ptrdiff_t> lineEnds;
    pugi::xml_document document;
    pugi::xml_node root;
    std::map<std::string, Element> definitions;

    std::string PlaceOf(ptrdiff_t offset) const {
        return fmt::format("{}:{}", file, std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
    }
};

std::string Element::Place() const {
    return source->PlaceOf(xml.offset_debug());
}

void Define(std::map<std::string, Element>& definitions, const std::string& key, const Element& element) {
    const auto [known, added] = definitions.emplace(key, element);
    if (!added) element.Fail(key + " is already defined at " + known->second.Place());
}

// Sorts the top-level elements into definitions and a root. A file without a root passes here,
// since one in ui/parts may only define things; ExpandRoot refuses it.
std::unique_ptr<Source> Parse(std::string file, std::string_view text) {
    // Elements keep this address, so the Source must stay in one place on the heap while its owner
    // is moved.
    auto source = std::make_unique<Source>();
    source->file = std::move(file);
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
        source->lineEnds.push_back(static_cast<ptrdiff_t>(at));
    // pugixml parses a copy of the buffer, so the text need not outlive this call.
    const pugi::xml_parse_result parsed = source->document.load_buffer(text.data(), text.size());
    if (!parsed) throw TemplateError(source->PlaceOf(parsed.offset) + ": " + parsed.description());

    for (const pugi::xml_node xml : source->document) {
        const Element element{xml, source.get()};
        const std::string tag = xml.name();
        if (tag == "Part" || tag == "Style" || tag == "Color") {
            Define(source->definitions, tag + " " + xml.attribute("name").value(), element);
        } else if (std::exchange(source->root, xml)) {
            // The exchange gave back an earlier root, so this is the second one.
            element.Fail("a template has one root element");
        }
    }
    return source;
}

// A read or parse that throws leaves a null pointer under the file's name, so the next call tries
// again instead of returning a half-made Source.
const Source& SourceOf(const std::string& file) {
    static std::map<std::string, std::unique_ptr<Source>> sources;
    std::unique_ptr<Source>& source = sources[file];
    if (!source) {
        const auto bytes = Resources::Read(file);
        if (!bytes) throw TemplateError(file + ": there is no such template");
        source = Parse(file, AsText(*bytes));
    }
    return *source;
}

// The user's own file is searched first, so its definition hides a shared one with the same key.
// Without a user only the shared ones count. Gives null when there is none.
const Element* FindDefinition(const std::string& key, const Source* user) {
    // Built at the first lookup. A key defined in two shared files throws, and since a static
    // whose initialiser threw is not initialised, the next lookup tries again.
    static const std::map<std::string, Element> shared = [] {
        std::map<std::string, Element> all;
        for (const std::string& file : Resources::List("ui/parts")) {
            for (const auto& [name, element] : SourceOf(file).definitions) Define(all, name, element);
        }
        return all;
    }();
    for (const auto* definitions : {user ? &user->definitions : &shared, &shared}) {
        if (const auto found = definitions->find(key); found != definitions->end()) return &found->second;
    }
    return nullptr;
}

// What an element is expanded within: the parameters in force, and the children that a <Slot/> stands for.
struct Scope {
    Parameters parameters;
    const Blueprints* slot = nullptr;
    // Points to a local of ExpandPart, which learns through it that a <Slot/> was reached, even by
    // way of the copied scope in ExpandRepeat.
    bool* slotUsed = nullptr;
    int depth = 0;

    // With tone set to "warm", "on_{tone}?" becomes "on_warm?". An unknown name or an unclosed
    // brace stays as it stands.
    std::string Substitute(std::string text) const {
        for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
            const size_t close = text.find('}', open);
            const auto parameter =
                close == text.npos ? parameters.end() : parameters.find(text.substr(open + 1, close - open - 1));
            if (parameter == parameters.end()) {
                ++open;
                continue;
            }
            text.replace(open, close - open + 1, parameter->second);
            // Goes on behind the inserted value, so braces within it are not substituted in turn.
            open += parameter->second.size();
        }
        return text;
    }
};

// A later attribute replaces an earlier one of its name, so the order of calls decides which wins.
// "with" adds components instead of replacing them.
void SetAttribute(Blueprint& blueprint, Blueprint::Attribute attribute) {
    if (attribute.name == "with") {
        for (const std::string_view type : Words(attribute.value)) blueprint.components.emplace_back(type);
        return;
    }
    std::erase_if(blueprint.attributes, [&](const auto& old) { return old.name == attribute.name; });
    blueprint.attributes.push_back(std::move(attribute));
}

// The element's attributes, after those of its styles.
void CollectAttributes(const Element& element, const Scope& scope, std::vector<Blueprint::Attribute>& list) {
    const bool isStyle = std::string_view(element.xml.name()) == "Style";
    if (scope.depth > kDeepestNesting) element.Fail("this refers to itself");
    const std::string styles = scope.Substitute(element.xml.attribute("style").value());
    for (std::string_view name : Words(styles)) {
        // "name?" is a style taken only where it is defined, as "on_{tone}?" is for the one tone that needs it.
        const bool optional = name.ends_with('?');
        if (optional) name.remove_suffix(1);
        const Element* style = FindDefinition("Style " + std::string(name), element.source);
        if (!style && optional) continue;
        if (!style) element.Fail(fmt::format("unknown style \"{}\"", name));
        // The style gets none of the parameters in force, so a "{name}" in its attributes stays
        // unsubstituted. Styles that it names itself come before its own attributes.
        CollectAttributes(*style, {.depth = scope.depth + 1}, list);
    }
    for (const pugi::xml_attribute attribute : element.xml.attributes()) {
        const std::string name = attribute.name();
        std::string value = scope.Substitute(attribute.value());
        // "{icon}" with an empty icon drops the attribute, so a style's value or a part's default
        // holds; a literal "" is kept and overrides them.
        const bool onlyEmptyParameter = value.empty() && *attribute.value() != '\0';
        if (name == "style" || (isStyle && name == "name") || onlyEmptyParameter) continue;
        list.push_back({name, std::move(value), element.Place()});
    }
}

std::shared_ptr<Blueprint> Expand(const Element& element, const Scope& scope);

void ExpandChildren(const Element& parent, const Scope& scope, Blueprints& out);

// Expands the children once per value, first for the listed values and then for the count:
// count="3" adds 0, 1 and 2. A count of zero or less adds none, and fails if no values are listed.
void ExpandRepeat(const Element& repeat, const Scope& scope, Blueprints& out) {
    std::vector<std::string> values;
    const std::string listed = scope.Substitute(repeat.xml.attribute("values").value());
    for (const std::string_view word : Words(listed)) values.emplace_back(word);
    const int count = ParseNumber<int>(scope.Substitute(repeat.xml.attribute("count").value())).value_or(0);
    for (int i = 0; i < count; ++i) values.push_back(std::to_string(i));
    if (values.empty()) repeat.Fail("<Repeat> needs values or a count");

    Scope inner = scope;
    for (const std::string& value : values) {
        inner.parameters[repeat.xml.attribute("var").as_string("i")] = value;
        ExpandChildren(repeat, inner, out);
    }
}

void ExpandChildren(const Element& parent, const Scope& scope, Blueprints& out) {
    for (const pugi::xml_node xml : parent.xml) {
        const Element child{xml, parent.source};
        const std::string_view tag = xml.name();
        if (xml.type() != pugi::node_element) {
            parent.Fail("text belongs in an attribute");
        } else if (tag == "Slot") {
            if (!scope.slot) child.Fail("<Slot/> belongs in a part");
            // These are shared pointers to blueprints expanded earlier, so a slot inside a
            // <Repeat> puts in the same ones for each value.
            out.insert(out.end(), scope.slot->begin(), scope.slot->end());
            *scope.slotUsed = true;
        } else if (tag == "Repeat") {
            ExpandRepeat(child, scope, out);
        } else if (tag == "If") {
            const std::string value = scope.Substitute(xml.attribute("value").value());
            // Only an empty value and "false" leave the children out; "0" lets them in.
            if (!value.empty() && value != "false") ExpandChildren(child, scope, out);
        } else {
            out.push_back(Expand(child, scope));
        }
    }
}

// A tag with a small first letter names no component. Unless "with" gives it some, its blueprint
// goes into the parent's data and not its children.
bool IsData(const std::string& tag) {
    return std::islower(static_cast<unsigned char>(tag.front()));
}

// The root starts with no parameters and no slot, so an included template sees nothing of its
// includer's scope.
std::shared_ptr<Blueprint> ExpandRoot(const Source& source, int depth) {
    if (!source.root) throw TemplateError(source.file + ":1: there is no root element");
    auto blueprint = Expand({source.root, &source}, {.depth = depth});
    // "ui/hud/menu.xml" gives the tag "menu"; a template given as text keeps the tag of its root.
    if (source.file.ends_with(".xml")) blueprint->tag = std::filesystem::path(source.file).stem();
    return blueprint;
}

// Takes the part's parameters out of the user's attributes, and the user's nodes out of its children if it has a slot.
std::shared_ptr<Blueprint> ExpandPart(const Element& part, std::vector<Blueprint::Attribute>& attributes,
                                      Blueprints& children, int depth) {
    Blueprints nodes;
    std::ranges::copy_if(children, std::back_inserter(nodes),
                         [](const auto& child) { return !child->components.empty(); });
    bool slotUsed = false;
    Scope inner{.slot = &nodes, .slotUsed = &slotUsed, .depth = depth};
    for (const pugi::xml_attribute parameter : part.xml.attributes()) {
        // The part's own attributes declare its parameters and give their defaults.
        if (std::string_view(parameter.name()) != "name") inner.parameters[parameter.name()] = parameter.value();
    }
    // Only declared names are taken; the rest stay in the list for Expand to set on the part's
    // root. Values from the user's styles count too.
    std::erase_if(attributes, [&](const Blueprint::Attribute& attribute) {
        const auto parameter = inner.parameters.find(attribute.name);
        if (parameter != inner.parameters.end()) parameter->second = attribute.value;
        return parameter != inner.parameters.end();
    });

    const pugi::xml_node root = part.xml.first_child();
    if (!root || root.next_sibling()) part.Fail("a part has one root element");
    auto blueprint = Expand({root, part.source}, inner);
    // Nodes already placed by the slot must not be added again. If no slot was reached, they stay
    // and Expand appends them to the root's children.
    if (slotUsed) std::erase_if(children, [](const auto& child) { return !child->components.empty(); });
    return blueprint;
}

std::shared_ptr<Blueprint> Expand(const Element& element, const Scope& scope) {
    const std::string tag = element.xml.name();
    std::vector<Blueprint::Attribute> attributes;
    CollectAttributes(element, scope, attributes);
    Blueprints children;
    // Done before the part is entered, so that children meant for its slot are expanded with the
    // user's parameters, not the part's.
    ExpandChildren(element, scope, children);

    std::shared_ptr<Blueprint> blueprint;
    if (tag == "Include") {
        const std::string file = TemplateParser::FileOf(scope.Substitute(element.xml.attribute("template").value()));
        if (!Resources::Exists(file)) element.Fail("there is no template " + file);
        // Meant for the <Include> alone; left in, it would be set on the included root.
        std::erase_if(attributes, [](const auto& attribute) { return attribute.name == "template"; });
        blueprint = ExpandRoot(SourceOf(file), scope.depth + 1);
    } else if (const Element* part = FindDefinition("Part " + tag, element.source);
               part && part->xml != element.xml.parent()) {
        // The condition above keeps a part's root that bears the part's own name, as <Badge/> in
        // the part "Badge", from expanding that part again: there it is a plain component.
        blueprint = ExpandPart(*part, attributes, children, scope.depth + 1);
        blueprint->tag = tag;
    } else {
        blueprint = std::make_shared<Blueprint>(Blueprint{.tag = tag, .place = element.Place()});
        if (!IsData(tag)) blueprint->components.push_back(tag);
    }

    // Applied after the part or the included root has set its own, so the user's attributes win.
    for (Blueprint::Attribute& attribute : attributes) SetAttribute(*blueprint, std::move(attribute));
    for (auto& child : children) (child->components.empty() ? blueprint->data : blueprint->children).push_back(child);
    // Kept for as long as the game runs, so without the room that growing left.
    blueprint->attributes.shrink_to_fit();
    blueprint->children.shrink_to_fit();
    blueprint->data.shrink_to_fit();
    return blueprint;
}

// Holds finished blueprints under a template's path or under its whole text. <Include> does not
// take them from here, because Expand changes the blueprint it gets.
std::map<std::string, std::shared_ptr<const Blueprint>, std::less<>> expanded;

}  // namespace

std::shared_ptr<const Blueprint> TemplateParser::FromFile(std::string_view path) {
    if (const auto found = expanded.find(path); found != expanded.end()) return found->second;
    // The expansion comes before the insertion, so a faulty template leaves no entry and throws
    // again at the next call.
    return expanded.emplace(path, ExpandRoot(SourceOf(FileOf(path)), 0)).first->second;
}

std::shared_ptr<const Blueprint> TemplateParser::FromText(std::string_view xml) {
    if (const auto found = expanded.find(xml); found != expanded.end()) return found->second;
    // The temporary Source lives until the end of this statement, which covers the whole
    // expansion.
    return expanded.emplace(xml, ExpandRoot(*Parse("text", xml), 0)).first->second;
}

// Finds only colours defined in the shared files, since it passes no user.
std::optional<Color> TemplateParser::NamedColor(std::string_view name) {
    const Element* color = FindDefinition("Color " + std::string(name), nullptr);
    return color ? Color::Parse(color->xml.attribute("value").value()) : std::nullopt;
}
