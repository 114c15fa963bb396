#include "net/AfterFadeIn.h"

void AfterFadeIn::Hold(const void* by) {
    holder = by;
}

void AfterFadeIn::Release() {
    holder = nullptr;
    // What runs may itself ask to be told, or hold again, as a return to the title does.
    for (size_t next = 0; next < waiting.size() && !Held(); ++next) {
        const Action tell = std::exchange(waiting[next], nullptr);
        Call(tell);
    }
    std::erase(waiting, nullptr);
}

void AfterFadeIn::Forget(const void* by) {
    if (holder != by) return;
    holder = nullptr;
    waiting.clear();
}

void AfterFadeIn::Run(Action tell) {
    if (Held()) {
        waiting.push_back(std::move(tell));
    } else {
        Call(tell);
    }
}
