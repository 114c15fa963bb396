/*
 * Turns SVG text, emoji and knitted glyphs into bitmaps with the shape data of a sprite. An SVG
 * has its $ references replaced, then its nested emoji and parts drawn and embedded as PNG images,
 * and is at last rendered by librsvg. A part is itself drawn as an SVG file, so drawing recurses
 * through the same Artist, which counts the depth and gathers the names of the files read.
 * Knitting reduces a glyph to a grid of few colours and pastes a tinted stitch for each cell.
 */
#include "tools/pack/art/Artist.h"

#include <memory>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "engine/graphics/CairoCanvas.h"
#include "engine/storage/Files.h"
#include "foundation/Base64.h"
#include "tools/pack/PackStep.h"
#include "tools/pack/art/ColorGrid.h"
#include "tools/pack/art/Glyph.h"

namespace pack {
namespace {

constexpr float kDefaultEmojiSize = 64;
constexpr float kDefaultCells = 16;
constexpr float kDefaultColors = 6;
constexpr float kDefaultStitchSize = 8;
constexpr int kDeepestPart = 8;
constexpr std::string_view kDefaultPrefix = "data-";

pugi::xml_node ParseSvg(pugi::xml_document& document, const std::string& text) {
    const pugi::xml_parse_result parsed = document.load_string(text.c_str());
    if (!parsed) throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    return document.document_element();
}

// The root's data-name attributes stand in for the options that were not given.
Options WithDefaults(Options options, pugi::xml_node root) {
    for (const pugi::xml_attribute attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        // emplace leaves existing entries alone, so a given option wins over the file's own
        // default. An attribute data-size="40" supplies "size" only when the caller didn't.
        if (name.starts_with(kDefaultPrefix)) options.emplace(name.substr(kDefaultPrefix.size()), attribute.value());
    }
    return options;
}

SpriteShape ShapeOf(const Options& options, float enlargement) {
    SpriteShape shape{.pixelsPerUnit = options.Number("scale", kArtScale)};
    // A single number serves for both coordinates.
    if (const auto pivot = options.Numbers("pivot"); !pivot.empty()) shape.pivot = {pivot.front(), pivot.back()};
    if (const auto border = options.Numbers("border"); !border.empty()) {
        // Fewer than four numbers are repeated in turn: "4 2" gives 4, 2, 4, 2. The border grows
        // with the picture, so that it still meets the same parts of the drawing.
        const auto side = [&](size_t i) { return border[i % border.size()] * enlargement; };
        shape.border = {side(0), side(1), side(2), side(3)};
    }
    shape.repeatsEdges = options.contains("repeat") && options.at("repeat") == "true";
    return shape;
}

// The size of an SVG's own coordinates, which its viewBox is made to state.
Vec2 EnsureViewBox(pugi::xml_node root, Vec2 size) {
    // Without a viewBox, changing width and height later would crop or pad the drawing and not
    // scale it. A source with neither gets a box of zero size, which is refused below.
    if (!root.attribute("viewBox")) root.append_attribute("viewBox") = fmt::format("0 0 {} {}", size.x, size.y).c_str();
    const std::vector<float> box = Options{{"viewBox", root.attribute("viewBox").value()}}.Numbers("viewBox");
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw std::runtime_error("the SVG needs a width and a height");
    return {box[2], box[3]};
}

// Removing first keeps the attribute from appearing twice, which XML forbids.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

// The changed document is written out as text again, since librsvg does its own parsing. `text`
// must outlive `bytes`, which only views it.
Bitmap Rasterize(const pugi::xml_document& document, Vec2i pixels) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    const ByteView bytes = AsBytes(text.view());
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(bytes.data(), bytes.size(), &error), g_object_unref);
    const CairoCanvas canvas(pixels);
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    // Loading and rendering share `error`; when loading fails there is no handle, and its error is
    // the one reported.
    if (handle) rsvg_handle_render_document(handle.get(), canvas.Context(), &viewport, &error);
    if (!error) return canvas.ToBitmap();
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string problem = error->message;
    g_error_free(error);
    throw std::runtime_error(problem);
}

std::string ToSvgColor(Color color) {
    return color.a < 1 ? fmt::format("{}{:02x}", color.ToHex(), Color32::From(color).a) : color.ToHex();
}

// The dot belongs to a name so that "$color.dark" is read as one reference. A hyphen ends it:
// "$size-2" is the value of "size" followed by "-2".
bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '.';
}

}  // namespace

Artist::Artist(const std::filesystem::path& content) : folder(content / "art"), palette(content) {}

// A path is remembered only once its file has been read.
std::string Artist::Read(const std::string& path) {
    const std::optional<std::string> text = Files::ReadText(folder / path);
    if (!text) throw std::runtime_error("there is no " + path);
    filesRead.insert(path);
    return *text;
}

Picture Artist::DrawSvg(const std::string& text, Options options) {
    pugi::xml_document document;
    // The text is parsed twice. The first pass only fetches the root's defaults, which the
    // substitution needs; the second reads the finished text. The text must therefore be well
    // formed even with its references still in it.
    const Options parameters = WithDefaults(options, ParseSvg(document, text));
    const pugi::xml_node root = ParseSvg(document, Substitute(text, parameters));
    // Starts again from the caller's options, so that a default which itself holds a reference is
    // taken with its value filled in.
    options = WithDefaults(std::move(options), root);

    Vec2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
    const Vec2 coordinates = EnsureViewBox(root, size);
    if (size.x <= 0 || size.y <= 0) size = coordinates;
    const float longer = std::max(size.x, size.y);
    // "size" sets the longer side. An SVG of 200 by 100 with size 50 and zoom 2 has enlargement
    // 0.5, so it measures 100 by 50 units, and 200 by 100 pixels at scale 2.
    const float enlargement = options.Number("size", longer) / longer * options.Number("zoom", 1);
    const SpriteShape shape = ShapeOf(options, enlargement);
    const Vec2i pixels = glm::max(Vec2i(glm::round(size * enlargement * shape.pixelsPerUnit)), 1);

    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    // Rounding to whole pixels can change the proportions slightly; the drawing is stretched to
    // fill them, without a clear edge.
    SetAttribute(root, "preserveAspectRatio", "none");
    SetAttribute(root, "width", std::to_string(pixels.x));
    SetAttribute(root, "height", std::to_string(pixels.y));
    // Parts are placed in viewBox coordinates, so they need the pixels per coordinate: 200 pixels
    // across a box 100 wide make 2.
    EmbedPictures(root, pixels.x / coordinates.x);
    return {.bitmap = Rasterize(document, pixels), .shape = shape};
}

Picture Artist::DrawSvgFile(const std::string& path, const Options& options) {
    const std::string text = Read(path + ".svg");
    try {
        return DrawSvg(text, options);
    } catch (const std::exception& error) {
        // An error inside a part is wrapped again by each file around it, so the message leads
        // from the outer file to the inner one.
        throw ContentError(folder / (path + ".svg"), error.what());
    }
}

Picture Artist::DrawEmoji(const std::string& glyph, const Options& options) {
    // Glyphs have no size of their own to be enlarged from, so a border is taken as given.
    const SpriteShape shape = ShapeOf(options, 1);
    const float size = options.Number("size", kDefaultEmojiSize) * options.Number("zoom", 1);
    return {.bitmap = DrawGlyph(glyph, RoundToInt(size * shape.pixelsPerUnit)), .shape = shape};
}

Picture Artist::DrawKnitted(const std::string& glyph, const Options& options) {
    const SpriteShape shape = ShapeOf(options, 1);
    const int cells = RoundToInt(options.Number("cells", kDefaultCells));
    const Bitmap grid = ReduceToGrid(DrawGlyph(glyph), cells, RoundToInt(options.Number("colors", kDefaultColors)));
    const float size = options.Number("size", cells * kDefaultStitchSize) * options.Number("zoom", 1);
    // Stitches are whole pixels, so the result may miss the wanted size a little: size 100 with 16
    // cells at scale 1 gives 6.25, hence stitches of 6 and a picture of 96 pixels.
    return {.bitmap = Knit(grid, std::max(RoundToInt(size / cells * shape.pixelsPerUnit), 1)), .shape = shape};
}

Bitmap Artist::Knit(const Bitmap& grid, int stitchPixels) {
    // Drawn once at its final size, then copied for each cell, as tinting changes the copy.
    const Bitmap stitch = DrawSvgFile("ui/stitch", {{"size", std::to_string(stitchPixels)}, {"scale", "1"}}).bitmap;
    Bitmap knitted(grid.Width() * stitchPixels, grid.Height() * stitchPixels);
    for (int row = 0; row < grid.Height(); ++row) {
        for (int column = 0; column < grid.Width(); ++column) {
            if (grid.At(column, row).a == 0) continue;
            Bitmap cell = stitch;
            cell.Tint(grid.At(column, row).ToColor());
            knitted.Paste(cell, column * stitchPixels, row * stitchPixels);
        }
    }
    return knitted;
}

std::string Artist::Substitute(const std::string& text, const Options& options) const {
    std::string result;
    size_t done = 0;
    for (size_t sign = text.find('$'); sign != std::string::npos; sign = text.find('$', done)) {
        const std::string_view rest = std::string_view(text).substr(sign + 1);
        const size_t end = sign + 1 + (std::ranges::find_if_not(rest, IsNameLetter) - rest.begin());
        result += text.substr(done, sign - done);
        result += end == sign + 1 ? "$" : ValueOf(text.substr(sign + 1, end - sign - 1), options);
        // The search goes on behind the reference in the source text, so a "$" inside an inserted
        // value is not replaced again.
        done = end;
    }
    return result + text.substr(done);
}

// "color.dark" is the option "color", or else the palette's colour of that name, in that shade.
std::string Artist::ValueOf(const std::string& reference, const Options& options) const {
    const std::string name = reference.substr(0, reference.find('.'));
    const auto option = options.find(name);
    // With the option color=red, "color.dark" becomes "red.dark" before the palette is asked.
    const std::string value = option == options.end() ? reference : option->second + reference.substr(name.size());
    if (const std::optional<Color> color = palette.Find(value)) return ToSvgColor(*color);
    // A value that is no colour, such as 40 for "$size", passes through as it is, but not with a
    // shade: "$size.dark" throws.
    if (option == options.end() || name != reference) throw std::runtime_error("nothing is known as $" + reference);
    return value;
}

// Turns each <emoji> and <part> into an <image>, drawn at the size at which it will be shown.
void Artist::EmbedPictures(pugi::xml_node element, float pixelsPerUnit) {
    const std::string_view tag = element.name();
    if (tag != "emoji" && tag != "part") {
        // Children are rewritten in place and never replaced, so this loop stays valid.
        for (const pugi::xml_node child : element.children()) EmbedPictures(child, pixelsPerUnit);
        return;
    }
    Options options{{"scale", std::to_string(pixelsPerUnit)}};
    // Attributes come after the default scale, so an element's own "scale" wins.
    for (const pugi::xml_attribute attribute : element.attributes()) options[attribute.name()] = attribute.value();
    // DrawSvgFile comes back here for the parts within a part. More than eight levels are taken
    // for a cycle.
    if (++depth > kDeepestPart) throw std::runtime_error("a part contains itself");
    const Picture picture = tag == "emoji" ? DrawEmoji(std::string(Trim(element.child_value())), options)
                                           : DrawSvgFile(options["src"], options);
    --depth;

    // Back from pixels to the units of the surrounding drawing.
    const Vec2 size = Vec2(picture.bitmap.Size()) / picture.shape.pixelsPerUnit;
    element.set_name("image");
    element.remove_children();
    // x and y name the centre, while an image is placed by its corner: x 50 with a width of 20
    // starts at 40.
    SetAttribute(element, "x", std::to_string(options.Number("x", 0) - size.x / 2));
    SetAttribute(element, "y", std::to_string(options.Number("y", 0) - size.y / 2));
    SetAttribute(element, "width", std::to_string(size.x));
    SetAttribute(element, "height", std::to_string(size.y));
    SetAttribute(element, "href", "data:image/png;base64," + Base64::Encode(picture.bitmap.EncodePng()));
}

}  // namespace pack
