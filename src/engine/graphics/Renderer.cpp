#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/graphics/Painter.h"
#include "engine/graphics/TreePainter.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/gpu/OffscreenContext.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextAtlas.h"

namespace {

constexpr Color kBesideTheCanvas = Color::Rgb(0x2B1E19);

struct Device {
    Device() {
        if (OffscreenContext::IsNeeded()) offscreen.emplace();
        gpu.emplace();
    }

    std::optional<OffscreenContext> offscreen;
    std::optional<Gpu> gpu;
};

// Freed by Shutdown alone: by the time static objects are destroyed, the graphics driver may be gone.
Device* device = nullptr;
DrawList shown;
DrawList next;
Vec2i canvasPixels(Screen::kCanvasSize);
float pixelsPerPoint = 1;
Renderer::Surround surround{.ground = kBesideTheCanvas};
bool pictureWanted = false;
std::optional<Lifetime> screenLeft;    // whose pictures go once a frame without it is drawn
std::vector<TexturePtr> picturesLeft;  // its own
double offscreenSeconds = 0;
std::optional<Bitmap> pictureTaken;

Gpu& GetGpu() {
    if (!device) device = new Device;
    return *device->gpu;
}

Affine Mapping(const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return Affine::From(to.min - from.min * scale, 0, scale);
}

// Tiles the strips beside the canvas, which the canvas's own tiles would continue.
void PaintSurround(Painter& painter, const Affine& toPixels, Vec2i windowPixels) {
    if (!surround.tile) return;
    const Affine toCanvas = toPixels.Inverse();
    const Vec2 a = toCanvas(Vec2(0));
    const Vec2 b = toCanvas(Vec2(windowPixels));
    const Rect window{glm::min(a, b), glm::max(a, b)};
    const Rect canvas = Screen::Canvas();
    const Vec2 tile = surround.tile.Size();
    // Tiles are laid from a strip's top left corner, which goes on the canvas's grid of tiles so that the rows run on
    // across the canvas's edge.
    const auto strip = [&](Rect rect) {
        if (rect.Empty()) return;
        rect.min.x = canvas.min.x + std::floor((rect.min.x - canvas.min.x) / tile.x) * tile.x;
        rect.max.y = canvas.max.y + std::ceil((rect.max.y - canvas.max.y) / tile.y) * tile.y;
        painter.DrawTiled(surround.tile, rect, surround.tint, tile);
    };
    strip({window.min, {canvas.min.x, window.max.y}});
    strip({{canvas.max.x, window.min.y}, window.max});
    strip({{canvas.min.x, window.min.y}, {canvas.max.x, canvas.min.y}});
    strip({{canvas.min.x, canvas.max.y}, {canvas.max.x, window.max.y}});
}

void BuildFrame(DrawList& list, Node& root, Vec2i windowPixels) {
    list.Reset(windowPixels, surround.ground);
    const Affine toPixels = Mapping(Screen::Canvas(), Renderer::CanvasArea(windowPixels));
    Painter painter(list, toPixels, false);
    PaintSurround(painter, toPixels, windowPixels);
    painter.ClipTo(Screen::Canvas());
    painter.SetCanvas(painter.state.clip);
    PaintTree(root, painter);
    TextAtlas::Finish();
    for (DrawList::Batch& batch : list.batches) batch.textureVersion = batch.texture->Version();
}

// Both batches draw the same kind of triangles the same way, so that their pictures differ only where their triangles
// do.
bool SameKind(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture == b.texture && a.textureVersion == b.textureVersion && a.material == b.material &&
           a.clip == b.clip && a.stencil == b.stencil && a.indexCount == b.indexCount;
}

Rect TriangleBounds(const DrawList& list, size_t first) {
    const Vec2 a = list.vertices[list.indices[first]].position;
    const Vec2 b = list.vertices[list.indices[first + 1]].position;
    const Vec2 c = list.vertices[list.indices[first + 2]].position;
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

float AreaOf(const Rect& rect) {
    return rect.Width() * rect.Height();
}

// Adds an area to others that it doesn't overlap, taking in those that it does.
void TakeIn(std::vector<Rect>& areas, Rect area) {
    for (auto other = areas.begin(); other != areas.end();) {
        if (!other->Overlaps(area)) {
            ++other;
            continue;
        }
        area = area.Union(*other);
        areas.erase(other);
        other = areas.begin();
    }
    areas.push_back(area);
}

// Adds the parts of an area that the others leave uncovered, so that no pixel is drawn twice and none that is not
// changed is drawn at all: two overlapping areas become three or four that meet, not one box around both, which drew
// the space beside them too. Each area is drawn and shown apart, at the cost of a pass over the batches that reach into
// it, so past a few the two that add least to what is drawn become one. Each pass also makes the software renderer hold
// more of its own memory while it draws (16 areas held 7 MiB more than 4 as the world map first came), but 4 drew the
// still map's changes in boxes twice as large, and it cost more than its aim allows.
void AddArea(std::vector<Rect>& areas, const Rect& area) {
    constexpr size_t kMostAreas = 16;
    std::vector<Rect> left{area};
    for (const Rect& other : areas) {
        std::vector<Rect> around;
        for (const Rect& part : left) ForEachPartAround(part, other, [&](const Rect& rest) { around.push_back(rest); });
        left = std::move(around);
        if (left.empty()) return;
    }
    areas.insert(areas.end(), left.begin(), left.end());
    while (areas.size() > kMostAreas) {
        std::pair<size_t, size_t> closest{0, 1};
        float leastAdded = std::numeric_limits<float>::max();
        for (size_t a = 0; a < areas.size(); ++a) {
            for (size_t b = a + 1; b < areas.size(); ++b) {
                const float added = AreaOf(areas[a].Union(areas[b])) - AreaOf(areas[a]) - AreaOf(areas[b]);
                if (added < leastAdded) std::tie(leastAdded, closest) = std::tuple(added, std::pair(a, b));
            }
        }
        const Rect both = areas[closest.first].Union(areas[closest.second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(closest.second));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(closest.first));
        TakeIn(areas, both);
    }
}

// The areas of pixels in which the picture of one list may differ from that of the other: where a batch draws other
// triangles, or draws them otherwise. Each pixel is drawn by the batches that touch it alone, so the rest stays as it
// was.
std::vector<Rect> Changed(const DrawList& now, const DrawList& before) {
    const Rect whole{Vec2(0), Vec2(now.size)};
    if (now.size != before.size || now.background != before.background || now.stencils != before.stencils ||
        now.batches.size() != before.batches.size()) {
        return {whole};
    }
    // Past the share that the window is drawn whole for, the rest need not be found.
    const float most = Gpu::kMostPartsShare * AreaOf(whole);
    std::vector<Rect> changed;
    float changedArea = 0;
    const auto add = [&](const Rect& pixels) {
        const Rect inside = pixels.Intersection(whole);
        if (inside.Empty()) return;
        AddArea(changed, inside);
        changedArea = 0;
        for (const Rect& area : changed) changedArea += AreaOf(area);
    };
    size_t firstNow = 0;
    size_t firstBefore = 0;
    for (size_t batch = 0; batch < now.batches.size(); ++batch) {
        if (changedArea > most) return {whole};
        const DrawList::Batch& a = now.batches[batch];
        const DrawList::Batch& b = before.batches[batch];
        const Rect touched = a.Touched().Union(b.Touched());
        if (!SameKind(a, b)) {
            add(touched);
        } else {
            const auto same = [&](uint32_t corner) {
                return now.vertices[now.indices[firstNow + corner]] ==
                       before.vertices[before.indices[firstBefore + corner]];
            };
            for (uint32_t corner = 0; corner + 3 <= a.indexCount; corner += 3) {
                if (same(corner) && same(corner + 1) && same(corner + 2)) continue;
                if (changedArea > most) return {whole};
                const Rect both =
                    TriangleBounds(now, firstNow + corner).Union(TriangleBounds(before, firstBefore + corner));
                add(Rect{glm::floor(both.min), glm::ceil(both.max)}.Intersection(touched));
            }
        }
        firstNow += a.indexCount;
        firstBefore += b.indexCount;
    }
    return changed;
}

}  // namespace

bool Renderer::DrawFrame(Node& root, Vec2i windowPixels, std::vector<Rect>* parts) {
    const Rect area = CanvasArea(windowPixels);
    if (area.Empty()) return false;
    canvasPixels = area.Size();
    BuildFrame(next, root, windowPixels);
    if (next == shown && !pictureWanted) return false;
    std::vector<Rect> changed = Changed(next, shown);
    std::swap(next, shown);
    const bool inParts = GetGpu().Draw(shown, changed, parts != nullptr);
    if (screenLeft && !screenLeft->Alive()) {
        GetGpu().LetGoOfUndrawn(picturesLeft);
        screenLeft.reset();
        picturesLeft.clear();
    }
    if (parts) {
        parts->clear();
        if (inParts) *parts = std::move(changed);
    }
    if (std::exchange(pictureWanted, false)) pictureTaken = GetGpu().ReadWindow(area);
    return true;
}

void Renderer::SetSurround(Surround given) {
    surround = std::move(given);
    Invalidate();
}

void Renderer::ClearSurround() {
    SetSurround({.ground = kBesideTheCanvas});
}

void Renderer::Invalidate() {
    shown = {};
}

Rect Renderer::CanvasArea(Vec2i windowPixels) {
    const Vec2 room = Vec2(windowPixels) / Screen::kCanvasSize;
    const Vec2 size = glm::round(Screen::kCanvasSize * std::min(room.x, room.y));
    const Vec2 corner = glm::floor((Vec2(windowPixels) - size) / 2.f);
    return {corner, corner + size};
}

float Renderer::PixelsPerUnit() {
    return static_cast<float>(canvasPixels.y) / Screen::kCanvasSize.y;
}

void Renderer::SetPixelsPerPoint(float pixels) {
    pixelsPerPoint = std::max(pixels, 1.f);
}

float Renderer::PixelsPerPoint() {
    return pixelsPerPoint;
}

Bitmap Renderer::CaptureScreen() {
    return CaptureScreen(canvasPixels);
}

Bitmap Renderer::CaptureScreen(Vec2i pixels) {
    return CaptureNode(Scenes::Root(), pixels, kBesideTheCanvas);
}

Bitmap Renderer::CaptureNode(Node& node, Vec2i pixels, Color background) {
    return Capture(node.LocalRect(), pixels, background, [&](Painter& painter) { PaintTree(node, painter); });
}

Bitmap Renderer::Capture(const Rect& view, Vec2i pixels, Color background, const std::function<void(Painter&)>& paint) {
    if (view.Empty() || pixels.x <= 0 || pixels.y <= 0) return Bitmap(pixels.x, pixels.y, Color32::From(background));
    DrawList list;
    list.Reset(pixels, background);
    Painter painter(list, Mapping(view, {Vec2(0), Vec2(pixels)}), true);
    paint(painter);
    TextAtlas::Finish();
    const auto start = std::chrono::steady_clock::now();
    Bitmap picture = GetGpu().DrawOffscreen(list);
    offscreenSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return picture;
}

void Renderer::WantPicture() {
    pictureWanted = true;
    pictureTaken.reset();
}

bool Renderer::PictureWanted() {
    return pictureWanted;
}

Bitmap Renderer::TakePicture() {
    pictureWanted = false;
    if (!pictureTaken) return CaptureScreen();
    Bitmap picture = std::move(*pictureTaken);
    pictureTaken.reset();
    return picture;
}

bool Renderer::Prepare(const TexturePtr& texture, bool drawnSmall) {
    return GetGpu().Prepare(texture, drawnSmall);
}

bool Renderer::PrepareToShow(const TexturePtr& texture, bool drawnSmall) {
    const bool windowed = device ? !device->offscreen : !OffscreenContext::IsNeeded();
    return !windowed || GetGpu().Prepare(texture, drawnSmall);
}

void Renderer::LetGoOfPicturesLeftBehind(std::vector<TexturePtr> own) {
    screenLeft = Object::LifetimeOf(&Scenes::Active());
    picturesLeft = std::move(own);
}

Renderer::FrameCost Renderer::Measure(Node& root) {
    BuildFrame(next, root, canvasPixels);
    return {static_cast<int>(next.batches.size()), static_cast<int>(next.indices.size() / 3)};
}

double Renderer::OffscreenSeconds() {
    return offscreenSeconds;
}

void Renderer::Shutdown() {
    delete std::exchange(device, nullptr);
    shown = {};
    next = {};
}
