// The field and button of the search by nickname. It checks the text, and allows a search every five seconds.
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"

class FriendSearchBar : public Component {
public:
    // The key of the text that says what is wrong with a search for that name; null when nothing is.
    static const char* ProblemWith(std::string_view name);

    Event<const std::string&> onSearch;

private:
    void OnLoad() override;
    void OnEnable() override { inputSearch->SetText(""); }
    void Search();

    Child<TextField> inputSearch{this, "inputSearch"};
    Child<Button> btnSearch{this, "btnSearch"};
};
