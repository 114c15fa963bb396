/*
 * Takes the player from the fading title to the lobby: patching, reaching the login server,
 * signing in, then name and terms where needed. The start-up runs while the title still fades in,
 * so results that the player should see are queued in AfterFadeIn and shown when the fade releases
 * them. Callbacks that touch the title are mostly wrapped in WhileAlive, because replies can
 * arrive after the scene has gone. A failed or cancelled sign-in leads back to OfferSignIn, which
 * makes the buttons usable again.
 */
#include "app/title/Title.h"

#include "app/LobbyScene.h"
#include "data/DataMgr.h"
#include "engine/device/Device.h"
#include "engine/device/SignInService.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Timers.h"
#include "foundation/SoundMgr.h"
#include "net/AfterFadeIn.h"
#include "net/NWMgr.h"
#include "net/NetMessages.h"
#include "net/Request.h"
#include "net/upkeep/MovedServers.h"
#include "net/upkeep/ServerWideResults.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(Title);

namespace {

// The consents that the account has given hold over this device's settings.
void AdoptConsents() {
    LocalData& settings = UserInfo::localData;
    // A date above zero is a consent; zero or below is none.
    const auto [newsDate, adsDate] = UserInfo::pushDatas;
    // The exchange stores the new setting and yields the old one, so the reset runs only on a
    // change. With newsNotice true and newsDate 0, the setting turns false and FCMReset runs; a
    // second call does nothing more.
    if (std::exchange(settings.newsNotice, newsDate > 0) != (newsDate > 0)) settings.FCMReset();
    if (std::exchange(settings.adsNotice, adsDate > 0) != (adsDate > 0)) settings.FCMADReset();
}

// Once the title has faded in, and while its owner lives; with the arguments that it was called with.
template <class Function>
auto Shown(const Object* owner, Function function) {
    // The inner lambda copies the arguments, since it may run long after this call has returned.
    return [alive = WhileAlive(owner, std::move(function))](auto... args) {
        AfterFadeIn::Run([alive, args...]() mutable { alive(args...); });
    };
}

}  // namespace

void Title::Configure(Attributes& attributes) {
    attributes.Read("speed", speed);
}

void Title::OnStart() {
    // The buttons stay locked until OfferSignIn, so that no sign-in can begin before the patch and
    // the version check are done.
    SetButtonsInteractable(false);
    UserInfo::LoadLocalData();
    // Must come before the language test below, which reads the language chosen here.
    DataMgr::FristLangauge();
    // Korean alone writes the name in its own letters, under the knitted Latin ones.
    subLogo->SetActive(DataMgr::GetLngIdx() == Language::Korean);
    testIdentityNote->SetActive(Device::GetSignIn().IsTestIdentity());

    btnGuest->onClick.Add(this, &Title::OnGuestButton);
    btnGoogle->onClick.Add(this, [this] { SignInByButton(OneMessage::LOGIN_GOOGLE); });
    Start(FadeIn());
    Start(LobbyScene::ReadAhead());
    SoundMgr::PlayBgm("bgm_3");
}

void Title::OnDestroy() {
    // Drops what this title still has queued, so that none of it runs on a destroyed object.
    AfterFadeIn::Forget(this);
}

// The start-up goes on behind the fade, and shows what comes of it once the title has faded in (AfterFadeIn).
Routine Title::FadeIn() {
    // The hold must be in place before StartUp begins, or an early result would be shown over a
    // half-faded title.
    AfterFadeIn::Hold(this);
    Start(StartUp());
    // Speed divides the duration: at 2 the fade takes half as long as at 1.
    co_await Animate(1 / speed, [this](float progress) { canvasGroup->alpha = progress; });
    patch->Reveal();
    AfterFadeIn::Release();
}

Routine Title::StartUp() {
    co_await Finished(patch->Start(patch->PatchAnalysis()));
    // After a failed patch the start-up ends here, and no login is tried.
    if (!patch->Succeeded()) co_return;
    ReachLoginServer([this] { SignInOrOffer(); });
    // Runs alongside the login. It comes after the patch because the panel is built with the texts
    // of the language file.
    Start(LobbyScene::BuildAhead());
}

// Connects, checks the protocol version, and only then calls onReady. On failure onReady is never
// called; the player is led elsewhere or back to the sign-in offer.
void Title::ReachLoginServer(Action onReady) {
    NWMgr::LoginServerConnect(WhileAlive(this, [this, onReady = std::move(onReady)](bool connected) {
        if (!connected) return AfterFadeIn::Run([] { MovedServers::FollowOrQuit(NetMessages::ServerUnreachable()); });

        // Behind the fade the indicator waits for it too, and shows only if the reply has not come by then.
        const bool behindTheFade = AfterFadeIn::Held();
        // Shared by the queued indicator and the reply handlers, which all run after this function
        // has returned.
        const auto waiting = std::make_shared<bool>(true);
        if (behindTheFade) {
            // If the reply comes during the fade, waiting is already false when this runs and no
            // indicator appears. If it comes later, the indicator is switched on here and off
            // again by answered.
            AfterFadeIn::Run([waiting] {
                if (*waiting) SystemUI::SetLoading(true);
            });
        }
        const auto answered = [waiting, behindTheFade] {
            if (behindTheFade && SystemUI::IsLoading()) SystemUI::SetLoading(false);
            *waiting = false;
        };
        const auto onFailure = WhileAlive(this, [this, answered](ResultCode result) {
            answered();
            // The next attempt must begin with a version check again.
            NWMgr::GameServerDisConnect(true);
            Shown(this, [this](ResultCode result) { OnLoginFailed(result); })(result);
        });
        Request request(NWMgr::senderM->VersionCheck(kProtocolVersion));
        if (behindTheFade) std::ignore = request.WithoutIndicator();
        request.QuietWhenRefused()
            .OnLost([](ResultCode) {})
            .OnFailure(onFailure)
            .Then(WhileAlive(this, [onReady, answered](const OneMessage&) {
                answered();
                onReady();
            }));
    }));
}

void Title::SignInOrOffer() {
    // A sign-in requested beforehand goes first. The exchange clears it as it is read, so it is
    // tried once and a return to the title doesn't repeat it; this is also the one path that
    // passes isSkip as true.
    if (UserInfo::RequestLoginType != OneMessage::LOGIN_NONE) {
        LoginTry(std::exchange(UserInfo::RequestLoginType, OneMessage::LOGIN_NONE), true);
    } else if (UserInfo::IsLogined()) {
        LoginTry(OneMessage::LOGIN_NONE, false);
    } else if (UserInfo::IsUnreadable()) {
        // The account can't be read, so the player is told first, and the sign-in is offered once
        // the popup is answered.
        Shown(this, [this] {
            SystemUI::ShowPopup(DataMgr::GetString("_account_unreadable"), SystemPopup::Type::Ok,
                                WhileAlive(this, [this](SystemPopup::Answer) { OfferSignIn(); }));
        })();
    } else {
        Shown(this, [this] { OfferSignIn(); })();
    }
}

void Title::OnGuestButton() {
    const auto onAnswer = [this](SystemPopup::Answer answer) {
        // An answer other than Ok starts nothing and leaves the buttons as they were.
        if (answer == SystemPopup::Answer::Ok) SignInByButton(OneMessage::LOGIN_NONE);
    };
    SystemUI::ShowPopup(DataMgr::GetString("_guest_notice"), SystemPopup::Type::Ok, WhileAlive(this, onAnswer));
}

void Title::SignInByButton(LoginType loginType) {
    // Keeps a second tap from starting another attempt while this one is under way.
    SetButtonsInteractable(false);
    // A failed attempt may have left the login server behind.
    if (NWMgr::IsOnLoginServer()) {
        LoginTry(loginType, false);
    } else {
        ReachLoginServer([this, loginType] { LoginTry(loginType, false); });
    }
}

// Wraps the outcomes so that they wait for the fade. ConnectFailed captures nothing of the title,
// so it needs no check that the title still lives.
void Title::LoginTry(LoginType loginType, bool isSkip) {
    const LoginCallbacks callbacks{
        .LoginSuccess = Shown(this, [this] { OnLoginSuccess(); }),
        .UserCancel = Shown(this, [this] { Timers::NextFrame(this, [this] { OfferSignIn(); }); }),
        .LoginFailed = Shown(this, [this](ResultCode result) { OnLoginFailed(result); }),
        .ConnectFailed =
            [] {
                AfterFadeIn::Run([] { MovedServers::FollowOrQuit(DataMgr::GetString("_info_serverConnectFailed")); });
            },
    };
    NWMgr::Login(loginType, callbacks, isSkip);
}

void Title::OnLoginFailed(ResultCode result) {
    // A server's RESULT_ERROR replaces this scene first, so one that is still here came from the sign-in service.
    Timers::NextFrame(this, [this, result] {
        // RESULT_ERROR gets a fixed text and other codes one of their own. A code that
        // ServerWideResults tells the player about gets no second popup here. In each case the
        // sign-in is offered again.
        if (result == OneMessage::RESULT_ERROR) {
            SystemUI::ShowPopup(DataMgr::GetString("_failed_login_1"));
        } else if (!ServerWideResults::TellsPlayer(result)) {
            SystemUI::ShowPopup(NetMessages::LoginFailed(result));
        }
        OfferSignIn();
    });
}

void Title::OfferSignIn() {
    popupLogin->SetActive(true);
    SetButtonsInteractable(true);
}

void Title::SetButtonsInteractable(bool interactable) {
    btnGoogle->SetInteractable(interactable);
    btnGuest->SetInteractable(interactable);
}

void Title::OnLoginSuccess() {
    popupLogin->SetActive(false);
    // A player without a name goes on to the terms after choosing one, whatever consents the
    // server holds.
    if (UserInfo::Name().empty()) return nameCreate->ShowCreateName([this] { AskForTerms(); });

    const auto [newsDate, adsDate] = UserInfo::pushDatas;
    // A date that isn't zero counts as an answer, even a negative one. With newsDate -5 and
    // adsDate 0 the server has consents, and AdoptConsents switches both notices off.
    const bool serverHasConsents = newsDate != 0 || adsDate != 0;
    if (serverHasConsents) AdoptConsents();

    // Skipping the terms takes both the server's record and this device's own flag, so a new
    // device asks again.
    if (serverHasConsents && UserInfo::localData.terms) {
        Start(LoadeScene());
    } else {
        AskForTerms();
    }
}

void Title::AskForTerms() {
    terms->ShowTermsPopup([this] {
        UserInfo::localData.terms = true;
        // Saved before the scene change, so that the next start finds the terms accepted.
        UserInfo::SaveLocalData();
        Start(LoadeScene());
    });
}

Routine Title::LoadeScene() {
    loadingObj->SetActive(true);
    gauge->Show(0, "0%");
    // Waits at least one frame even if the time is already synced, then for as long as the sync
    // takes; there is no time limit here.
    do {
        co_await NextFrame();
    } while (!UserInfo::IsTimeSync());

    gauge->Show(1, "100%");
    // A start shows the title once.
    const auto own = SpriteSheet::Find("title");
    // If the sheet isn't found, an empty list is passed instead of reading pages through null.
    Renderer::LetGoOfPicturesLeftBehind(own ? own->Pages() : std::vector<TexturePtr>{});
    Scenes::Load("Lobby");
}
