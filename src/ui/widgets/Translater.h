// Shows, in the label on its node, either the text of a key, which follows the language, or a plain text.
#pragma once

#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

class Translater : public Component {
public:
    // A key begins with "_".
    void SetString(const std::string& keyOrString);
    void SetString();
    void CheckAfterSetString();
    void Registration(bool regist);

protected:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;

private:
    Child<Label> text{this, "."};
    bool playOnStart = true;
    std::string stringKey;
    Subscription registration;
};
