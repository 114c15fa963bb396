/*
 * Binds one stage to a clickable cell. SetUp has to come before a click, since the popup opens for
 * the stage that the thumbnail holds.
 */
#pragma once
// A cell of the showroom: another player's stage with its facts and marks.

#include "engine/widgets/Button.h"
#include "userstage/gallery/DifficultyLabel.h"
#include "userstage/gallery/Thumbnail.h"

class ShowRoomNode : public Button {
public:
    // A cell shows one of these at most, even when its stage meets several conditions.
    enum class Mark { None, Hot, Great, New };

    // The age counts from the stage's registration, in server time.
    static Mark MarkOf(int likes, int64_t ageMs);

    void SetUp(const std::shared_ptr<GalleryItem>& item);

private:
    void OnLoad() override;

    Child<Thumbnail> thumbnail{this, "thumbnail"};
    Child<Node> imgHighLight{this, "imgHighLight"};
    Child<Label> txtTitle{this, "txtTitle"};
    Child<Label> txtLikeCount{this, "txtLikeCount"};
    Child<DifficultyLabel> txtDiffculty{this, "txtDiffculty"};
    Child<Label> txtSize{this, "txtSize"};
    Child<Node> markHot{this, "markHot"};
    Child<Node> markGreat{this, "markGreat"};
    Child<Node> markNew{this, "markNew"};
    Child<Node> imgPlayCheck{this, "imgPlayCheck"};
};
