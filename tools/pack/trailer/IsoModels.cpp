/*
 * Parses the rows of .iso files into one list of lines per model and plays such a list back as
 * calls on an IsoCanvas. Parsing happens once, on construction; Draw then walks a model's lines in
 * order, keeps the current plane, and passes shapes through DrawRepeated to DrawShape, which
 * returns to Draw when a model contains another. They share `canvas.shift`: copies, repeats and
 * nested models each add their offset to it. Colour names are resolved only while drawing.
 */
#include "tools/pack/trailer/IsoModels.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/Files.h"
#include "tools/pack/PackStep.h"

namespace pack {
namespace {

// Only for a box without "r"; a rect or a seam without it has sharp corners.
constexpr float kUsualRadius = 0.16f;
constexpr float kSeamWidth = 0.07f;
// Forms that lie in the current plane, so that DrawRepeated ignores the part of a step that would
// leave it.
constexpr std::array<std::string_view, 6> kFlatForms{"rect", "seam", "disc", "poly", "line", "stamp"};

int AxisOf(const std::string& letter) {
    // An empty text and "xy" are both found at 0, so the length has to be checked as well.
    const size_t axis = std::string_view("xyz").find(letter);
    if (letter.size() != 1 || axis == std::string_view::npos) throw std::runtime_error(letter + " is no axis");
    return static_cast<int>(axis);
}

// The offsets of an option "count,dx,dy,dz".
std::vector<Vec3> Steps(const Options& options, const std::string& name) {
    // One zero offset, so that a shape without the option is still drawn once.
    if (!options.contains(name)) return {Vec3(0)};
    const std::vector<float> values = options.Numbers(name);
    std::vector<Vec3> steps;
    // "3,2,0,0" gives the x offsets 0, 2 and 4; a count of 0 gives none and the shape isn't drawn.
    // With too few numbers `at` throws, which Draw reports.
    for (int index = 0; index < RoundToInt(values.at(0)); ++index) {
        steps.push_back(Vec3(values.at(1), values.at(2), values.at(3)) * static_cast<float>(index));
    }
    return steps;
}

}  // namespace

Outline IsoModels::Line::Points(size_t first) const {
    Outline points;
    // An odd number of values left makes Pair throw std::out_of_range instead of dropping the last
    // one.
    for (size_t index = first; index < values.size(); index += 2) points.push_back(Pair(index));
    return points;
}

IsoModels::IsoModels(const std::filesystem::path& content) : folder(content / "trailer"), palette(content) {
    for (const std::filesystem::path& file : FilesBelow(folder, ".iso")) Read(file);
}

void IsoModels::Read(const std::filesystem::path& file) {
    const std::string text = Files::ReadText(file).value_or("");
    std::vector<Line>* model = nullptr;
    int number = 0;
    for (const std::string_view row : Split(text, '\n')) {
        ++number;
        // Only a "#" followed by a blank starts a comment, so a colour such as "#5A3D31" survives.
        const std::vector<std::string_view> words = Words(row.substr(0, row.find("# ")));
        if (words.empty()) continue;
        if (words[0] == "color" && words.size() == 3) {
            // Belongs to all models, whichever file it stands in, and may come before the first
            // model; a later row of the same name wins.
            colors[std::string(words[1])] = words[2];
            continue;
        }
        if (words[0] == "model" && words.size() == 2) {
            // A name that has been seen before goes on with its list instead of replacing it.
            model = &models[std::string(words[1])];
            continue;
        }
        if (!model) throw ContentError(file, fmt::format("line {} belongs to no model", number));

        Line& line = model->emplace_back(Line{file, number, std::string(words[0])});
        // Kinds of words may be mixed freely, only the numbers' own order counts. "box 0 0 0 2 1 1
        // red r=0.2" gives six values, the subject "red" and the option r. Of several subjects the
        // last one stays. A flag needs its sign, as in "knit=", or it would become the subject.
        for (const std::string_view word : std::span(words).subspan(1)) {
            if (const auto value = ParseNumber<float>(word)) {
                line.values.push_back(*value);
            } else if (const size_t sign = word.find('='); sign != std::string_view::npos) {
                std::string& option = line.options[std::string(word.substr(0, sign))] = word.substr(sign + 1);
                // Commas keep a list together as one word until here; from now on blanks part its
                // numbers.
                std::ranges::replace(option, ',', ' ');
            } else {
                line.subject = word;
            }
        }
    }
}

// `plane` is a copy: an "on" line holds until the end of this call, and a nested model can't
// change the plane of the one that uses it.
void IsoModels::Draw(const std::string& name, IsoCanvas& canvas, IsoCanvas::Plane plane,
                     const std::vector<Vec3>& copies) const {
    if (!models.contains(name)) throw ContentError(folder, "has no model " + name);
    const Vec3 origin = canvas.shift;
    for (const Line& line : models.at(name)) {
        try {
            if (line.form == "on") {
                // "on z 1.5" gives axis 2 at level 1.5.
                plane = {AxisOf(line.subject), line.values.at(0)};
                continue;
            }
            for (const Vec3 copy : copies) {
                canvas.shift = origin + copy;
                DrawRepeated(line, canvas, plane);
            }
        } catch (const std::out_of_range&) {
            // Comes from `at` on a line's values. It is a std::logic_error, so the handler below
            // would not catch it.
            throw ContentError(line.file, fmt::format("line {} lacks a number", line.number));
        } catch (const std::runtime_error& error) {
            throw ContentError(line.file, fmt::format("line {}: {}", line.number, error.what()));
        }
    }
    canvas.shift = origin;
}

void IsoModels::DrawRepeated(const Line& line, IsoCanvas& canvas, const IsoCanvas::Plane& plane) const {
    const std::vector<std::string_view> subjects = Split(line.subject, '/');
    const Vec3 origin = canvas.shift;
    Vec3 freedom(1);
    // On the floor a step of (1, 0, 0.5) moves a flat shape by (1, 0, 0), but a box by all of it.
    if (std::ranges::count(kFlatForms, line.form) > 0) freedom[plane.axis] = 0;
    size_t row = 0;
    for (const Vec3 rowStep : Steps(line.options, "rows")) {
        // Each row starts one subject later: "red/blue" with three steps gives red, blue, red and
        // then blue, red, blue, a chequered pattern.
        size_t turn = row++;
        for (const Vec3 step : Steps(line.options, "row")) {
            // Set afresh from `origin`, not added to, because a "use" leaves the shift moved.
            canvas.shift = origin + (rowStep + step) * freedom;
            DrawShape(line, std::string(subjects[turn++ % subjects.size()]), canvas, plane);
        }
    }
}

void IsoModels::DrawShape(const Line& line, const std::string& subject, IsoCanvas& canvas,
                          const IsoCanvas::Plane& plane) const {
    const std::string& form = line.form;
    const Options& options = line.options;
    // These three come before ColorOf, which would throw for a subject that is a glyph or a model.
    if (form == "glyph") return canvas.Glyph(line.Triple(0), line.values.at(3), subject);
    if (form == "stamp") return canvas.Stamp(plane, line.Pair(0), line.values.at(2), subject);
    if (form == "use") {
        // The nested Draw takes this shift as its origin and needs no copies of its own, as the
        // outer copy is already in it.
        canvas.shift += line.Triple(0);
        return Draw(subject, canvas, plane);
    }

    const IsoCanvas::Finish finish{ColorOf(subject).WithAlpha(options.Number("alpha", 1)), options.contains("knit")};
    const float taper = options.Number("taper", 1);
    const auto rectangle = [&] {
        // Position and size: "1 1 2 3" spans (1, 1) to (3, 4).
        return IsoCanvas::RoundedRect({line.Pair(0), line.Pair(0) + line.Pair(2)}, options.Number("r", 0));
    };
    if (form == "box") {
        const int axis = options.contains("axis") ? AxisOf(options.at("axis")) : 2;
        canvas.Prism(line.Triple(0), line.Triple(3), axis, options.Number("r", kUsualRadius), taper, finish);
    } else if (form == "cyl") {
        const float radius = line.values.at(3);
        // An upright prism on a square that is rounded by half its side, hence a circle. Centre
        // (2, 2, 0) and radius 0.5 give the corner (1.5, 1.5, 0) and a base of 1 by 1.
        canvas.Prism(line.Triple(0) - Vec3(radius, radius, 0), {2 * radius, 2 * radius, line.values.at(4)}, 2, radius,
                     taper, finish);
    } else if (form == "ball") {
        canvas.Ball(line.Triple(0), Vec2(1, options.Number("tall", 1)) * line.values.at(3), finish);
    } else if (form == "rod") {
        canvas.Rod(line.Triple(0), line.Triple(3), line.values.at(6), finish.color);
    } else if (form == "rect") {
        canvas.Fill(plane, rectangle(), finish);
    } else if (form == "disc") {
        const float radius = line.values.at(2);
        canvas.Fill(plane, IsoCanvas::RoundedRect(Rect::Around(line.Pair(0), Vec2(2 * radius)), radius), finish);
    } else if (form == "poly") {
        canvas.Fill(plane, line.Points(0), finish);
    } else if (form == "line") {
        // The first value is the width, so the points start at 1.
        canvas.Stroke(plane, line.Points(1), line.values.at(0), finish.color, options.contains("dash"));
    } else if (form == "seam") {
        Outline loop = rectangle();
        // Repeats the first point so that the stitches also run along the last side.
        loop.push_back(loop.front());
        canvas.Stroke(plane, loop, kSeamWidth, finish.color, true);
    } else {
        throw std::runtime_error(form + " is no shape");
    }
}

Color IsoModels::ColorOf(const std::string& text) const {
    const std::string name = text.substr(0, text.find('.'));
    // Only the part before the first dot is replaced: with "paint" set to "#AABBCC", "paint.x" is
    // looked up as "#AABBCC.x". The result isn't replaced again.
    const auto color = palette.Find(colors.contains(name) ? colors.at(name) + text.substr(name.size()) : text);
    if (!color) throw std::runtime_error(text + " is no colour");
    return *color;
}

}  // namespace pack
