/*
 * Uses the safe area's corners as anchors, read at enabling, so a later change waits for the next
 * one.
 */
#include "ui/fitters/SafeAreaPanel.h"

#include "engine/input/Screen.h"

REGISTER_COMPONENT(SafeAreaPanel);

void SafeAreaPanel::OnEnable() {
    node->SetAnchors(Screen::safeArea.min, Screen::safeArea.max);
}
