// The full-screen panel of the trailers. It switches between their views, routes every button to the manager or a
// popup, and leads back to the lobby.
#pragma once

#include <optional>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "state/account/FriendData.h"
#include "ui/PanelBase.h"

class GridObject;
class TrailerManager;
class TrailerTutorial;
class UI_Trailer_Friend;
class UI_Trailer_Place;
class UI_Trailer_Place_Menu;
class UI_Trailer_Shop;

class Panel_Trailer : public PanelBase {
public:
    enum class TrailerView { Trailer, Place, Book, Extends, Shop, Visit, PointResult, Combine, ScreenShot };

    Panel_Trailer();

    Child<TrailerManager> trailerManager;

    // What a visit begins with, for the photo frame. A failure shows a message and doesn't call back.
    static void LoadGalleryOf(const FriendData& host, Action onLoaded);

    // On the player's own trailers, or on a friend's.
    bool Open() override { return Open(std::nullopt); }
    bool Open(std::optional<FriendData> host);
    // The back key: one step back, as the back button goes, but from the player's own trailers and from a friend's,
    // which it leaves for the lobby. True when it leaves.
    bool Close() override;
    using PanelBase::Close;

    // Hides it while a stage is played from here.
    void SetShow(bool shown);

    void ChangeView(TrailerView view);
    void CloseView();

    // The index is that of the player's friend list.
    void FriendVisit(int friendIndex);

    // What the pages and popups report, once the server has booked it.
    void TrailerExtend(int carIndex);
    void BuyCaravan(int carIndex, int colorIndex);
    void TrailerColorChange(int carIndex, int colorIndex);
    void BackgroundChange(int index);
    void GiftResult(int carIndex, int favorability, bool showEffect);

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

    void WireMenus();
    void WireLooks();
    void WirePlacing();
    void WireVisits();
    void WireGifts();
    void WireScores();

    void ShowOwnTrailers();
    void AnnounceTally();
    void OpenScoreReadMorePopup();
    void OpenExtends();
    void VisitHost(const FriendData& host);
    void VisitNextFriend();
    void TrailerChange(int index, int count, int lastScore, int currentScore);
    void SlideMenuAway(TrailerView next);
    void OpenHelp();
    void GoToLobby();

    void StartPlaceFurniture(int furnitureId);
    void StartPlaceyarn(int yarnId);
    void OnPlacedObject(const GridObject* object);
    void ClosePlaceView();
    void LeavePlaceMode();
    void CloseScreenShotView();

    Child<TrailerTutorial> trailerTutorial;
    Child<UI_Trailer_Place_Menu> placeMenu;
    Child<UI_Trailer_Place> placeInterface;
    Child<UI_Trailer_Friend> friendTrailerMenu;
    Child<Node> furnitureList{this, "furnitureList"};
    Child<Node> furnitureCombine{this, "furnitureCombine"};
    Child<UI_Trailer_Shop> trailerShop;
    Child<Node> screenShotMenu{this, "screenShotMenu"};

    Child<Image> titleIcon{this, "titleIcon"};
    Child<Label> titleText{this, "titleText"};
    Child<Label> trailerNumberText{this, "trailerNumberText"};
    Child<Label> trailerNameText{this, "trailerNameText"};
    Child<Label> pointText{this, "pointText"};
    Child<Node> pointBoder{this, "pointBoder"};
    Child<Node> nameBorder{this, "nameBorder"};
    Child<Node> mainMenu{this, "mainMenu"};
    Child<Node> arrows{this, "arrows"};
    Child<Tween> menuTween{this, "menuTween"};

    Child<Button> prevTrailerBtn{this, "prevTrailerBtn"};
    Child<Button> nextTrailerBtn{this, "nextTrailerBtn"};
    Child<Button> backBtn{this, "backBtn"};
    Child<Button> infoBtn{this, "helpBtn"};
    Child<Button> placeMenuBtn{this, "placeMenuBtn"};
    Child<Button> extendsBtn{this, "extendsBtn"};
    Child<Button> scoreShopBtn{this, "scoreShopBtn"};
    Child<Button> scoreReadMoreBtn{this, "scoreReadMoreBtn"};
    Child<Button> shopBtn{this, "shopBtn"};
    Child<Button> bookBtn{this, "bookBtn"};
    Child<Button> combineBtn{this, "combineBtn"};
    Child<Button> screenShotBtn{this, "screenShotBtn"};
    Child<Button> paintingBtn{this, "paintingBtn"};
    Child<Button> backgroundSettingBtn{this, "backgroundSettingBtn"};
    Child<Button> friendBtn{this, "friendBtn"};
    Child<Button> yarnGiftBtn{this, "yarnGiftBtn"};
    Child<Button> createGiftBtn{this, "createGiftBtn"};
    Child<Button> nextFriendBtn{this, "nextFriendBtn"};

    TrailerView trailerView = TrailerView::Trailer;
    std::optional<FriendData> friendData;
    bool isSliding = false;  // a menu is on its way out, and the view changes when it is gone
    bool isLeaving = false;
};
