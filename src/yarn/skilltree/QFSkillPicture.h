// A yarn picture of the skill tree. It shows only the stand-in yarn, and a tap does nothing.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"

class QFSkillPicture : public Component {
public:
    void SetParent(Node* parent);
    void SetPos(float x, float y) { node->SetPosition({x, y}); }
    void SetGrayScaleMaterial() const { yarnIcon->material = Material::Grey(); }
    // The picture is grey unless it is `blind`.
    void SetButton(bool blind) const;

private:
    Child<Image> yarnIcon{this, "yarnIcon"};
};
