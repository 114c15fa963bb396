/*
 * Runs the page on which a player draws a picture and turns it into a stage. It switches between
 * two views, drawing and stage setup, and passes input from the tools, colours and canvas view to
 * the pixel canvas. New, photo and stored pictures all enter through InitCanvas, which sets
 * canSave; RemoveCanvas clears it again. That flag means that there is a picture, and saving,
 * stage setup and the start popup all depend on it.
 */
#include "userstage/editor/AC_Editor.h"

#include "data/DataMgr.h"
#include "engine/Engine.h"
#include "engine/storage/DiskQueue.h"
#include "engine/time/Job.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/PlayerPrompts.h"
#include "state/UserInfo.h"
#include "ui/LobbyPage.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "userstage/StageTexts.h"
#include "userstage/editor/CanvasPalette.h"
#include "userstage/editor/CanvasView.h"
#include "userstage/editor/ColorPanel.h"
#include "userstage/editor/Pop_CanvasSelecter.h"
#include "userstage/editor/Pop_DrawStarter.h"
#include "userstage/editor/StageMaker.h"
#include "userstage/editor/ToolBar.h"
#include "userstage/photo/Pop_Maker.h"

REGISTER_COMPONENT(AC_Editor);

namespace {

constexpr int autoSaveCount = 12;  // strokes and fills

void ShowLobbyBars(bool shown) {
    Navigation::Current().ShowLobbyBars(shown);
}

}  // namespace

AC_Editor::AC_Editor()
    : saveAndMakeSelecter(this, "saveAndMakeSelecter"),
      view(this, "view"),
      tools(this, "tools"),
      colors(this, "drawPanel"),
      makePanel(this, "makePanel"),
      file(UserInfo::Uuid()) {}

void AC_Editor::OnLoad() {
    BindMenu();
    BindDrawing();
    colors->onBuyPackage.Add(this, &AC_Editor::LeaveForShop);
    makePanel->onTempPlay.Add(this, &AC_Editor::TempPlay);
    // Holds its own copy of the file, so that the stored picture is deleted even if the editor has
    // gone by the time the stage is registered. If the editor still exists, removing the canvas
    // clears canSave, which keeps a later save from writing the picture back.
    makePanel->onRegistered = [self = Ref(this), file = file] {
        file.Delete();
        if (!self) return;
        self->RemoveCanvas();
        self->OfferNextPicture();
    };
}

void AC_Editor::BindMenu() {
    exitBtn->onClick.Add(this, &AC_Editor::CloseCanvas);
    newCreateBtn->onClick.Add(this, [this] {
        colors->SetActivePalette(false);
        SystemUI::Confirm(DataMgr::GetString("_stage_make_msg"),
                          WhileAlive(this, [] { UIMgr::Instance->drawStater->Open(true); }));
    });
    saveAndMakeBtn->onClick.Add(this, [this] {
        colors->SetActivePalette(false);
        saveAndMakeSelecter->SetActive(true);
    });
    saveBtn->onClick.Add(this, [this] {
        // The toast waits for the result of the write. Without a canvas SaveCanvas returns a
        // finished false, which is reported as a failure.
        Routine::Run(this, DiskQueue::AfterWrite(SaveCanvas(), [](bool saved) {
                         StageTexts::Toast(saved ? "_save_success" : "_save_fail");
                     }));
    });
    completeBtn->onClick.Add(this, &AC_Editor::SetStageMakeTool);
    // Both choices in the selecter and a touch outside it close it.
    for (Event<>* done : {&saveBtn->onClick, &completeBtn->onClick, &saveAndMakeSelecter->outTouchEvent}) {
        done->Add(this, [this] { saveAndMakeSelecter->SetActive(false); });
    }
}

void AC_Editor::BindDrawing() {
    tools->onToolSelected.Add(this, [this] {
        colors->SetActivePalette(false);
        // Tools with a brush work through the stroke events; the others act on a single cell in
        // UseToolOn.
        view->drawsStrokes = tools->HasBrush();
    });
    view->onStrokeStart.Add(this, [this](Vec2i cell) {
        // The undo step is stored before the first cell changes. Painting from the cell to itself
        // makes a tap without movement leave a dot.
        PushStack();
        Paint(cell, cell);
    });
    view->onStrokeMove.Add(this, &AC_Editor::Paint);
    view->onRelease.Add(this, &AC_Editor::UseToolOn);
    undoBtn->onClick.Add(this, [this] {
        colors->SetActivePalette(false);
        canvas.OnBackStack();
        if (canSave) view->Redraw(Cells());
    });
}

// These popups belong to UIMgr, not to the editor, so each callback that uses the editor is
// wrapped in WhileAlive.
void AC_Editor::BindStartPopups() {
    UIMgr& ui = *UIMgr::Instance;
    ui.drawStater->selectDrawing = [] { UIMgr::Instance->canvasSelecter->Open(); };
    ui.drawStater->selectPhoto = WhileAlive(this, [this] { OpenPhotoMaker(); });
    ui.drawStater->onCloseBack = WhileAlive(this, [this] { Close(); });
    ui.canvasSelecter->backMenu = WhileAlive(this, [this] { UIMgr::Instance->drawStater->Open(canSave); });
    ui.canvasSelecter->selectValueCallback = WhileAlive(this, [this](int sizeIndex, bool isAdView) {
        // Only replacing an existing picture counts as a restart. The check has to come before
        // NewCanvas, which sets canSave.
        if (canSave) RestartCanvas();
        NewCanvas(sizeIndex, isAdView);
    });
}

void AC_Editor::OnEnable() {
    AdMgr::bannerScreen = "StageMaking";
}

void AC_Editor::OnStart() {
    // Also saves when the app changes focus or quits, so that strokes since the last automatic
    // save are kept.
    Engine::FocusChanged().Add(this, &AC_Editor::SaveCanvas);
    Engine::Quitting().Add(this, &AC_Editor::SaveCanvas);
    BindStartPopups();
    ShowLobbyBars(false);
    SetCanvasTool();
    view->LayOut(adBannerSize);
    // A stored picture is taken up again at once; the start popup is for a player without one.
    if (!LoadCanvas()) OfferStart();
}

void AC_Editor::OnDestroy() {
    SaveCanvas();
    AdMgr::HideBanner();
}

// Brings back the lobby bars that OnStart has hidden, so leaving the page has to go through here.
bool AC_Editor::Close() {
    ShowLobbyBars(true);
    Navigation::Current().RefreshStateBar();
    return AddContent::Close();
}

// The exit button goes back one step: from stage setup to drawing, and from drawing out of the
// editor.
void AC_Editor::CloseCanvas() {
    if (canvasState == CanvasState::MakeStage) {
        SetCanvasTool();
    } else {
        Close();
    }
}

void AC_Editor::LeaveForShop() {
    Close();
    PlayerPrompts::Current().GoShop(ItemID::ArtPackage);
}

// Unlike LeaveForShop, this keeps the editor and its picture. The callback given to StepAside
// undoes the preparations on return: it hides the bars, goes back to this page and shows the
// banner again if the drawing view is up.
void AC_Editor::VisitShop() {
    if (!Navigation::Current().HasShop()) return;
    AdMgr::HideBanner();
    ShowLobbyBars(true);
    StepAside(WhileAlive(this, [this] {
        ShowLobbyBars(false);
        if (Navigation::Current().CurrentPage() != LobbyPage::AddContent)
            Navigation::Current().GlideToPage(LobbyPage::AddContent);
        if (canvasState == CanvasState::DrawCanvas) ShowBanner();
        OfferStart();
    }));
    Navigation::Current().OpenShopAt(ItemID::ArtPackage);
}

void AC_Editor::SetStageMakeTool() {
    if (!canSave) return;
    ShowView(CanvasState::MakeStage);
    makePanel->SetStageMakeTool(Cells(), isPhoto);
}

void AC_Editor::ShowView(CanvasState state) {
    canvasState = state;
    const bool drawing = state == CanvasState::DrawCanvas;
    drawPanel->SetActive(drawing);
    drawMenu->SetActive(drawing);
    makePanel->SetActive(!drawing);
    colors->SetActivePalette(false);
    titleText->SetKey(drawing ? "_canvas" : "_stage_setup");
    if (drawing) {
        ShowBanner();
    } else {
        AdMgr::HideBanner();
    }
    // Makes room for the banner, which only the drawing view has: a banner of 100 puts the area at
    // -100. It has to follow ShowBanner, which sets adBannerSize.
    topUIArea->SetY(drawing ? -adBannerSize : 0);
}

void AC_Editor::ShowBanner() {
    adBannerSize = AdMgr::ShowBanner(false);
}

void AC_Editor::OfferStart() {
    if (!canSave) UIMgr::Instance->drawStater->Open(false);
}

void AC_Editor::OpenPhotoMaker() {
    AdMgr::HideBanner();
    UISetShow(false);
    Pop_Maker* maker = UIMgr::Instance->maker.Get();
    maker->onClose = WhileAlive(this, [this, maker] {
        UISetShow(true);
        ShowBanner();
        // OfferStart checks canSave itself, so no start popup covers a photo that has already been
        // loaded.
        if (!maker->gotoShop) OfferStart();
    });
    maker->Open(WhileAlive(this, [this](Bitmap photoColors) { PhotoLoad(std::move(photoColors)); }));
}

void AC_Editor::NewCanvas(int sizeIndex, bool viewSizeAD) {
    const int side = UserStageRules::canvasSizes.at(sizeIndex);
    InitCanvas({.cells = Bitmap(side, side, PixelCanvas::kWhite), .isViewSizeAd = viewSizeAD});
}

void AC_Editor::PhotoLoad(Bitmap photoColors) {
    // The palette has to be taken from the photo before the next line moves the bitmap away.
    auto palette = CanvasPalette::OfPhoto(photoColors);
    InitCanvas({std::move(photoColors), std::move(palette), true, isViewSizeAd});
    // A photo is stored right away, whereas a blank canvas waits for the first regular save.
    SaveCanvas();
}

// Replaces the whole picture. The canvas is reset before the view is given its cells, and a
// palette in the content is used only for a photo; a drawing gets the basic one.
void AC_Editor::InitCanvas(CanvasFile::Content content) {
    isPhoto = content.isPhoto;
    isViewSizeAd = content.isViewSizeAd;
    canvas.Reset(std::move(content.cells));
    view->SetCanvas(Cells());
    colors->PaletteSetting(isPhoto ? std::move(content.palette) : CanvasPalette::Basic());
    canSave = true;
}

void AC_Editor::RestartCanvas() {
    const auto sayNothing = [](const auto&) {};
    // A refusal is passed over in silence. The reply names the palettes whose rentals are spent,
    // and its handler does not use the editor, so it does not matter whether that still exists.
    Request(NWMgr::senderM->CustomStageCanvasReset()).OnRefused(sayNothing).Then([](const OneMessage& reply) {
        ColorPanel::SpendRentals(reply.customstagecanvasreset().paletteid());
    });
}

// Has to be called before the picture changes. Every twelfth call also saves, before its own
// stroke is drawn: the first automatic save holds eleven strokes or fills.
void AC_Editor::PushStack() {
    canvas.PushStack();
    stackPushCount = (stackPushCount + 1) % autoSaveCount;
    if (stackPushCount == 0) SaveCanvas();
}

void AC_Editor::Paint(Vec2i from, Vec2i to) {
    const bool erases = tools->ToolMode() == ToolBar::Tool::Eraser;
    // The eraser is a brush that paints white, so erased cells stay opaque and can be picked as a
    // colour.
    canvas.DrawLine(from, to, tools->Brush(), erases ? PixelCanvas::kWhite : colors->SelectColor());
    view->Redraw(Cells());
}

void AC_Editor::UseToolOn(Vec2i cell) {
    if (tools->ToolMode() == ToolBar::Tool::Paint) {
        PushStack();
        canvas.FillPixel(cell, colors->SelectColor());
        // Outside the fill tool, the touched cell's colour becomes the selected one, unless the
        // cell is fully transparent.
        view->Redraw(Cells());
    } else if (const Color32 color = Cells().At(cell.x, cell.y); color.a != 0) {
        colors->OnSelectColor(color);
    }
}

std::shared_future<bool> AC_Editor::SaveCanvas() {
    return canSave ? file.Save({Cells(), colors->Palette(), isPhoto, isViewSizeAd}) : Finished(false);
}

bool AC_Editor::LoadCanvas() {
    auto content = file.Load();
    if (content) InitCanvas(std::move(*content));
    return content.has_value();
}

// With canSave cleared, the saves on focus change, quitting and destruction write nothing until a
// new picture is set.
void AC_Editor::RemoveCanvas() {
    canSave = false;
    isPhoto = false;
    canvas.Reset({});
    view->SetCanvas(Cells());
}

void AC_Editor::TempPlay() {
    // The latest strokes are saved before the game takes over; on return the callback hides the
    // lobby bars again and shows the editor.
    SaveCanvas();
    UISetShow(false);
    Navigation::Current().GameStart(OneMessage::MyStage, WhileAlive(this, [this] {
                                        ShowLobbyBars(false);
                                        UISetShow(true);
                                    }));
}

// Runs after RemoveCanvas, so canSave is false and OfferStart does open the start popup when the
// player wants another picture.
void AC_Editor::OfferNextPicture() {
    const auto answered = [this](SystemUI::Answer answer) {
        if (answer == SystemUI::Answer::Ok) {
            SetCanvasTool();
            OfferStart();
        } else {
            Close();
            Navigation::Current().OpenMyGallery();  // its page is still hidden behind this one
        }
    };
    SystemUI::ShowPopup(DataMgr::GetString("_stage_make_complete"), SystemPopup::Type::OkCancel,
                        WhileAlive(this, answered));
}
