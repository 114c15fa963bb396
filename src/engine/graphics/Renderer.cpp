#include "engine/graphics/Renderer.h"

#include <chrono>
#include <optional>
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
bool pictureWanted = false;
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

void BuildFrame(DrawList& list, Node& root, Vec2i windowPixels) {
    list.Reset(windowPixels, kBesideTheCanvas);
    Painter painter(list, Mapping(Screen::Canvas(), Renderer::CanvasArea(windowPixels)), false);
    painter.ClipTo(Screen::Canvas());
    PaintTree(root, painter);
    TextAtlas::Finish();
    for (DrawList::Batch& batch : list.batches) batch.textureVersion = batch.texture->Version();
}

}  // namespace

bool Renderer::DrawFrame(Node& root, Vec2i windowPixels) {
    const Rect area = CanvasArea(windowPixels);
    if (area.Empty()) return false;
    canvasPixels = area.Size();
    BuildFrame(next, root, windowPixels);
    if (next == shown && !pictureWanted) return false;
    std::swap(next, shown);
    GetGpu().Draw(shown);
    if (std::exchange(pictureWanted, false)) pictureTaken = GetGpu().ReadWindow(area);
    return true;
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

bool Renderer::Prepare(const TexturePtr& texture) {
    return GetGpu().Prepare(texture);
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
