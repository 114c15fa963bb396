/*
 * Keeps the enabled prompts in one shared list, oldest first, and filters it by visibility
 * whenever someone asks.
 */
#include "ui/Prompt.h"

#include <algorithm>

REGISTER_COMPONENT(Prompt);

std::vector<const Node*> Prompt::Shown() {
    std::vector<const Node*> shown;
    for (const Prompt* prompt : running) {
        if (prompt->node->IsShown()) shown.push_back(prompt->node);
    }
    return shown;
}

void Prompt::OnEnable() {
    running.push_back(this);
}

void Prompt::OnDisable() {
    std::erase(running, this);
}
