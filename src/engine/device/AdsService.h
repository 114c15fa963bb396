// An ads service without ads: in place of a full-screen ad, it has the game show a placeholder.
#pragma once

#include <functional>
#include <string>

enum class AdKind { Rewarded, Interstitial, Banner };

enum class AdResult {
    Completed,  // watched to its end; a rewarded ad has earned its reward
    Skipped,
    Failed,  // nothing was shown
};

class AdsService {
public:
    using Ended = std::function<void(AdResult)>;

    // How long a placeholder stands before it counts as watched.
    static constexpr float kPlaceholderSeconds = 2;

    // Set by the game: shows a card that is marked as a placeholder, and calls `end` when the player leaves it.
    std::function<void(AdKind kind, Ended end)> showPlaceholder;

    // The player has opened the banner's content, and has come back. Only tests raise these.
    std::function<void()> onBannerOpened;
    std::function<void()> onBannerClosed;

    // What the service has to offer; tests change it.
    bool initializes = true;
    bool hasRewarded = true;
    bool hasInterstitial = false;
    bool hasBanner = false;
    float bannerHeight = 0;  // in screen pixels

    void Initialize(const std::string& appId, std::function<void(bool succeeded)> done) const;
    void Load(AdKind kind, const std::string& unitId, std::function<void(bool loaded)> done) const;
    // Shows a rewarded or an interstitial ad. `done` runs once, after the ad has closed.
    void Show(AdKind kind, const std::string& unitId, Ended done) const;

    void ShowBanner(bool atBottom, std::function<void()> shown = nullptr);
    void HideBanner() { bannerShown = false; }
    bool IsBannerShown() const { return bannerShown; }
    bool IsBannerAtBottom() const { return bannerAtBottom; }

private:
    bool Has(AdKind kind) const;

    bool bannerShown = false;
    bool bannerAtBottom = true;
};
