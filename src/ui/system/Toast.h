// A short message that fades in, stays a while and fades away.
#pragma once

#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

class Toast : public Component {
public:
    void SetToast(const std::string& text, float time);

private:
    Routine ToastFade(float time);

    Child<Label> descript{this, "descript"};
};
