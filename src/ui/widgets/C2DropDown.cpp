/*
 * Keeps one cell for each option, cloned from "item", and shows them in a viewport that opens and
 * closes. A tap on a cell leads to SetValue, which marks the cell, hides the list and raises the
 * event if the choice is new. The viewport's active flag is the only record of whether the list is
 * open.
 */
#include "ui/widgets/C2DropDown.h"

#include "engine/input/EventSystem.h"
#include "ui/input/InputManager.h"
#include "ui/input/Overlays.h"

REGISTER_COMPONENT(C2DropDown);

namespace {
constexpr int kListSortOrder = 30000;
}

void C2DropDown::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes.Read("isAnimation", isAnimation);
    attributes.Read("animationSpeed", animationSpeed);
}

void C2DropDown::OnLoad() {
    Button::OnLoad();
    item->SetActive(false);
    viewPort->SetActive(false);
    viewPort->sortOrder = kListSortOrder;
    viewPortHeight = viewPort->Size().y;
    // What the viewport has beyond its content; RebuildCells adds it again when it fits the
    // viewport to the options.
    viewPortMargin = viewPortHeight - content->Size().y;

    onClick.Add(this, [this] { IsOpen() ? Hide() : Show(); });
    EventSystem::Pressed().Add(this, [this](const PointerEvent& press) {
        // Presses on the dropdown itself are left to its button and cells. Any other press closes
        // the list, but only once no touch is left.
        if (IsOpen() && !(press.target && press.target->IsWithin(node))) Start(HideOnRelease());
    });
}

void C2DropDown::OnDisable() {
    Button::OnDisable();
    viewPort->SetActive(false);
    Overlays::Closed(*this);
}

void C2DropDown::SetValue(int index) {
    if (index < 0 || index >= std::ssize(options)) return;
    const bool changed = std::exchange(value, index) != index;
    // Done for an unchanged choice too, because the tap has already changed the cell's own toggle
    // state.
    MarkChosenCell();
    Hide();
    if (!changed) return;
    captionTxt->SetText(options[index].text);
    if (captionImage) captionImage->SetSprite(options[index].image);
    onValueChanged.Raise(index);
}

void C2DropDown::SetOptions(std::vector<OptionData> newOptions) {
    options = std::move(newOptions);
    RebuildCells();
}

void C2DropDown::SetOptions(const std::vector<std::string>& texts) {
    options.clear();
    for (const std::string& text : texts) options.push_back({text});
    RebuildCells();
}

void C2DropDown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RebuildCells();
}

void C2DropDown::Show() {
    if (IsOpen()) return;
    viewPort->SetActive(true);
    // A list that was rolled up has been left at height 0, so the full height is put back even
    // when no animation follows.
    viewPort->SetHeight(viewPortHeight);
    Overlays::Opened(*this, [this] { Hide(); });
    if (isAnimation) corAni = Start(Unroll(true));
}

void C2DropDown::Hide() {
    if (!IsOpen()) return;
    Overlays::Closed(*this);
    // Stops an unrolling in progress, which would otherwise set the height against the closing
    // one.
    corAni.Cancel();
    if (isAnimation && Running()) {
        corAni = Start(Unroll(false));
    } else {
        viewPort->SetActive(false);
    }
}

// Cells are added but never removed: surplus ones are only switched off. Cell i therefore stands
// for options[i] for good, which the index captured in its handler relies on.
void C2DropDown::RebuildCells() {
    const float itemHeight = item->node->Size().y;
    while (toggleList.size() < options.size()) {
        const int index = static_cast<int>(toggleList.size());
        C2DropDownItem* cell = toggleList.emplace_back(Clone(item.Get(), content));
        cell->onValueChanged.Add(this, [this, index] { SetValue(index); });
        Node& rect = *cell->node;
        rect.SetAnchors({rect.AnchorMin().x, 1}, {rect.AnchorMax().x, 1});
        // Rows hang from the top edge of the content. With a height of 40 and a pivot of 0.5,
        // index 1 gets y = -60, the middle of the row from -40 to -80.
        rect.SetY(-itemHeight * (index + 1 - rect.Pivot().y));
    }
    for (size_t i = 0; i < toggleList.size(); ++i) {
        toggleList[i]->SetActive(i < options.size());
        if (i < options.size()) toggleList[i]->SetOptionData(options[i]);
    }
    MarkChosenCell();

    const float listHeight = itemHeight * options.size();
    // With a scroll view only the content grows. Without one the viewport itself must hold all
    // rows: a margin of 10 and three rows of 40 make 130.
    if (scrollRect) {
        content->SetHeight(listHeight);
    } else {
        viewPortHeight = viewPortMargin + listHeight;
        viewPort->SetHeight(viewPortHeight);
    }
}

void C2DropDown::MarkChosenCell() {
    for (int i = 0; i < std::ssize(toggleList); ++i) toggleList[i]->SetIsOnWithoutNotify(i == value);
}

Routine C2DropDown::Unroll(bool open) {
    // The speed is in unrollings per second, so 5 takes 0.2 seconds.
    co_await Animate(1 / animationSpeed, [&](float t) { viewPort->SetHeight(viewPortHeight * (open ? t : 1 - t)); });
    // When closing, the list counts as open until this line.
    viewPort->SetActive(open);
}

Routine C2DropDown::HideOnRelease() {
    co_await NextFrame();
    co_await Until([] { return InputManager::touchCount() == 0; });
    Hide();
}
