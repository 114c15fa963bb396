/*
 * Looks for the button by name first and by elimination last. ButtonOf calls itself for each usual
 * name, so named and usual buttons pass the same CanPress test; IsWayBack matters in the
 * elimination alone.
 */
#include "ui/input/EnterKey.h"

#include <array>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

namespace EnterKey {

namespace {

bool CanPress(const Button& button) {
    return button.node->ActiveInHierarchy() && button.AcceptsPress();
}

}  // namespace

// Compares whole names, case included: "btnCloseAll" is no way back.
bool IsWayBack(std::string_view buttonName) {
    constexpr std::array kWaysBack{"btnClose", "btnCancel", "btnBack", "btnExit", "btnNo",
                                   "closeBtn", "cancelBtn", "backBtn", "exitBtn", "searchCancelBtn"};
    for (const std::string_view way : kWaysBack) {
        if (buttonName == way) return true;
    }
    return false;
}

Button* ButtonOf(const Node& root, std::string_view named) {
    // A given name is final: if its button is missing or cannot be pressed, the usual names are
    // not tried.
    if (!named.empty()) {
        const Node* node = root.Find(named);  // the shallowest of the name
        Button* button = node ? node->Get<Button>() : nullptr;
        return button && CanPress(*button) ? button : nullptr;
    }
    // The order decides: with both btnOk and btnNext pressable, btnOk wins.
    for (const char* usual : {"btnOk", "okBtn", "btnStart", "btnConfirm", "btnNext", "btnDone"}) {
        if (Button* button = ButtonOf(root, usual)) return button;
    }
    Button* forward = nullptr;
    for (Button* button : root.GetAllInChildren<Button>()) {
        if (!CanPress(*button) || IsWayBack(button->node->name)) continue;
        if (forward) return nullptr;
        forward = button;
    }
    return forward;
}

}  // namespace EnterKey
