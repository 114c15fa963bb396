/*
 * Groups the sprite's pixels into chains at the start, lays out one labelled square a pixel, then
 * writes the chain numbers in walk order and marks both ends of each path found. The labels in
 * texts share their index with the picture's cells, which is how a chain's cells find their
 * labels.
 */
#include "ui/developer/Tester.h"

#include "engine/core/Resources.h"
#include "engine/scene/Attributes.h"
#include "engine/storage/Files.h"
#include "foundation/Json.h"

REGISTER_COMPONENT(Tester);

namespace {

constexpr float kEndFontSize = 75;

}  // namespace

void Tester::Configure(Attributes& attributes) {
    ReadSprite(attributes, "sprite", sprite);
    attributes.Read("delayTime", delayTime);
}

void Tester::OnStart() {
    // Without a sprite chains stays empty, and SaveData returns false.
    if (!sprite) return;
    chains.emplace(sprite.Pixels());
    BuildGrid();
    Start(ShowGrouping());
}

void Tester::BuildGrid() {
    const Bitmap& picture = chains->Picture();
    // Takes the picture's average colour away from a light grey, so dark pictures get light text.
    // Alpha starts at 2 because the average is taken from it too: an opaque picture leaves 1.
    Color textColor{0.9f, 0.9f, 0.9f, 2};
    for (const Color32& pixel : picture.Pixels())
        textColor = textColor - pixel.ToColor() * (1.0f / picture.Pixels().size());

    // Row by row, so that the label of (x, y) lands at y * width + x in texts.
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            Image* square = Clone(cell.Get());
            square->SetActive(true);
            // Centres the grid on its parent: with a width of 4, the squares sit at x = -1.5 to
            // 1.5.
            square->node->SetPosition(Vec2(x, y) + 0.5f - Vec2(picture.Size()) / 2.0f);
            square->color = picture.At(x, y).ToColor();
            texts.emplace_back(square->node->GetInChildren<Label>())->color = textColor;
        }
    }
}

Routine Tester::ShowGrouping() {
    for (const ColorChains::Chain& chain : chains->Chains()) {
        for (const int index : chain) {
            // Cells without a partner show kSingle, -1.
            texts[index]->SetText(std::to_string(chains->IdOf(index)));
            if (delayTime > 0) co_await Seconds(delayTime);
        }
    }
    for (const ColorChains::Chain& chain : chains->Chains()) {
        const ColorChains::Chain path = chains->FindPath(chain);
        // Skips single cells and chains for which the search gave up.
        if (path.size() < 2) continue;
        MarkEnd(path.front());
        MarkEnd(path.back());
    }
}

void Tester::MarkEnd(int index) {
    texts[index]->SetFontSize(kEndFontSize);
    // The inverse of the cell's own colour; the alpha of 2 leaves 1 on an opaque cell.
    texts[index]->color = Color{1, 1, 1, 2} - chains->Picture().Pixels()[index].ToColor();
}

bool Tester::SaveData(const std::filesystem::path& file) const {
    if (!chains) return false;
    std::vector<FrameData> pictures;
    // Without the built-in list, the file holds this picture alone.
    if (const auto known = Resources::Read("json")) pictures = Json::Parse<std::vector<FrameData>>(AsText(*known));
    pictures.push_back(chains->ToFrameData());
    return Files::WriteText(file, Json::ToText(pictures, true));
}
