/*
 * Fills the tally popup with the date, the last score of each trailer owned and their sum.
 */
#include "trailer/score/Pop_Trailer_Result.h"

#include <fmt/chrono.h>

#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "state/UserInfo.h"
#include "trailer/TrailerNames.h"

REGISTER_COMPONENT(Pop_Trailer_Result);

void Pop_Trailer_Result::OnLoad() {
    readMoreBtn->onClick.Add(this, [this] {
        // Replaced before Close, so that this closing runs the other callback.
        onClose = onReadMore;
        Close(false);
    });
}

void Pop_Trailer_Result::SetContent() {
    // Milliseconds to whole seconds, which localtime turns into the device's local date.
    const std::time_t now = Time::UnixMs() / 1000;
    dateText->SetText(fmt::format("{:%Y-%m-%d}", fmt::localtime(now)));
    int total = 0;
    for (int index = 0; index < Define::Trailer_MaxCount; ++index) {
        const auto trailer = UserInfo::userTrailerSystemData.GetTrailerdata(index);
        ownedRows[index]->SetActive(trailer != nullptr);
        lockIcons[index]->SetActive(trailer == nullptr);
        // A slot without a trailer shows its lock and adds nothing to the sum.
        if (!trailer) continue;
        trailerNameTexts[index]->SetText(TrailerName(index));
        trailerPointTexts[index]->SetText(FormatValue(trailer->lastScore, "#,0"));
        total += trailer->lastScore;
    }
    totalPointText->SetText(FormatValue(total, "#,0"));
}
