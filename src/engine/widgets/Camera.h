// Shows a world, a node that is a space of its own, within its own node's rectangle. The world is drawn directly, so
// it stays sharp when the camera's node is scaled or flipped, and the camera's colour tints all of it. Sort orders
// count only within the world.
//
// Attributes: world (the name of a node below this one, by default its first child), orthographicSize, lookAt,
// background, color.
#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"
#include "engine/widgets/Graphic.h"

class Camera : public Graphic {
public:
    Vec2 position{0};                // the point of the world at the middle of the view
    float orthographicSize = 5.12f;  // half the height of the view, in units of the world
    Color background = Color::Clear();

    Node* World() const { return world; }
    void SetWorld(Node* newWorld);  // makes the node a space

    float Aspect() const;
    Rect View() const;  // the part of the world that is shown

    // The viewport runs from 0 to 1 across the camera's rectangle.
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 fraction) const { return View().At(fraction); }
    Vec2 WorldToCanvas(Vec2 point) const { return (node->ToWorld() * WorldToLocal())(point); }
    Vec2 CanvasToWorld(Vec2 point) const { return (node->ToWorld() * WorldToLocal()).Inverse()(point); }

    // The world around `position`, as high as the view and as wide as the picture's shape makes it, or any part of it.
    Bitmap Capture(Vec2i pixels) const;
    Bitmap Capture(Vec2i pixels, const Rect& view) const;

    void Paint(Painter& painter) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

private:
    Rect ViewOfShape(float aspect) const;
    Affine WorldToLocal() const;

    Ref<Node> world;
    std::string worldName;
};
