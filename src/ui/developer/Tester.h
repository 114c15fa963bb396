// For development scenes: turns a sprite of one pixel a cell into a stage picture, and shows the grouping as it goes.
// Each cell is a copy of its inactive child "cell", an image with a label, one unit wide.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/developer/ColorChains.h"

class Tester : public Component {
public:
    Sprite sprite;
    float delayTime = 0.01f;  // after each cell

    // Writes the pictures of the built-in "json", and then this one, as JSON. False when that fails.
    bool SaveData(const std::filesystem::path& file) const;

protected:
    void Configure(Attributes& attributes) override;
    void OnStart() override;

private:
    void BuildGrid();
    Routine ShowGrouping();
    void MarkEnd(int index);

    Child<Image> cell{this, "cell"};
    std::optional<ColorChains> chains;
    std::vector<Ref<Label>> texts;
};
