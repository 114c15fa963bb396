#pragma once
// The stages that one other player has published.

#include "ui/PopupBase.h"
#include "userstage/gallery/GalleryGrid.h"

class Pop_Gallery : public PopupBase {
public:
    // Asks for that player's list, and shows it.
    static void OpenFor(const std::string& userUuid, const std::string& userName, Action onClosed = {});
    // For an opener that has called GalleryRequests::UserGallery itself.
    static void Create(std::function<void(Pop_Gallery*)> instanceCall);

    void SetUpName(const std::string& userName);
    // Asks again for the gallery of the selected stage's author.
    void RefreshAll();

    void OnFront() override { grid->Refresh(); }

private:
    void OnLoad() override;
    void OnStart() override;
    void OnDestroy() override;

    void SetUp();

    Child<Label> txtTitle{this, "txtTitle"};
    Child<Label> txtAllCount{this, "txtAllCount"};
    Child<GalleryGrid> grid{this, "grid"};
};
