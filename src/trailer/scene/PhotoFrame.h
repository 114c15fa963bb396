// Shows the first stage that a trailer's owner has published in the room's photo frame. Over a friend's frame, a button
// leads to their gallery.
#pragma once

#include "engine/widgets/Button.h"
#include "trailer/room/Trailer.h"
#include "trailer/scene/UIFollowObject.h"

class PhotoFrame : public Component {
public:
    Child<Button> galleryBtn{this, "galleryBtn"};

    // To be called whenever the frame may have come, gone or moved.
    void UpdateGallery(bool isVisit);
    // A picture that is still on its way is not shown.
    void Hide();

private:
    void ShowPicture(bool isOnRightWall, const Rect& uv);

    Child<Trailer> room{this, "room"};
    Child<Mesh> photoMat{this, "photoMat"};  // behind the picture, which may have gaps
    Child<Mesh> customPhotoFrame{this, "CustomPhoto"};
    Child<UIFollowObject> galleryBtnCanvas{this, "galleryBtn"};
    int requestCount = 0;
};
