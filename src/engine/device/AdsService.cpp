/*
 * Answers requests from the flags that say what is on offer, and hands the outcomes to Device.
 */
#include "engine/device/AdsService.h"

#include <memory>
#include <utility>

#include "engine/device/Device.h"

void AdsService::Initialize(const std::string& /*appId*/, std::function<void(bool)> done) const {
    Device::Complete(std::move(done), initializes);
}

void AdsService::Load(AdKind kind, const std::string& /*unitId*/, std::function<void(bool)> done) const {
    Device::Complete(std::move(done), Has(kind));
}

void AdsService::Show(AdKind kind, const std::string& /*unitId*/, Ended done) const {
    // A request that can't be shown still ends, as Failed, so the caller is not left waiting.
    if (!Has(kind) || !showPlaceholder) {
        Device::Complete(std::move(done), AdResult::Failed);
        return;
    }
    // Copies of this callback share one `done`. The first end takes it out and leaves null, so a
    // second end has nothing left to run.
    showPlaceholder(kind, [pending = std::make_shared<Ended>(std::move(done))](AdResult result) {
        Device::Complete(std::exchange(*pending, nullptr), result);
    });
}

void AdsService::ShowBanner(bool atBottom, std::function<void()> shown) {
    // Without a banner the state stays as it was and `shown` is not called.
    if (!Has(AdKind::Banner)) return;
    bannerShown = true;
    bannerAtBottom = atBottom;
    Device::Later(std::move(shown));
}

bool AdsService::Has(AdKind kind) const {
    if (!initializes) return false;
    if (kind == AdKind::Rewarded) return hasRewarded;
    return kind == AdKind::Interstitial ? hasInterstitial : hasBanner;
}
