// Draws yarns in the set-up pose of the template part YarnRig, so that their icons always look like their figures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/art/Artist.h"
#include "tools/pack/yarn/YarnLook.h"

namespace pack {

class YarnPortraits {
public:
    explicit YarnPortraits(const std::filesystem::path& content);

    Picture Topping(const YarnLook& look);
    Picture Icon(const YarnLook& look);
    Picture RoundIcon(const YarnLook& look);

private:
    struct Layer {
        std::string sprite;
        bool tinted;
        Vec2 center;
        float longerSide;
    };

    void CollectLayers(pugi::xml_node parent, Vec2 origin);

    // Fills the square canvas with that square of the rig.
    void DrawFigure(Bitmap& canvas, const YarnLook& look, const Rect& view);
    Bitmap DrawLayer(const Layer& layer, const YarnLook& look, int pixels);

    Artist artist;
    std::vector<Layer> layers;
    std::map<std::pair<std::string, int>, Bitmap> drawn;
};

}  // namespace pack
