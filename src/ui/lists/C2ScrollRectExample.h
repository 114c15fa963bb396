// A sample of C2ScrollRect: the numbers 1 to 30, with the keys A, S, D and F jumping through them.
#pragma once

#include "engine/widgets/Label.h"
#include "ui/lists/C2ScrollRect.h"

class C2ScrollRectItemExample : public Component {
public:
    void Show(std::string text) { label->SetText(std::move(text)); }

private:
    Child<Label> label{this, "label"};
};

class C2ScrollRectExample : public Component {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Child<C2ScrollRect> scrollRect{this, "scrollRect"};
    Children<C2ScrollRectItemExample> slots{this, "slot"};
    std::vector<int> numbers;
};
