// The title scene: takes the client from its start, or from a return to the title, through the update and the sign-in
// to the lobby.
#pragma once

#include "app/title/TitleGauge.h"
#include "app/title/TitlePatch.h"
#include "engine/widgets/Button.h"
#include "meta/account/Pop_NameCreate.h"
#include "meta/account/Pop_Terms.h"
#include "protocol/Protocol.h"

class Title : public Component {
protected:
    void Configure(Attributes& attributes) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine FadeIn();
    Routine StartUp();
    // Opens the login connection and checks the protocol version.
    void ReachLoginServer(Action onReady);
    void SignInOrOffer();

    void OnGuestButton();
    void SignInByButton(LoginType loginType);
    void LoginTry(LoginType loginType, bool isSkip);
    void OnLoginFailed(ResultCode result);
    void OfferSignIn();
    void SetButtonsInteractable(bool interactable);

    void OnLoginSuccess();
    void AskForTerms();
    Routine LoadeScene();

    Child<TitlePatch> patch{this, "."};
    Child<Node> canvasGroup{this, "canvasGroup"};
    Child<TitleGauge> gauge{this, "gauge"};
    Child<Node> loadingObj{this, "loadingObj"};
    Child<Node> popupLogin{this, "popupLogin"};
    Child<Button> btnGoogle{this, "btnGoogle"};
    Child<Button> btnGuest{this, "btnGuest"};
    Child<Node> testIdentityNote{this, "testIdentityNote"};
    Child<Node> subLogo{this, "subLogo"};
    Child<Pop_NameCreate> nameCreate{this, "Pop_NameCreate"};
    Child<Pop_Terms> terms{this, "Pop_Terms"};

    float speed = 1;  // of the fade, in alpha a second
};
