/*
 * Paints the board in separate passes that BoardLayer puts in order. Each pass reads the model
 * afresh and changes nothing in it, so nothing is carried over between frames except the loaded
 * glyphs. Cells are visited by the range of indices in view, while paths, guides and points are
 * walked through the model's lists. Yarn, solutions and hints share PaintCord, which lays a
 * narrower line over a darker or grey one.
 */
#include "board/view/BoardPainter.h"

#include <array>

#include "board/view/PathOutline.h"
#include "board/view/Wool.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"

namespace {

constexpr float kCell = BoardModel::pixelSizeWorld;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The running stitch on a path goes from blue at the line's first cell to yellow at its last.
constexpr Color kFirstEndColor{0.58f, 0.894f, 0.996f, 1};
constexpr Color kLastEndColor{0.949f, 0.996f, 0.58f, 1};
constexpr float kYarnWidth = 0.15f;
constexpr float kThreadWidth = 0.1f;
constexpr float kEdgeWidth = 0.03f;
constexpr float kOutlineWidth = 0.03f;
constexpr float kStitchWidth = 0.032f;
constexpr float kStitchLength = 0.045f;
constexpr float kStitchGap = 0.062f;
constexpr float kEdgeShade = 0.35f;

// In cells. The digits are set closer than their sprites are wide.
constexpr float kPointSize = 0.96f;
// One digit takes 0.66 of a cell, two take 0.56, and three or more 0.42.
constexpr std::array kDigitHeights{0.66f, 0.56f, 0.42f};  // by the number of digits
constexpr float kDigitAdvance = 0.58f;                    // of the height
constexpr float kPaleLuminance = 0.64f;
constexpr float kMarkSize = 1.15f;
constexpr float kMarkSwell = 0.12f;
constexpr float kMarkPace = 7;

Color Darker(Color color) {
    return Lerp(color, Color::Black(), kEdgeShade);
}

bool IsPale(Color color) {
    // A weighted brightness, in which green counts most: pure yellow gives 0.89 and is pale, pure
    // green gives 0.59 and is not.
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > kPaleLuminance;
}

const Sprite& Glyph(char character) {
    // Filled on the first call and shared by all later ones.
    static const auto glyphs = [] {
        std::array<Sprite, 11> sprites;
        for (int digit = 0; digit < 10; ++digit) sprites[digit] = Sprite::Get(fmt::format("board/digit_{}", digit));
        sprites.back() = Sprite::Get("board/question");
        return sprites;
    }();
    // Takes only a digit or '?', since anything else would index outside the array; PaintNumber
    // keeps to this by turning negative numbers into '?'.
    return character == '?' ? glyphs.back() : glyphs[character - '0'];
}

}  // namespace

Rect BoardPainter::View() const {
    // The clip is in the painter's target space, so it is taken back through the inverse of the
    // current transform.
    return painter.state.transform.Inverse().Bounds(painter.state.clip);
}

template <class Visit>
void BoardPainter::ForEachCellInView(Visit visit) const {
    const Rect view = View();
    if (view.Empty()) return;
    const Vec2 corner = model.LBLeftBottomPos();
    // Floored before the conversion to int, because cells left of or below the picture have
    // negative indices: -0.5 must become -1, where a plain cast would give 0.
    const Vec2i first(glm::floor((view.min - corner) / kCell));
    const Vec2i last(glm::floor((view.max - corner) / kCell));
    // The last index is included, so a cell that is only partly in view is visited too.
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // Both corners come from the same formula, so the far edge of one cell is the near
            // edge of the next.
            visit(Vec2i(x, y), Rect{corner + Vec2(x, y) * kCell, corner + Vec2(x + 1, y + 1) * kCell});
        }
    }
}

Rect BoardPainter::CellRect(Coordinate cell, float share) const {
    return Rect::Around(model.CoordinateToPosition(cell), Vec2(kCell * share));
}

std::vector<Vec2> BoardPainter::Centers(const Cells& cells) const {
    std::vector<Vec2> points;
    for (const Coordinate cell : cells) points.push_back(model.CoordinateToPosition(cell));
    return points;
}

void BoardPainter::PaintCells() {
    const auto lookAt = [this](Vec2i cell) {
        const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < model.Width() && cell.y < model.Height();
        // The view may reach past the picture, where model.Look has no cell to give; there the
        // backdrop supplies the colour of the row.
        CellLook look = inside ? model.Look({cell.x, cell.y}) : CellLook{.color = model.backdrop.Row(cell.y)};
        if (look.kind == CellLook::Kind::Open) look.color = BoardModel::clearColor;
        // Comes last, so grey wins over the colour of an open cell as well.
        if (look.greyed) look.color = kGrey;
        return look;
    };
    // The cells tile the whole view: where each is opaque, what lies under the board is hidden, and left undrawn.
    const auto isOpaque = [](const char* name) { return Sprite::Get(name).GetOpacity() == Opacity::Whole; };
    bool opaque = isOpaque("board/knit") && isOpaque("board/pixel");
    // A single translucent cell in view is enough to rule out the cover.
    if (opaque) ForEachCellInView([&](Vec2i cell, const Rect&) { opaque = opaque && lookAt(cell).color.a >= 1; });
    if (opaque) painter.Cover(View(), Color::White());
    // One pass for each sprite and material, so the material is switched twice in all and not from
    // cell to cell.
    for (const bool knitted : {true, false}) {
        const Sprite sprite = Sprite::Get(knitted ? "board/knit" : "board/pixel");
        painter.state.material = knitted ? Material::Knit() : Material::Plain();
        ForEachCellInView([&](Vec2i cell, const Rect& rect) {
            const CellLook look = lookAt(cell);
            if ((look.kind == CellLook::Kind::Knit) == knitted) painter.DrawSprite(sprite, rect, Wool(look.color));
        });
    }
}

void BoardPainter::PaintPaths() {
    for (const LineNode* line : model.remainNodes) {
        // A line may have been drawn from either end. The stitch colours follow the line, not the
        // drawing, so they are swapped when draws starts at the other end.
        if (!line->draws.empty()) PaintYarn(line->draws, line->color, line->draws.front() == line->GetPoint(false));
    }
    for (const auto& path : model.drawInfos) {
        // Connected paths get no yarn here, though PaintGuides still outlines them.
        if (!path->isConnected) PaintYarn(path->draws, path->color, true);
    }
}

void BoardPainter::PaintYarn(const Cells& cells, Color color, bool fromFirstCell) {
    const Sprite pixel = Sprite::Get("board/pixel");
    const Color tint = Lerp(BoardModel::clearColor, color, BoardModel::kPathAlpha);
    for (const Coordinate cell : cells) painter.DrawSprite(pixel, CellRect(cell), tint);
    // A path of one cell shows only its tint, as a cord needs two points.
    if (cells.size() < 2) return;

    const std::vector<Vec2> points = Centers(cells);
    PaintCord(points, kYarnWidth, color, Darker(color));
    LineStyle stitch{kStitchWidth, kFirstEndColor, kLastEndColor, false, kStitchLength, kStitchGap};
    if (!fromFirstCell) std::swap(stitch.startColor, stitch.endColor);
    painter.DrawPolyline(points, stitch);
}

void BoardPainter::PaintCord(const std::vector<Vec2>& points, float width, Color color, Color edge) {
    painter.DrawPolyline(points, {width, edge, edge});
    // The upper line is narrower by kEdgeWidth: on yarn of 0.15 it is 0.12 wide, which leaves an
    // edge of 0.015 on either side.
    painter.DrawPolyline(points, {width - kEdgeWidth, color, color});
}

void BoardPainter::PaintSolutions() {
    for (const LineNode* line : model.remainNodes) {
        PaintCord(Centers(line->lineData), kYarnWidth, line->color, Darker(line->color));
    }
}

void BoardPainter::PaintGuides() {
    for (const auto& path : model.drawInfos) {
        // A pale yarn inside a white outline reads as an empty box, so a finished one is edged in its own shade.
        const Color edge = path->isConnected && IsPale(path->color) ? Darker(path->color) : Color::White();
        painter.DrawPolyline(PathOutline(model, path->draws),
                             {.width = kOutlineWidth, .startColor = edge, .endColor = edge, .loop = true});
    }
    for (const LineNode* line : model.lineNodes) {
        // Hints are drawn after the outlines, so they lie on top of them.
        if (line->hintShown) PaintCord(Centers(line->lineData), kThreadWidth, Color::White(), kGrey);
    }
}

void BoardPainter::PaintPoints(bool hideNumber) {
    const Sprite button = Sprite::Get("board/point");
    const Color ink = Templates::Palette("ink");
    const Color sun = Templates::Palette("sun");
    for (const LineNode* line : model.remainNodes) {
        for (const bool end : {false, true}) {
            const PixelNode& pixel = *model.Pixel(line->GetPoint(end));
            // Cells that hold no point any more are passed over before pointBlock is used.
            if (!pixel.IsPoint() || !painter.CanSee(CellRect(pixel.coor))) continue;

            const PointBlock& point = *pixel.pointBlock;
            const bool greyed = model.Look(pixel.coor).greyed;
            const Color color = greyed ? kGrey : point.color;
            // A connected end loses its button but keeps its number, in grey.
            if (!pixel.IsConnected()) painter.DrawSprite(button, CellRect(pixel.coor, kPointSize), color);

            // Dark ink on pale buttons; on others, white for the normal style and the sun colour
            // for the rest. The next two lines override this, and being connected has the last
            // word.
            Color numberColor = IsPale(color) ? ink : point.normalStyle ? Color::White() : sun;
            if (greyed) numberColor.a = 0.5f;
            if (pixel.IsConnected()) numberColor = kGrey;
            if (!hideNumber) PaintNumber(pixel.coor, point.number, numberColor);
        }
    }
}

void BoardPainter::PaintNumber(Coordinate cell, int number, Color color) {
    const std::string text = number < 0 ? "?" : std::to_string(number);
    // Longer texts keep the height for three digits; text is never empty, so the index stays in
    // range.
    const float height = kCell * kDigitHeights[std::min(text.size(), kDigitHeights.size()) - 1];
    const float advance = height * kDigitAdvance;
    // The middle of the first character, set left by half the span between the first and the last.
    // Two digits start half an advance left of the cell's middle, one digit starts right on it.
    Vec2 middle = model.CoordinateToPosition(cell) - Vec2(advance * (text.size() - 1) / 2, 0);
    for (const char character : text) {
        const Sprite& glyph = Glyph(character);
        // Scaled by height alone, so each glyph keeps its proportions.
        painter.DrawSprite(glyph, Rect::Around(middle, glyph.Size() * (height / glyph.Size().y)), color);
        middle.x += advance;
    }
}

void BoardPainter::PaintAutoDrawMarks() {
    const Sprite mark = Sprite::Get("board/halo");
    const Color sun = Templates::Palette("sun");
    // Swings between 1.03 and 1.27 cells; one size serves all marks, so they pulse together.
    const float size = kMarkSize + kMarkSwell * static_cast<float>(std::sin(Time::Now() * kMarkPace));
    for (const LineNode* line : model.remainNodes) {
        for (const bool end : {false, true}) painter.DrawSprite(mark, CellRect(line->GetPoint(end), size), sun);
    }
}
