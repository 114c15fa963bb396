// The isometric models of content/trailer; its README describes their lines.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/art/Options.h"
#include "tools/pack/art/Palette.h"
#include "tools/pack/trailer/IsoCanvas.h"

namespace pack {

class IsoModels {
public:
    explicit IsoModels(const std::filesystem::path& content);

    // The colours that the models have named for themselves.
    std::map<std::string, std::string> colors;

    // Flat shapes lie in `plane` until the model names another. Each shape is drawn at every one of `copies` before the
    // next one is, so that a pattern repeats without seams.
    void Draw(const std::string& name, IsoCanvas& canvas, IsoCanvas::Plane plane = {},
              const std::vector<Vec3>& copies = {Vec3(0)}) const;

private:
    struct Line {
        std::filesystem::path file;
        int number = 0;
        std::string form;
        std::vector<float> values;
        std::string subject;  // colours that take turns, a glyph, a model or an axis
        Options options;

        Vec2 Pair(size_t first) const { return {values.at(first), values.at(first + 1)}; }
        Vec3 Triple(size_t first) const { return {Pair(first), values.at(first + 2)}; }
        Outline Points(size_t first) const;
    };

    void Read(const std::filesystem::path& file);
    void DrawRepeated(const Line& line, IsoCanvas& canvas, const IsoCanvas::Plane& plane) const;
    void DrawShape(const Line& line, const std::string& subject, IsoCanvas& canvas,
                   const IsoCanvas::Plane& plane) const;
    Color ColorOf(const std::string& text) const;

    std::filesystem::path folder;
    Palette palette;
    std::map<std::string, std::vector<Line>> models;
};

}  // namespace pack
