/*
 * Services open in the order storage, HTTP, device, audio and close in the reverse order, so each
 * one closes while those opened ahead of it are still there. In between, UpdateServices gives
 * HTTP, audio and device their turn in the early phase of a frame.
 */
#include "foundation/Platform.h"

#include "assets/AssetManager.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/network/Http.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "foundation/Deployment.h"

namespace {

void UpdateServices() {
    if (Time::IsVirtual()) {
        Http::FinishTransfers();
    } else {
        Http::Update();
    }
    Audio::Update(Time::Passed());
    Device::Update();
}

}  // namespace

Platform::Platform(const Options& options) {
    const Deployment& deployment = Deployment::Current();
    Storage::Open(options.home);
    Http::Open(deployment.trustedAuthority);
    Device::Open({.hasDesktop = options.windowed,
                  .offersTestIdentity = deployment.isLocal,
                  .analyticsUrl = deployment.analyticsUrl});
    Audio::Open(options.windowed);
    // Comes last, when the services that the callback updates are open.
    Timers::EveryFrame(this, UpdateServices, Phase::Early);
}

Platform::~Platform() {
    AssetManager::RuntimeInitializeOnLoad();  // what it knows belongs to these folders
    Audio::Close();
    Device::Close();
    Http::Close();
    Storage::Close();
}
