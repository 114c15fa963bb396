#pragma once
// Asks for the list that a gallery screen is about to show. Each request stores its list in UserInfo or shows its
// failure, and tells the screen through PreLoadAddContent::ac_state.

#include <string>

#include "engine/core/Event.h"

class GalleryRequests {
public:
    static void MyGallery();
    // Into UserInfo::tempGallery.
    static void UserGallery(const std::string& userUuid, Action onStored = {});
    // Within the refresh wait, the list that is held will do.
    static void ShowRoom();
    // The winners of the last grand prix. False, with a message, before the first has ended.
    static bool GrandPrix();
};
