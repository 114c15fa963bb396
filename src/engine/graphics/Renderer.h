// Turns the scene tree into pixels. Nothing touches OpenGL until one of these needs it; a capture without a window
// opens an offscreen context.
#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

class Node;
class Painter;

class Renderer {
public:
    struct FrameCost {
        int drawCalls = 0;
        int triangles = 0;
    };

    // Draws the canvas, as large as it fits, into the window whose OpenGL ES 3 context is current. Returns false, with
    // nothing drawn and nothing to swap, when the picture would be the one drawn last. A window that shows parts of its
    // back buffer, and has not swapped it since the last frame, passes `parts`: where they are given, only those parts
    // were drawn, and it must show them alone; where they are left empty, it shows the whole.
    static bool DrawFrame(Node& root, Vec2i windowPixels, std::vector<Rect>* parts = nullptr);
    // What a window shows beside the canvas where its shape is not the canvas's: a colour, and a sprite tiled over it
    // at the canvas's scale, if one is given.
    struct Surround {
        Color ground;
        Sprite tile;
        Color tint = Color::White();
    };
    static void SetSurround(Surround surround);
    static void ClearSurround();                 // the plain ground again, as before the first SetSurround
    static void Invalidate();                    // the window has lost its picture
    static Rect CanvasArea(Vec2i windowPixels);  // where in the window the canvas lies
    static float PixelsPerUnit();                // of the canvas, as the window last showed it
    // The least change of the picture that the eye tells from none: a pixel of the window, or as many as the desktop's
    // scale makes one point where it shows everything larger (2 at twice the size). The window gives it; 1 elsewhere.
    static void SetPixelsPerPoint(float pixels);
    static float PixelsPerPoint();

    // The whole screen: at the size at which the window shows it, or at the given one.
    static Bitmap CaptureScreen();
    static Bitmap CaptureScreen(Vec2i pixels);
    // A node's subtree alone, with its rectangle filling the picture.
    static Bitmap CaptureNode(Node& node, Vec2i pixels, Color background = Color::Clear());
    // Whatever `paint` draws, with `view` filling the picture.
    static Bitmap Capture(const Rect& view, Vec2i pixels, Color background, const std::function<void(Painter&)>& paint);

    // The screen as the window draws it next, read back before it is shown, so that it is not drawn twice. Ask for it
    // before the window's turn, and take it after: what no window drew, as where there is none or it drew nothing,
    // is drawn off the screen then, as CaptureScreen does.
    static void WantPicture();
    static bool PictureWanted();  // for a window that draws only some frames
    static Bitmap TakePicture();

    // Readies a texture for a draw in a later frame, a step a call: fetches its pixels on a worker, and then uploads
    // them, with its smaller levels unless it is drawn at its own size or larger. True once it can be drawn without
    // either, so that a frame that does much else can wait for that.
    static bool Prepare(const TexturePtr& texture, bool drawnSmall = true);
    // The same for what a window is about to show. Where no window draws, nothing is readied and it is true at once.
    static bool PrepareToShow(const TexturePtr& texture, bool drawnSmall);

    // Once the first frame without the active scene is drawn, the next screen's, lets go of the pictures given, the
    // leaving screen's own, unless that frame draws them too. For a screen that is seldom seen again, such as the
    // title: the others keep their pictures while the renderer has room, so that coming back to them is quick.
    static void LetGoOfPicturesLeftBehind(std::vector<TexturePtr> own);

    // Builds the frame without drawing it.
    static FrameCost Measure(Node& root);
    // How long captures have waited for the graphics driver to draw them, since the start. What measures a frame's
    // own work leaves that out, as it leaves out the drawing of the window.
    static double OffscreenSeconds();

    // Frees what lives in the context. Call it before destroying a window's context.
    static void Shutdown();
};
