/*
 * Connects the two halves of template use: TemplateParser gives the blueprint of a path or text,
 * and TemplateBuilder makes nodes from it. Colours need only the parser.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateParser.h"

bool Templates::Exists(std::string_view path) {
    return Resources::Exists(TemplateParser::FileOf(path));
}

Node* Templates::Instantiate(std::string_view path, Node* parent) {
    return TemplateBuilder::Instantiate(TemplateParser::FromFile(path), parent ? *parent : Scenes::Active());
}

Node* Templates::InstantiatePart(std::string_view name, Node* parent) {
    // The name becomes a template of one element, "<Badge/>" for "Badge", which the parser expands
    // as the shared part. Later calls find that text among the parser's blueprints.
    return FromText(fmt::format("<{}/>", name), parent);
}

Node* Templates::FromText(std::string_view xml, Node* parent) {
    return TemplateBuilder::Instantiate(TemplateParser::FromText(xml), parent ? *parent : Scenes::Active());
}

void Templates::Prepare(std::string_view path) {
    try {
        // The result can be dropped, since the parser keeps it for FromFile's next call.
        TemplateParser::FromFile(path);
    } catch (const TemplateError&) {
        // Instantiate throws it again.
    }
}

void Templates::Prebuild(std::string_view path) {
    try {
        TemplateBuilder::Prebuild(TemplateParser::FromFile(path));
    } catch (const TemplateError&) {
        // Instantiate throws it again.
    }
}

void Templates::ForgetPrebuilt() {
    TemplateBuilder::ForgetPrebuilt();
}

void Templates::Validate(std::string_view path) {
    TemplateBuilder::BuildDetached(TemplateParser::FromFile(path));
}

std::optional<Color> Templates::FindColor(std::string_view text) {
    const size_t at = text.find('@');
    const std::string_view base = text.substr(0, at);
    const std::optional<Color> color = base.starts_with('#') ? Color::Parse(base) : TemplateParser::NamedColor(base);
    // Without "@", base was the whole text and the colour is complete.
    if (!color || at == text.npos) return color;
    const std::optional<float> alpha = ParseNumber<float>(text.substr(at + 1));
    return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

Color Templates::Palette(std::string_view text) {
    const std::optional<Color> color = FindColor(text);
    if (!color) throw TemplateError(fmt::format("\"{}\" is not a colour", text));
    return *color;
}

void Templates::ThrowWrongRoot(std::string_view path) {
    throw TemplateError(TemplateParser::FileOf(path) + ": the root lacks the component that was asked for");
}
