#pragma once
// The page on which the player draws a picture and makes a stage of it. It keeps the canvas, in memory and on the
// device, and joins the view, the tools, the colours and the stage maker.

#include <future>

#include "ui/AddContent.h"
#include "userstage/editor/CanvasFile.h"
#include "userstage/editor/PixelCanvas.h"

class CanvasView;
class ColorPanel;
class Label;
class StageMaker;
class ToolBar;
class UIOutTouchChecker;

class AC_Editor : public AddContent {
public:
    enum class CanvasState { DrawCanvas, MakeStage };

    AC_Editor();

    const Bitmap& Cells() const { return canvas.Cells(); }

    // From the stage maker back to the drawing; from there, out of the page.
    void CloseCanvas();
    // Closes the page and opens the shop at the artist package.
    void LeaveForShop();
    // Opens the shop at the artist package; the page waits behind it, as it was, until the player comes back.
    void VisitShop();
    void UISetShow(bool value) { node->visible = value; }

    bool Close() override;
    using AddContent::Close;

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void BindMenu();
    void BindDrawing();
    void BindStartPopups();

    void SetCanvasTool() { ShowView(CanvasState::DrawCanvas); }
    void SetStageMakeTool();
    void ShowView(CanvasState state);
    void ShowBanner();

    void OfferStart();
    void OpenPhotoMaker();
    void NewCanvas(int sizeIndex, bool viewSizeAD);
    void PhotoLoad(Bitmap photoColors);
    void InitCanvas(CanvasFile::Content content);
    static void RestartCanvas();

    void PushStack();
    void Paint(Vec2i from, Vec2i to);
    void UseToolOn(Vec2i cell);

    std::shared_future<bool> SaveCanvas();
    bool LoadCanvas();
    void RemoveCanvas();

    void TempPlay();
    void OfferNextPicture();

    Child<Node> topUIArea{this, "topUIArea"};
    Child<Label> titleText{this, "titleText"};
    Child<Button> exitBtn{this, "exitBtn"};
    Child<Node> drawMenu{this, "drawMenu"};
    Child<Button> newCreateBtn{this, "newCreateBtn"};
    Child<Button> saveAndMakeBtn{this, "saveAndMakeBtn"};
    Child<UIOutTouchChecker> saveAndMakeSelecter;
    Child<Button> saveBtn{this, "saveBtn"};
    Child<Button> completeBtn{this, "completeBtn"};
    Child<Node> drawPanel{this, "drawPanel"};
    Child<Button> undoBtn{this, "undoBtn"};
    Child<CanvasView> view;
    Child<ToolBar> tools;
    Child<ColorPanel> colors;
    Child<StageMaker> makePanel;

    CanvasFile file;
    PixelCanvas canvas;
    CanvasState canvasState = CanvasState::DrawCanvas;
    bool canSave = false;  // there is a canvas
    bool isPhoto = false;
    bool isViewSizeAd = false;
    int stackPushCount = 0;
    float adBannerSize = 0;
};
