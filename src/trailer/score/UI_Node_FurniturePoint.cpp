/*
 * Fills one row of a score breakdown from a computed line: the piece's picture, the set mark, the
 * total and its signed distance from the base points. Each call sets all the widgets anew, so a
 * reused row keeps nothing of the line it showed before.
 */
#include "trailer/score/UI_Node_FurniturePoint.h"

#include "data/trailer/CalculateTrailerScore.h"
#include "trailer/furniture/FurnitureDisplay.h"

REGISTER_COMPONENT(UI_Node_FurniturePoint);

namespace {

constexpr Color kRedColor = Color32{243, 117, 116, 255}.ToColor();
constexpr Color kBlueColor = Color32{66, 100, 197, 255}.ToColor();

}  // namespace

void UI_Node_FurniturePoint::SetContent(const CalculateScoreData& line) {
    const FurnitureData* piece = DataMgr::GetFurnitureData(line.id);
    furnitureImage->SetSprite(piece ? FurnitureDisplay::Icon(*piece) : Sprite());
    setIocn->SetActive(line.isSet);

    const float factor = line.isSet ? Define::Furniture_Set_Bouns_Percent : 1;
    // In the default rounding mode a half goes to the even neighbour: 12.5 becomes 12 and 13.5
    // becomes 14.
    const auto points = static_cast<int>(std::nearbyint(factor * static_cast<float>(line.calcPoint)));
    const int difference = points - line.basePoint;
    totalPoint->SetText(fmt::format("+{}", points));
    modfiePoint->SetText(fmt::format("{:+}", difference));
    // A difference of 0 falls on the decrease side here and in the colour, which doesn't show, as
    // both labels are then hidden.
    modfiePointLabel->SetKey(difference > 0 ? "_common_increase_score" : "_common_decrease_score");
    for (Label* label : {modfiePointLabel.Get(), modfiePoint.Get()}) {
        label->SetActive(difference != 0);
        label->color = difference > 0 ? kRedColor : kBlueColor;
    }
}
