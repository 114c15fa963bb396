// The panels and the popups that belong to the lobby scene, by their roles. UIMgr holds them.
#pragma once

#include "ui/SceneScreen.h"

// Declared by name only, so that including this header does not bring in the screens' own headers.
// A file that uses a screen's members has to include that screen's header itself. A new screen
// needs a declaration here and a member below.
class Panel_Game;
class Panel_Lobby;
class Panel_Trailer;
class Pop_AbilityDetail;
class Pop_Achievement;
class Pop_CanvasSelecter;
class Pop_CustomResult;
class Pop_DrawStarter;
class Pop_FriendList;
class Pop_Friends;
class Pop_FurnitureBox_Open;
class Pop_GalleryInfo;
class Pop_Loading;
class Pop_Mail;
class Pop_Maker;
class Pop_MatchingWaite;
class Pop_P20Result;
class Pop_PhotoInfo;
class Pop_PicturePreview;
class Pop_Reward;
class Pop_Roulette;
class Pop_RoundRank;
class Pop_Setting;
class Pop_SingleResult;
class Pop_SpStageReady;
class Pop_StageReady;
class Pop_SubMenu;
class Pop_Trailer_Extends;
class Pop_Trailer_Gridobject_Info;
class Pop_UserStageReady;
class Pop_YarnCapsule;
class Pop_YarnInfo;

// Ties each role to a root node and a name. The roles are what other code refers to, so a screen's
// class can change while its role stays.
class LobbyScreens : public Component {
public:
    // The two roots stand before the screens because members are initialised in the order of their
    // declaration, and each screen's initialiser takes its root.
    Child<Node> rootPanel{this, "rootPanel"};
    Child<Node> rootPopup{this, "rootPopup"};

    // In each row the quoted name repeats the class name, and the two have to be changed together:
    // the compiler does not compare them.
    SceneScreen<Panel_Lobby> lobby{rootPanel, "Panel_Lobby"};
    SceneScreen<Panel_Game> game{rootPanel, "Panel_Game"};
    SceneScreen<Panel_Trailer> trailer{rootPanel, "Panel_Trailer"};

    // A role need not resemble its class: option is Pop_Setting, quest is Pop_Achievement and
    // yarnReward is Pop_YarnCapsule.
    SceneScreen<Pop_Setting> option{rootPopup, "Pop_Setting"};
    SceneScreen<Pop_SingleResult> singleResult{rootPopup, "Pop_SingleResult"};
    SceneScreen<Pop_CustomResult> customResult{rootPopup, "Pop_CustomResult"};
    SceneScreen<Pop_Maker> maker{rootPopup, "Pop_Maker"};
    SceneScreen<Pop_StageReady> stageReady{rootPopup, "Pop_StageReady"};
    SceneScreen<Pop_SpStageReady> spReady{rootPopup, "Pop_SpStageReady"};
    SceneScreen<Pop_UserStageReady> userReady{rootPopup, "Pop_UserStageReady"};
    SceneScreen<Pop_Loading> loading{rootPopup, "Pop_Loading"};
    SceneScreen<Pop_Reward> reward{rootPopup, "Pop_Reward"};
    SceneScreen<Pop_Friends> friends{rootPopup, "Pop_Friends"};
    SceneScreen<Pop_FriendList> friendList{rootPopup, "Pop_FriendList"};
    SceneScreen<Pop_Roulette> roulette{rootPopup, "Pop_Roulette"};
    SceneScreen<Pop_Achievement> quest{rootPopup, "Pop_Achievement"};
    SceneScreen<Pop_SubMenu> subMenu{rootPopup, "Pop_SubMenu"};
    SceneScreen<Pop_Mail> mail{rootPopup, "Pop_Mail"};
    SceneScreen<Pop_YarnInfo> yarnInfo{rootPopup, "Pop_YarnInfo"};
    SceneScreen<Pop_P20Result> p20Result{rootPopup, "Pop_P20Result"};
    SceneScreen<Pop_MatchingWaite> matchingWaite{rootPopup, "Pop_MatchingWaite"};
    SceneScreen<Pop_YarnCapsule> yarnReward{rootPopup, "Pop_YarnCapsule"};
    SceneScreen<Pop_PhotoInfo> photoInfo{rootPopup, "Pop_PhotoInfo"};
    SceneScreen<Pop_DrawStarter> drawStater{rootPopup, "Pop_DrawStarter"};
    SceneScreen<Pop_CanvasSelecter> canvasSelecter{rootPopup, "Pop_CanvasSelecter"};
    SceneScreen<Pop_GalleryInfo> galleryInfo{rootPopup, "Pop_GalleryInfo"};
    SceneScreen<Pop_AbilityDetail> abilityDetail{rootPopup, "Pop_AbilityDetail"};
    SceneScreen<Pop_Trailer_Gridobject_Info> gridObjectInfo{rootPopup, "Pop_Trailer_Gridobject_Info"};
    SceneScreen<Pop_Trailer_Extends> trailerExtends{rootPopup, "Pop_Trailer_Extends"};
    SceneScreen<Pop_FurnitureBox_Open> furnitureBoxOpen{rootPopup, "Pop_FurnitureBox_Open"};
    SceneScreen<Pop_PicturePreview> picturePreview{rootPopup, "Pop_PicturePreview"};

    // Has neither a root nor a name here, so it is empty until it is assigned; check it before
    // use.
    Ref<Pop_RoundRank> roundRank;  // built on demand by the play flow
};
