/*
 * Lists the friends, or a notice when there are none, and passes the index of the one to visit to
 * onVisit before closing.
 */
#include "trailer/menus/Pop_Friend_Trailer.h"

#include "state/account/PlayerFriends.h"
#include "trailer/menus/UI_Node_Friend_Trailer.h"

REGISTER_COMPONENT(Pop_Friend_Trailer);

void Pop_Friend_Trailer::OnOpen() {
    for (UI_Node_Friend_Trailer* row : scrollView->Items<UI_Node_Friend_Trailer>()) {
        row->visitBtn->onClick.Add(this, [this, row] {
            // The index is read at the press, so it is the one the row has then.
            Call(onVisit, row->Index());
            Close(false);
        });
    }
    scrollView->Setup(static_cast<int>(PlayerFriends::friendDatas.size()));
    noFriends->SetActive(PlayerFriends::friendDatas.empty());
}
