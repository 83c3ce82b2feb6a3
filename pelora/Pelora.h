#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "pelora/Card.h"
#include "pelora/Language.h"
#include "pelora/PeloraConfiguration.h"
#include "pelora/PeloraSettings.h"
#include "pelora/TextTable.h"

namespace pelora {

/// A local stand-in for the publisher's SDK: no network, only the files of the data folder's `pelora` subfolder.
/// It is initialised as soon as it starts; serves the text table and the remote configuration; keeps the
/// rate-prompt flag and the consent in the device's key-value store (in memory when none is installed); writes every
/// analytics call, advert shown, rate prompt and consent change to its event file; and opens one modal card at a
/// time. Before `Start` nothing is available and nothing is recorded. Main thread only.
class Pelora {
public:
    /// Length of a rewarded video; closing it earlier counts as not watched.
    static constexpr float RewardedVideoSeconds = 3.0f;
    /// Length of an interstitial, which then closes by itself.
    static constexpr float InterstitialSeconds = 2.0f;
    /// Time since start before which a banner is not loaded yet.
    static constexpr double BannerLoadDelaySeconds = 1.0;
    static constexpr std::string_view SdkVersion = "1.4.0";

    /// Starts (or restarts) the stand-in with `configuration`; reads its settings and texts.
    static void Start(const PeloraConfiguration& configuration);
    /// Forgets everything, closing any card without calling its callback; as before `Start`.
    static void Stop();
    static bool IsInitialized();
    static std::string Version() { return std::string(SdkVersion); }
    static const PeloraSettings& Settings();

    static int CanvasSortingOrder();
    static void SetCanvasSortingOrder(int order);

    /// Whether an advert for `placement` can be shown now: the kind is switched on in the settings, the placement is
    /// not empty and no other advert card is open.
    static bool IsInterstitialAvailable(std::string_view placement);
    static bool IsRewardedVideoAvailable(std::string_view placement);
    /// Opens the advert card; `onClosed` (may be empty) runs once when it closes. When no advert can be shown it
    /// runs at once, so that a caller never waits for nothing.
    static void ShowInterstitial(std::string_view placement, std::function<void()> onClosed);
    /// As `ShowInterstitial`; `onClosed` is told whether the video was watched to the end.
    static void ShowRewardedVideo(std::string_view placement, std::function<void(bool watched)> onClosed);
    /// Shows the banner when the settings allow it; nothing otherwise.
    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerVisible();
    static double BannerLoadDelay() { return BannerLoadDelaySeconds; }

    /// Raised when a card opens, with it; the one who draws the cards listens. It outlives `Stop`.
    static engine::Event<const std::shared_ptr<Card>&>& CardOpened();
    /// Raised when the banner shows (true) or hides (false).
    static engine::Event<bool>& BannerChanged();

    /// The card on top, or null.
    static const Card* CurrentCard();
    /// The player's close of the card on top; nothing without one.
    static void CloseCard();

    /// The row of texts of `key`, one per language in `TextTable::Columns` order; null when the table lacks it.
    static const TextTable::Row* RemoteMessageRow(std::string_view key);
    static bool HasLocalizedMessage(std::string_view key);
    struct LocalizedMessage {
        std::string text;
        /// The current language had no text and the English one stands in.
        bool isDefaultLanguage = false;
    };
    static std::optional<LocalizedMessage> GetLocalizedMessage(std::string_view key);
    static Language CurrentLanguage();
    static void ChangeLanguage(Language language);

    /// Whether privacy consent applies to this player; none before `Start`.
    static std::optional<bool> IsPrivacyApplicable();
    static void RevokeConsent();
    static bool IsConsentRevoked();
    /// Opens the privacy text card.
    static void ShowPrivacyPolicy();

    /// Opens the rate prompt card and remembers, across runs, that it was shown.
    static void ShowRatePrompt();
    static bool WasRatePromptShown();
    /// The device's store page at `url`: with no store on this system, the stand-in writes the request to its event
    /// file. Nothing before `Start`.
    static void OpenStorePage(std::string_view url);

    /// The text of `pelora/remote-config.json`, or empty when there is none.
    static std::string RemoteConfigText();

    /// Writes one event (a JSON object with an "event" member) to the event file; nothing before `Start`. The
    /// SDK's own parts (analytics, adverts) call it.
    static void RecordEvent(const nlohmann::json& event);

private:
    static void OpenCard(std::shared_ptr<Card> card);
};

} // namespace pelora
