// One of the operator's pages, read inside the game where the desktop has no browser to show it.
#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"

class Pop_WebPage : public PopupBase {
public:
    // `name` as WebPage::NameOf gives it ("help").
    static void Create(const std::string& name);

private:
    Child<Label> txtTitle{this, "txtTitle"};
    Child<Label> text_page{this, "text_page"};
};
