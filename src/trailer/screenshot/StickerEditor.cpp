/*
 * Turns presses into selecting and editing stickers. OnUpdate passes a free press to Press, which
 * looks for the best hit and then deselects, selects another sticker or calls Edit on the selected
 * one. Edit starts a Gesture that runs each frame until the pointer is released. A selected
 * sticker is at the front of the list, and StartEditMode keeps the list and the drawing orders in
 * step. EndEditMode undoes a selection and has to run before its sticker goes.
 */
#include "trailer/screenshot/StickerEditor.h"

#include "engine/input/EventSystem.h"
#include "trailer/TrailerManager.h"
#include "trailer/scene/TrailerCamera.h"

REGISTER_COMPONENT(StickerEditor);

namespace {

using EditType = IStickerEditHandler::EditType;

constexpr int kFrontOrder = 50;
// Leaves room for each film, one below its picture: pictures at 50, 40 and 30 have films at 49, 39
// and 29.
constexpr int kOrderStep = 10;
constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = 90;
constexpr float kLeastReach = 3;  // of a corner from the middle: a sticker scaled to nothing could never grow again
// From the lower left by way of the upper left, in the order of the cornerBtn children.
constexpr std::array kCorners{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)};

// The selected sticker and its buttons come before all else, and of equal stickers the one in front.
IStickerEditHandler* FirstByPriority(const std::vector<Collider*>& hits) {
    const auto rank = [](const IStickerEditHandler* handler) {
        const int order = handler->GetSortingOrder();
        // Tuples compare from left to right, so the front sticker at 50 beats one at 40 even if
        // that one has the higher priority.
        return std::tuple(order >= kFrontOrder, handler->Priority(), order);
    };
    IStickerEditHandler* first = nullptr;
    for (const Collider* hit : hits) {
        // The collider may sit on a child, such as a sticker's picture or film, so the handler is
        // looked for up the tree.
        auto* handler = hit->node->GetInParents<IStickerEditHandler>();
        if (handler && (!first || rank(handler) > rank(first))) first = handler;
    }
    return first;
}

}  // namespace

float StickerEditor::AutoVerticality(float angle, float tolerance) {
    const float upright = std::round(angle / kQuarterTurn) * kQuarterTurn;
    // With a tolerance of 1, 89.5 becomes 90 and 45 stays as it is. 359.5 rounds to 360, which
    // fmod brings back to 0.
    return std::abs(angle - upright) < tolerance ? std::fmod(upright, kFullTurn) : angle;
}

void StickerEditor::Configure(Attributes& attributes) {
    attributes.Read("sideBtnOffset", sideBtnOffset);
    attributes.Read("autoVerticality", autoVerticality);
}

void StickerEditor::ExitScreenShot() {
    while (!stickers.empty()) Delete(stickers.front()->index);
    SetActive(false);
}

void StickerEditor::Add(int yarnIndex, const Sprite& picture) {
    Sticker* sticker = Clone(stickerPrototype.Get());
    sticker->index = yarnIndex;
    sticker->sr->SetSprite(picture);
    sticker->SetActive(true);
    StartEditMode(*sticker);
    onStickersChanged.Raise();
}

void StickerEditor::Delete(int yarnIndex) {
    // Comes first, so that no gesture or selection still refers to the sticker when it is
    // destroyed. It also deselects when the index isn't found.
    EndEditMode();
    Sticker* sticker = Find(yarnIndex);
    if (!sticker) return;
    std::erase(stickers, sticker);
    sticker->node->Destroy();
    onStickersChanged.Raise();
}

Sticker* StickerEditor::Find(int yarnIndex) const {
    for (Sticker* sticker : stickers) {
        if (sticker->index == yarnIndex) return sticker;
    }
    return nullptr;
}

void StickerEditor::StartEditMode(Sticker& sticker) {
    EndEditMode();
    // Moves the sticker to the front: with A, B, C at 50, 40, 30, selecting C gives C 50, A 40, B
    // 30. For a new sticker the erase finds nothing and this is how it enters the list.
    std::erase(stickers, &sticker);
    stickers.emplace(stickers.begin(), &sticker);
    for (int place = 0; place < Count(); ++place) stickers[place]->SetOrderLayer(kFrontOrder - place * kOrderStep);

    target = &sticker;
    sticker.SetFilmActive(true);
    editBtnPanel->SetActive(true);
    LayOutButtons();
}

void StickerEditor::EndEditMode() {
    if (!target) return;
    // A cancelled gesture never reaches its last lines, so editMode is lowered here too. Left
    // running, it would use the cleared target in its next frame.
    editing.Cancel();
    TrailerManager::editMode = false;
    editBtnPanel->SetActive(false);
    target->SetFilmActive(false);
    target = nullptr;
}

void StickerEditor::LayOutButtons() {
    // Needs a target. The panel takes over the sticker's position and rotation but not its scale,
    // which only moves the buttons outwards through the extent.
    const float extent = target->Extent();
    editBtnPanel->SetPosition(target->node->Position());
    editBtnPanel->SetRotation(target->node->Rotation());
    for (int corner = 0; corner < cornerBtns.size(); ++corner) {
        cornerBtns[corner]->SetPosition(kCorners.at(corner) * extent);
    }
    topBtn->SetY(extent + sideBtnOffset);
    bottomBtn->SetY(-(extent + sideBtnOffset));
}

TrailerCamera& StickerEditor::SceneCamera() const {
    return *node->GetInParents<TrailerCamera>();
}

Vec2 StickerEditor::Pointer() const {
    return SceneCamera().CanvasToWorld(Input::PointerPosition());
}

void StickerEditor::OnUpdate() {
    // While a gesture runs, further presses are ignored.
    if (pause || editing.Active() || !Input::PointerDown()) return;
    // The list of stickers, the mode's buttons and its questions keep their presses to themselves.
    if (!EventSystem::Hit(Input::PointerPosition())) Press();
}

void StickerEditor::Press() {
    const IStickerEditHandler* hit = FirstByPriority(Collider::AllAt(*node, Pointer()));
    if (!hit) return EndEditMode();
    // The front sticker keeps its order of 50 after it is deselected, so without a target a press
    // on it must select it rather than edit it.
    if (target && hit->GetSortingOrder() >= kFrontOrder) return Edit(*hit);
    StartEditMode(*hit->GetTransform()->Get<Sticker>());
}

void StickerEditor::Edit(const IStickerEditHandler& hit) {
    switch (hit.GetEditType()) {
        case EditType::EXPAND:
            editing = Start(Gesture([this, corner = hit.GetTransform()] { RotateAndScale(*corner); }));
            break;
        case EditType::MOVE:
            editing = Start(Gesture(
                [this, grip = target->node->Position() - Pointer()] { target->node->SetPosition(Pointer() + grip); }));
            break;
        // Mirrors once, on release; a gesture cancelled before that changes nothing.
        case EditType::FLIP: editing = Start(Gesture({}, [this] { target->sr->flipX = !target->sr->flipX; })); break;
        case EditType::DELETE: Delete(target->index); break;
        case EditType::APPLY:
        case EditType::NONE: EndEditMode(); break;
    }
}

Routine StickerEditor::Gesture(Action whileHeld, Action onRelease) {
    TrailerManager::editMode = true;
    while (Input::PointerHeld()) {
        Call(whileHeld);
        // Also needed by RotateAndScale, which measures from the corner button: if it stayed
        // behind, the same factor would be applied again in every frame.
        LayOutButtons();
        co_await NextFrame();
    }
    Call(onRelease);
    SceneCamera().EndDrag();  // the press may have reached the camera first
    TrailerManager::editMode = false;
}

void StickerEditor::RotateAndScale(const Node& corner) {
    Node& sticker = *target->node;
    const Vec2 toCorner = corner.WorldPosition() - sticker.WorldPosition();
    const Vec2 toPointer = Pointer() - sticker.WorldPosition();

    // Only the pointer's distance along the diagonal counts: with the corner 4 away, a reach of 6
    // scales by 1.5. The absolute value keeps the scale positive when the pointer crosses the
    // middle.
    const float reach = std::max(std::abs(glm::dot(toPointer, glm::normalize(toCorner))), kLeastReach);
    sticker.SetScale(sticker.Scale() * (reach / glm::length(toCorner)));

    const float turn = Degrees(std::atan2(toPointer.y, toPointer.x) - std::atan2(toCorner.y, toCorner.x));
    // The added full turn keeps fmod from going negative: a rotation of 10 turned by -30 gives
    // 340.
    sticker.SetRotation(AutoVerticality(std::fmod(sticker.Rotation() + turn + kFullTurn, kFullTurn), autoVerticality));
}
