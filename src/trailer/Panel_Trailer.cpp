/*
 * Runs the trailer screen as a set of views, of which one is current. ChangeView alone decides
 * which parts a view shows, and CloseView decides where each view leads back to. Button handlers
 * are wired in OnLoad, while OnEnable picks the first view: a friend's trailers, the score tally
 * or the player's own. isSliding and isLeaving block closing while an animation runs or the lobby
 * is loading. Trailer data and placing are left to trailerManager, which reports a new selection
 * through TrailerChange.
 */
#include "trailer/Panel_Trailer.h"

#include "data/DataMgr.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "state/gallery/StageDataCacheMgr.h"
#include "trailer/TrailerManager.h"
#include "trailer/TrailerNames.h"
#include "trailer/TrailerTutorial.h"
#include "trailer/furniture/UI_Trailer_Shop.h"
#include "trailer/looks/Pop_Trailer_BackgroundSetting.h"
#include "trailer/looks/Pop_Trailer_Painting.h"
#include "trailer/menus/Pop_Friend_Trailer.h"
#include "trailer/menus/Pop_Trailer_Gridobject_Info.h"
#include "trailer/menus/UI_Trailer_Friend.h"
#include "trailer/menus/UI_Trailer_Place.h"
#include "trailer/menus/UI_Trailer_Place_Menu.h"
#include "trailer/placing/Placement.h"
#include "trailer/scene/PhotoFrame.h"
#include "trailer/scene/TrailerCamera.h"
#include "trailer/scene/YarnReactions.h"
#include "trailer/score/Pop_Trailer_Extends.h"
#include "trailer/score/Pop_Trailer_Result.h"
#include "trailer/score/Pop_Trailer_Result_ReadMore.h"
#include "trailer/score/Pop_Trailer_Result_Shop.h"
#include "trailer/screenshot/Pop_Trailer_Check.h"
#include "ui/LobbyPage.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "ui/popups/Pop_GraphicTuto.h"
#include "ui/popups/Pop_Loading.h"
#include "yarn/gifts/Pop_CreateGift.h"
#include "yarn/gifts/Pop_YarnGift.h"

REGISTER_COMPONENT(Panel_Trailer);

namespace {

using View = Panel_Trailer::TrailerView;

constexpr int kMusicCount = 2;
constexpr Vec2 kGiftToastPoint{0, -200};

// A null help text means that the view has no help, and ChangeView then hides the info button.
struct ViewLook {
    const char* icon;
    const char* title;
    const char* help;
};

// By view.
constexpr std::array<ViewLook, 9> kLooks{{
    {"trailer/camper", "_camper", "Pop_Help_Trailer_CamingCar"},
    {"trailer/place", "_place_mode", "Pop_Help_Trailer_Place"},
    {"trailer/book", "_furniture_book", "Pop_Help_Trailer_Furniture_Book"},
    {"trailer/camper", "_camper", "Pop_Help_Trailer_Extend"},
    {"trailer/camper", "_trailer_shop", "Pop_Help_Trailer_Shop"},
    {"trailer/camper", "_trailer_visit", "Pop_Help_Trailer_Visit"},
    {"trailer/camper", "_trailer_score_calc", "Pop_Help_Trailer_CamingCar"},
    {"trailer/book", "_furniture_combine", "Pop_Help_furniture_reform"},
    {"trailer/camera", "_trailer_screenshot_mode", nullptr},
}};

// The view's number is the index, so kLooks must keep the order of the enumerators. A view beyond
// the table makes at() throw.
const ViewLook& LookOf(View view) {
    return kLooks.at(static_cast<size_t>(view));
}

}  // namespace

Panel_Trailer::Panel_Trailer()
    : trailerManager(this, "trailerManager"),
      trailerTutorial(this, "trailerTutorial"),
      placeMenu(this, "placeMenu"),
      placeInterface(this, "placeInterface"),
      friendTrailerMenu(this, "friendTrailerMenu"),
      trailerShop(this, "trailerShop") {}

void Panel_Trailer::OnLoad() {
    WireMenus();
    WireLooks();
    WirePlacing();
    WireVisits();
    WireGifts();
    WireScores();
}

void Panel_Trailer::WireMenus() {
    backBtn->onClick.Add(this, &Panel_Trailer::CloseView);
    infoBtn->onClick.Add(this, &Panel_Trailer::OpenHelp);
    prevTrailerBtn->onClick.Add(trailerManager.Get(), &TrailerManager::PrevTraielr);
    nextTrailerBtn->onClick.Add(trailerManager.Get(), &TrailerManager::NextTrailer);
    trailerManager->onChangeTrailer.Add(this, &Panel_Trailer::TrailerChange);

    shopBtn->onClick.Add(this, [this] { ChangeView(View::Shop); });
    trailerShop->buyCaravan = [this](int carIndex, int colorIndex) { BuyCaravan(carIndex, colorIndex); };
    bookBtn->onClick.Add(this, [this] { ChangeView(View::Book); });
    combineBtn->onClick.Add(this, [this] { ChangeView(View::Combine); });
    screenShotBtn->onClick.Add(this, [this] { SlideMenuAway(View::ScreenShot); });
}

void Panel_Trailer::WireLooks() {
    paintingBtn->onClick.Add(this, [this] {
        // The popup arrives through a callback and may be null. The selected car is read only
        // then, not at the click.
        Pop_Trailer_Painting::Create(WhileAlive(this, [this](Pop_Trailer_Painting* popup) {
            if (!popup) return;
            popup->Init(trailerManager->SelectedCarIdx(),
                        WhileAlive(this, [this](int car, int color) { TrailerColorChange(car, color); }));
        }));
    });
    backgroundSettingBtn->onClick.Add(this, [this] {
        Pop_Trailer_BackgroundSetting::Create(WhileAlive(this, [this](Pop_Trailer_BackgroundSetting* popup) {
            if (!popup) return;
            popup->Init(trailerManager->SelectedCarIdx(),
                        WhileAlive(this, [this](int index) { BackgroundChange(index); }));
        }));
    });
}

void Panel_Trailer::WirePlacing() {
    placeMenuBtn->onClick.Add(this, [this] {
        // The scores are worked out before the slide, so that the menu has them when ChangeView
        // shows it.
        placeMenu->placeYarnScore = trailerManager->UpdateAllYarnScore();
        SlideMenuAway(View::Place);
    });
    placeMenu->onPlaceFurniture = [this](int id) { StartPlaceFurniture(id); };
    placeMenu->onPlaceYarn = [this](int id) { StartPlaceyarn(id); };
    placeMenu->onItemInfo = [](int id) { UIMgr::Instance->gridObjectInfo->OpenFor(id); };
    placeMenu->onSave = [this] {
        // Saving goes first because CloseView leads to ClosePlaceView, which asks the player about
        // open changes.
        trailerManager->SavePlace();
        CloseView();
    };
    placeMenu->onClear = [this] { trailerManager->ClearTrailer([this] { placeMenu->SetFold(false); }); };

    // The handlers below keep this reference, so the placement object must live as long as they
    // can be called.
    Placement& placement = *trailerManager->placement;
    placeInterface->Operate(placement);
    placeInterface->infoBtn->onClick.Add(this, [&placement] {
        if (placement.Selected()) UIMgr::Instance->gridObjectInfo->OpenFor(placement.GetSelectObject()->ID());
    });
    // The menu folds away while an object is being moved, and OnPlacedObject unfolds it again.
    placement.onSelectedObj.Add(this, [this] { placeMenu->SetFold(true); });
    placement.endPlaceObj.Add(this, &Panel_Trailer::OnPlacedObject);
}

void Panel_Trailer::WireVisits() {
    trailerManager->photoFrame->galleryBtn->onClick.Add(this, [this] {
        // There is no host while the player's own trailers are shown, and the button then does
        // nothing.
        if (const auto& host = trailerManager->GetFriendData()) {
            Navigation::Current().OpenGallery(host->uuid, host->nickname, {});
        }
    });
    nextFriendBtn->onClick.Add(this, &Panel_Trailer::VisitNextFriend);
    friendBtn->onClick.Add(this, [this] {
        Pop_Friend_Trailer::Create(WhileAlive(this, [this](Pop_Friend_Trailer* popup) {
            if (popup) popup->onVisit = WhileAlive(this, [this](int index) { FriendVisit(index); });
        }));
    });
}

void Panel_Trailer::WireGifts() {
    createGiftBtn->onClick.Add(this, [] { Pop_CreateGift::Create(); });
    yarnGiftBtn->onClick.Add(this, [this] {
        const int carIndex = trailerManager->SelectedCarIdx();
        const auto trailer = UserInfo::userTrailerSystemData.GetTrailerdata(carIndex);
        // A gift needs a receiver: the trailer must exist and the yarn placed in it must be one
        // that the player owns.
        if (!trailer || !UserInfo::ContainsYarn(trailer->yarnPlaceData.yarnid)) {
            return SystemUI::ShowToast(DataMgr::GetString("_give_gift_fail_none"));
        }
        const Pop_YarnGift::CloseEvent onClosed = WhileAlive(this, std::bind_front(&Panel_Trailer::GiftResult, this));
        // The car index was taken at the click, so the popup opens for that trailer even if
        // another has been selected since.
        Pop_YarnGift::Create([carIndex, onClosed](Pop_YarnGift* popup) {
            if (popup) popup->Open(carIndex, onClosed);
        });
    });
}

void Panel_Trailer::WireScores() {
    extendsBtn->onClick.Add(this, &Panel_Trailer::OpenExtends);
    scoreShopBtn->onClick.Add(this, [] { Pop_Trailer_Result_Shop::Create(); });
    scoreReadMoreBtn->onClick.Add(this, &Panel_Trailer::OpenScoreReadMorePopup);
    trailerManager->onScoreReadMore.Add(this, [this] { OpenScoreReadMorePopup(); });
}

bool Panel_Trailer::Open(std::optional<FriendData> host) {
    // Stored before opening, because OnEnable reads it to choose the first view. Opening without a
    // host also forgets an earlier one.
    friendData = std::move(host);
    return PanelBase::Open();
}

void Panel_Trailer::OnEnable() {
    SoundMgr::PlayBgm(fmt::format("trailer_{0}", Random::Looks().Range(1, kMusicCount + 1)));
    UserInfo::IsTrailer = true;
    // GoToLobby leaves this set. Without the reset, CloseView would refuse to do anything the next
    // time the panel is opened.
    isLeaving = false;
    isSliding = false;
    trailerManager->isLock = false;

    if (friendData) {
        // Shown before the host's data is there. VisitHost then either fills the view or leaves
        // it. A visit skips both the tutorial and the tally.
        ChangeView(View::Visit);
        VisitHost(*friendData);
        return;
    }
    // The manager stays locked while a tutorial runs, and the callback unlocks it.
    trailerManager->isLock = trailerTutorial->CheckTutorial([this] { trailerManager->isLock = false; });
    // The tutorial has precedence. The tally flag isn't touched here, so the announcement can
    // still come at a later opening.
    if (!trailerManager->isLock && UserInfo::userTrailerSystemData.isCalculateCampingCarScore) return AnnounceTally();
    ShowOwnTrailers();
}

void Panel_Trailer::OnDisable() {
    UserInfo::IsTrailer = false;
}

void Panel_Trailer::ShowOwnTrailers() {
    ChangeView(View::Trailer);
    trailerManager->LoadTrailerData();
}

void Panel_Trailer::AnnounceTally() {
    ChangeView(View::PointResult);
    // ChangeView has just shown the points for this view. They stay hidden until the player asks
    // to read more, which changes to the same view again.
    pointBoder->SetActive(false);
    Pop_Trailer_Result::Create(WhileAlive(this, [this](Pop_Trailer_Result* popup) {
        if (!popup) {
            // The view may have changed before the popup arrived, and closing must not hit another
            // view. Without a popup, CloseView still clears the tally flag and shows the player's
            // trailers.
            if (trailerView == View::PointResult) CloseView();
            return;
        }
        popup->SetContent();
        popup->onClose = WhileAlive(this, [this] {
            if (trailerView == View::PointResult) CloseView();
        });
        popup->onReadMore = WhileAlive(this, [this] {
            ChangeView(View::PointResult);
            // Must follow ChangeView, which hides the car in the result view.
            trailerManager->SetActiveCar(true);
            trailerManager->LoadTrailerData();
        });
    }));
}

void Panel_Trailer::OpenScoreReadMorePopup() {
    // Both a button and the manager's event lead here, so a second request must not stack another
    // popup on the first.
    if (trailerView != View::PointResult || UIMgr::Instance->GetActivePopup<Pop_Trailer_Result_ReadMore>()) return;
    Pop_Trailer_Result_ReadMore::Create(WhileAlive(this, [this](Pop_Trailer_Result_ReadMore* popup) {
        if (popup) popup->SetContent(trailerManager->Score(), trailerManager->SelectedCarIdx());
    }));
}

void Panel_Trailer::OpenExtends() {
    auto& popup = UIMgr::Instance->trailerExtends;
    popup->trailerIndex = trailerManager->SelectedCarIdx();
    // The popup is a shared one, so its index and callback are set afresh before each opening.
    popup->onExtends = WhileAlive(this, [this](int carIndex) { TrailerExtend(carIndex); });
    // The view changes only if the popup did open. Closing it runs CloseView, which goes from
    // Extends back to the main menu.
    if (popup->Open(WhileAlive(this, [this] { CloseView(); }))) ChangeView(View::Extends);
}

void Panel_Trailer::SetShow(bool shown) {
    if (!IsActive()) return;
    node->visible = shown;
    trailerManager->SetActiveCar(shown);
}

// Sets each part on or off for the given view, whatever the previous view was, so any view can
// follow any other. A new view needs its entry in kLooks and a place in these conditions.
void Panel_Trailer::ChangeView(TrailerView view) {
    trailerView = view;
    // The slides of SlideMenuAway and LeavePlaceMode end here. Until then CloseView refuses to
    // act.
    isSliding = false;
    const auto isAmong = [view](std::initializer_list<View> views) { return std::ranges::count(views, view) > 0; };

    titleIcon->SetSprite(LookOf(view).icon);
    titleText->SetText(DataMgr::GetString(LookOf(view).title));
    // Hiding the button also keeps OpenHelp from being clicked in a view whose help is null.
    infoBtn->SetActive(LookOf(view).help != nullptr);
    trailerManager->SetActiveCar(isAmong({View::Trailer, View::Place, View::Visit, View::ScreenShot}));
    trailerManager->SetPlaceMode(view == View::Place);

    arrows->SetActive(isAmong({View::Trailer, View::Visit, View::PointResult}));
    nameBorder->SetActive(isAmong({View::Trailer, View::Visit}));
    pointBoder->SetActive(view == View::PointResult);
    placeMenu->SetActive(view == View::Place);
    furnitureList->SetActive(view == View::Book);
    trailerShop->SetActive(view == View::Shop);
    friendTrailerMenu->SetActive(view == View::Visit);
    furnitureCombine->SetActive(view == View::Combine);
    screenShotMenu->SetActive(view == View::ScreenShot);

    mainMenu->SetActive(view == View::Trailer);
    // Undoes what SlideMenuAway did to the menu.
    mainMenu->interactable = true;
    if (view == View::Trailer) menuTween->Restart();
}

// Plays the menu's animation backwards and changes the view only when it ends. In the meantime the
// menu takes no input and the arrows are hidden, so the selected trailer can't be switched with
// them.
void Panel_Trailer::SlideMenuAway(TrailerView next) {
    isSliding = true;
    mainMenu->interactable = false;
    arrows->SetActive(false);
    menuTween->PlayReverse([this, next] { ChangeView(next); });
}

// Steps back once and answers whether the panel is on its way to the lobby. From the shop, the
// first call returns to the main menu and gives false, and the next one starts leaving and gives
// true.
bool Panel_Trailer::Close() {
    if (!IsActive()) return false;
    // During a slide this gives false, and once leaving has begun it gives true without starting
    // it again.
    if (isSliding || isLeaving) return isLeaving;
    // A friend's trailers are left for the lobby as the player's own are, and not by way of them.
    if (trailerView == View::Visit) {
        GoToLobby();
    } else {
        CloseView();
    }
    // GoToLobby sets the flag at once, before the loading screen does its work, so it can be read
    // here.
    return isLeaving;
}

void Panel_Trailer::CloseView() {
    if (isSliding || isLeaving) return;
    switch (trailerView) {
        case View::Trailer: return GoToLobby();
        case View::Place: return ClosePlaceView();
        case View::ScreenShot: return CloseScreenShotView();
        case View::Visit:
            ShowOwnTrailers();
            // While the first trailer tutorial isn't finished, a visit ends in the lobby and not
            // at the player's own trailers.
            if (!UserInfo::tutorialModule.IsTutoEnd(TutorialType::Trailer_0)) GoToLobby();
            return;
        case View::PointResult:
            // Leaving the result counts as having seen it, so the next opening doesn't announce
            // the same tally.
            UserInfo::userTrailerSystemData.isCalculateCampingCarScore = false;
            return ShowOwnTrailers();
        // Book, shop, combining and extending have nothing to confirm and go straight back to the
        // main menu.
        default: return ChangeView(View::Trailer);
    }
}

void Panel_Trailer::GoToLobby() {
    // Set before the loading screen opens, so that a further press on back can't start this twice.
    isLeaving = true;
    UIMgr::Instance->loading->OpenWithAction(WhileAlive(this, [this] {
        trailerManager->SetActiveCar(false);
        trailerManager->Dispose();
        // The base method is called because this class's own Close returns early once isLeaving is
        // set.
        PanelBase::Close();
        Navigation::Current().OpenLobby();
        UserInfo::cacheMgr->Dispose();
        // Drops the gallery that LoadGalleryOf stored for a visit.
        UserInfo::tempGallery.clear();
        // The page is chosen one frame after the lobby was opened, and the loading screen covers
        // the change until then.
        Timers::NextFrame(this, [] {
            Navigation::Current().ShowPage(LobbyPage::WorldMap);
            UIMgr::Instance->loading->FadeAndClose();
        });
    }));
}

void Panel_Trailer::TrailerChange(int index, int count, int lastScore, int currentScore) {
    // Of three trailers, index 0 has only the next arrow, 1 has both and 2 has only the previous
    // one. A single trailer has neither.
    prevTrailerBtn->SetActive(index > 0);
    nextTrailerBtn->SetActive(index < count - 1);
    friendTrailerMenu->SetTrailerName(TrailerName(index));
    trailerNumberText->SetText(std::to_string(index + 1));
    trailerNameText->SetText(DataMgr::GetString(index == 0 ? "_camper" : "_caravan"));
    // The text shows the last score, while the place menu works with the current one.
    pointText->SetText(FormatValue(lastScore, "#,0"));
    placeMenu->placeYarnScore = currentScore;
}

void Panel_Trailer::OpenHelp() {
    Pop_GraphicTuto::Present(LookOf(trailerView).help);
}

void Panel_Trailer::FriendVisit(int friendIndex) {
    if (friendIndex < 0 || friendIndex >= std::ssize(UserInfo::friendDatas)) return;
    // A copy, since the friend list may change before the reply arrives.
    const FriendData host = UserInfo::friendDatas[friendIndex];
    LoadGalleryOf(host, WhileAlive(this, [this, host] { VisitHost(host); }));
}

// Fetches the host's gallery and calls onLoaded only after storing it. On failure onLoaded isn't
// called, so the current view stays.
void Panel_Trailer::LoadGalleryOf(const FriendData& host, Action onLoaded) {
    // Shared by the two handlers below: once the failure handler has cleared it, the reply is
    // ignored.
    const auto isAwaited = std::make_shared<bool>(true);
    Request(NWMgr::senderM->UserGallery(host.uuid))
        .OnRefused([](const OneMessage&) { SystemUI::ShowToast(DataMgr::GetString("_info_gallery_load_feaild")); })
        .OnFailure([isAwaited](ResultCode) { *isAwaited = false; })
        .Then([onLoaded = std::move(onLoaded), isAwaited](const OneMessage& reply) {
            if (!*isAwaited) return;
            UserInfo::SetTempGallery(reply.usergallery().stagelist());
            onLoaded();
        });
}

void Panel_Trailer::VisitHost(const FriendData& host) {
    trailerManager->LoadTrailerData(host, [this, host](bool isShown) {
        if (isShown) {
            friendTrailerMenu->SetContent(host);
            ChangeView(View::Visit);
        } else if (trailerManager->SelectedCarIdx() < 0) {
            CloseView();  // the panel was opened for this visit, and has nothing else to show
        }
    });
}

void Panel_Trailer::VisitNextFriend() {
    const std::vector<FriendData>& friends = UserInfo::friendDatas;
    const std::optional<FriendData>& host = trailerManager->GetFriendData();
    // The search gives the end for a host who is no longer in the list. With three friends, a host
    // at index 1 leads to 2, one at 2 gives 3 and wraps to 0, and an unknown one gives 4 and also
    // wraps to 0. With no friends the result is 0, which FriendVisit rejects.
    const auto next = host ? std::ranges::find(friends, host->uuid, &FriendData::uuid) - friends.begin() + 1 : 0;
    FriendVisit(next < std::ssize(friends) ? static_cast<int>(next) : 0);
}

void Panel_Trailer::StartPlaceFurniture(int furnitureId) {
    const auto stock = UserInfo::TryGetUserFurnitureData(furnitureId);
    if (!stock) return;
    // The object starts at the camera's position, so it appears where the player is looking. The
    // list is refreshed only if placing has begun.
    const bool isDone = trailerManager->placement->StartPlaceFurniture(*stock, trailerManager->mCamera->position);
    if (isDone) placeMenu->ScrollRefresh();
}

void Panel_Trailer::StartPlaceyarn(int yarnId) {
    const auto start = [this, yarnId] {
        trailerManager->placement->StartPlaceYarn(yarnId, trailerManager->mCamera->position);
    };
    const auto shown = UserInfo::userTrailerSystemData.GetTrailerdata(trailerManager->SelectedCarIdx());
    // When the yarn now in this trailer can still be petted, the player has to confirm first.
    // Otherwise placing starts at once.
    if (!YarnReactions::CanPet(shown->yarnPlaceData.yarnid, shown->carIndex)) return start();

    SystemUI::ShowPopup({.buttonType = SystemPopup::Type::OkCancel,
                         .title = DataMgr::GetString("_common_help"),
                         .content = DataMgr::GetString("_yarn_place_msg")},
                        WhileAlive(this, [start](SystemUI::Answer answer) {
                            if (answer == SystemUI::Answer::Ok) start();
                        }));
}

void Panel_Trailer::OnPlacedObject(const GridObject* object) {
    // The object's identity tells the yarn from furniture, whose placing leaves the menu's yarn
    // score unchanged.
    if (object == trailerManager->currentTrailer->placeYarn) {
        if (const auto yarn = UserInfo::TryGetUserYarn(object->ID())) placeMenu->placeYarnScore = yarn->TrailerScore;
    }
    placeMenu->SetFold(false);
}

void Panel_Trailer::ClosePlaceView() {
    const Placement& placement = *trailerManager->placement;
    // An object that is still being moved must be put down or dropped first, so closing does
    // nothing here.
    if (placement.Selected()) return;
    if (!placement.changes.IsChange()) return LeavePlaceMode();
    SystemUI::Confirm(DataMgr::GetString("_place_revet_message"), WhileAlive(this, [this] {
                          // Reverts while place mode is still on, since LeavePlaceMode switches it
                          // off.
                          trailerManager->RevertAll();
                          LeavePlaceMode();
                      }));
}

void Panel_Trailer::LeavePlaceMode() {
    // Blocks closing until the menu has folded and ChangeView clears the flag.
    isSliding = true;
    trailerManager->SetPlaceMode(false);
    placeMenu->SetFold(true, [this] { ChangeView(View::Trailer); });
}

void Panel_Trailer::CloseScreenShotView() {
    const Action leave = WhileAlive(this, [this] { ChangeView(View::Trailer); });
    // The view stays open until the popup reports back, and it also stays if no popup could be
    // made.
    Pop_Trailer_Check::Create([leave](Pop_Trailer_Check* popup) {
        if (popup) popup->onCheck = leave;
    });
}

void Panel_Trailer::TrailerExtend(int carIndex) {
    // The extend view hides the car, so it has to be shown again before it is expanded.
    trailerManager->SetActiveCar(true);
    trailerManager->ExpandTrailer(carIndex);
}

void Panel_Trailer::BuyCaravan(int carIndex, int colorIndex) {
    // Leaves the shop first, so that the trailers are visible when the purchase is carried out.
    ChangeView(View::Trailer);
    trailerManager->BuyTrailer(carIndex, colorIndex);
}

void Panel_Trailer::TrailerColorChange(int carIndex, int colorIndex) {
    trailerManager->ChangeTrailerColor(carIndex, colorIndex);
}

void Panel_Trailer::BackgroundChange(int index) {
    trailerManager->SetCampingCarBackground(index);
}

void Panel_Trailer::GiftResult(int carIndex, int favorability, bool showEffect) {
    if (showEffect) {
        // Told on the main menu and on the toast layer both, which stand one over the other.
        const std::string result = Format(DataMgr::GetString("_give_gift_result_msg"), favorability);
        SystemUI::ShowToast(mainMenu.Get(), kGiftToastPoint, result);
        SystemUI::ShowToast(kGiftToastPoint, result);
    }
    // Called with or without the effect; the manager gets the flag and the trailer's index in both
    // cases.
    trailerManager->GiftEffect(carIndex, showEffect);
}
