/*
 * Draws a tree of nodes as seen through a view centred on `position`. The view's height comes from
 * orthographicSize and its width from the node's shape; WorldToLocal places that view on the
 * node's rectangle, for drawing and for converting points.
 */
#include "engine/widgets/Camera.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TreePainter.h"

REGISTER_COMPONENT(Camera);

void Camera::Configure(Attributes& attributes) {
    Graphic::Configure(attributes);
    attributes.Read("world", worldName);
    attributes.Read("orthographicSize", orthographicSize);
    attributes.Read("lookAt", position);
    attributes.Read("background", background);
}

void Camera::OnLoad() {
    // Without a name, having no child is no error and leaves the camera without a world; a name
    // that isn't found is one.
    if (worldName.empty()) {
        if (node->ChildCount() > 0) SetWorld(node->ChildAt(0));
        return;
    }
    SetWorld(node->Find(worldName));
    if (!world) throw std::runtime_error("The camera has no world named " + worldName);
}

void Camera::SetWorld(Node* newWorld) {
    world = newWorld;
    if (world) world->isSpace = true;
}

float Camera::Aspect() const {
    return node->Size().y > 0 ? node->Size().x / node->Size().y : 1;
}

Rect Camera::View() const {
    return ViewOfShape(Aspect());
}

Rect Camera::ViewOfShape(float aspect) const {
    // An orthographicSize of 5 and an aspect of 2 give a view 20 wide and 10 high.
    return Rect::Around(position, Vec2(aspect, 1) * (2 * orthographicSize));
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return (point - View().min) / View().Size();
}

Affine Camera::WorldToLocal() const {
    // A node 1000 high with an orthographicSize of 5 shows each unit of the world 100 long.
    const float scale = node->Size().y / (2 * orthographicSize);
    return Affine::From(node->LocalRect().Center() - position * scale, 0, Vec2(scale));
}

Bitmap Camera::Capture(Vec2i pixels) const {
    return Capture(pixels, ViewOfShape(static_cast<float>(pixels.x) / pixels.y));
}

Bitmap Camera::Capture(Vec2i pixels, const Rect& view) const {
    return Renderer::Capture(view, pixels, background, [&](Painter& painter) {
        if (world) PaintTree(*world, painter);
    });
}

void Camera::Paint(Painter& painter) {
    painter.state.tint = painter.state.tint * color;
    painter.FillRect(node->LocalRect(), background);
    painter.ClipTo(node->LocalRect());
    // The background is already drawn, so it shows even without a world. A size of 0 would divide
    // by zero in WorldToLocal.
    if (!world || !world->ActiveSelf() || !world->visible || orthographicSize <= 0) return;
    painter.state.transform = painter.state.transform * WorldToLocal();
    PaintTree(*world, painter);
}
