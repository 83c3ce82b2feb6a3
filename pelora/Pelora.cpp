/*
 * Keeps one process-wide state behind static calls: settings, texts, the event log, the current
 * card, the banner and two flags. `Start` clears that state and loads it again; before it, adverts
 * and cards don't open and events are dropped. Cards go through `OpenCard`, which replaces the
 * current one, starts the new one's timer and tells subscribers. What happens along the way is
 * written to the event log.
 */
#include "pelora/Pelora.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "pelora/EventLog.h"

namespace pelora {
namespace {

constexpr std::string_view FolderName = "pelora";
constexpr std::string_view SettingsFileName = "settings.json";
constexpr std::string_view RemoteConfigFileName = "remote-config.json";
constexpr std::string_view EventsFileName = "events.jsonl";
constexpr std::string_view RatePromptShownKey = "Pelora.RatePromptShown";
constexpr std::string_view ConsentRevokedKey = "Pelora.ConsentRevoked";

struct State {
    bool initialized = false;
    PeloraConfiguration configuration;
    PeloraSettings settings;
    TextTable texts;
    std::unique_ptr<EventLog> events;
    std::shared_ptr<Card> card;
    bool bannerVisible = false;
    Language language = Language::English;
    bool ratePromptShown = false; // when no key-value store is installed
    bool consentRevoked = false;
};

// Built on first use, so calls made before `Start` find a default state rather than none.
State& Sdk() {
    static State state;
    return state;
}

// Gives an empty path when no data folder is configured; the event log then records nothing and
// the remote config reads as empty.
std::filesystem::path FileInFolder(std::string_view name) {
    const std::filesystem::path& data = Sdk().configuration.dataFolder;
    return data.empty() ? std::filesystem::path() : data / FolderName / name;
}

bool StoredFlag(std::string_view key, bool fallback) {
    if (engine::KeyValueStore::HasInstance()) {
        // An installed store decides alone, and a key it lacks reads as false; the fallback counts
        // just when there is no store.
        return engine::KeyValueStore::Instance().GetInt(key, 0) != 0;
    }
    return fallback;
}

void StoreFlag(std::string_view key, bool& fallback) {
    fallback = true;
    if (engine::KeyValueStore::HasInstance()) {
        engine::KeyValueStore::Instance().SetInt(key, 1);
    }
}

bool IsAdvertOpen() {
    const State& sdk = Sdk();
    // A closed card stays in the state until another replaces it, so the pointer alone doesn't
    // mean that something is open.
    return sdk.card != nullptr && sdk.card->IsOpen() && sdk.card->IsAdvert();
}

bool CanShowAdvert(bool kindEnabled, std::string_view placement) {
    // An open rate prompt or privacy text doesn't block an advert; the advert takes its place.
    return Sdk().initialized && kindEnabled && !placement.empty() && !IsAdvertOpen();
}

void RecordAdvert(std::string_view name, std::string_view placement) {
    Pelora::RecordEvent({{"event", name}, {"placement", placement}});
}

} // namespace

void Pelora::Start(const PeloraConfiguration& configuration) {
    Stop();
    State& sdk = Sdk();
    // Stored first, because `FileInFolder` builds its paths from this configuration.
    sdk.configuration = configuration;
    if (!configuration.dataFolder.empty()) {
        // The error code keeps a folder that can't be made from throwing; startup goes on.
        std::error_code error;
        std::filesystem::create_directories(configuration.dataFolder / FolderName, error);
    }
    sdk.settings = PeloraSettings::Load(FileInFolder(SettingsFileName), configuration.deviceLanguage);
    sdk.texts = TextTable::Load(configuration.textsFile);
    sdk.events = std::make_unique<EventLog>(FileInFolder(EventsFileName));
    sdk.language = LanguageFromCode(sdk.settings.language);
    sdk.initialized = true;
    engine::Log::Info("Pelora {} started: {} texts, language {}.", SdkVersion, sdk.texts.Size(),
                      LanguageName(sdk.language));
}

void Pelora::Stop() {
    State& sdk = Sdk();
    // Lets go of the current card without closing it, so its close callback isn't run from here.
    sdk = State();
}

bool Pelora::IsInitialized() {
    return Sdk().initialized;
}

const PeloraSettings& Pelora::Settings() {
    return Sdk().settings;
}

int Pelora::CanvasSortingOrder() {
    return Sdk().configuration.canvasSortingOrder;
}

void Pelora::SetCanvasSortingOrder(int order) {
    Sdk().configuration.canvasSortingOrder = order;
}

bool Pelora::IsInterstitialAvailable(std::string_view placement) {
    return CanShowAdvert(Sdk().settings.interstitials, placement);
}

bool Pelora::IsRewardedVideoAvailable(std::string_view placement) {
    return CanShowAdvert(Sdk().settings.rewarded, placement);
}

void Pelora::ShowInterstitial(std::string_view placement, std::function<void()> onClosed) {
    if (!IsInterstitialAvailable(placement)) {
        if (onClosed) {
            // Run at once when no advert can show, so a caller waiting for the close still goes
            // on.
            onClosed();
        }
        return;
    }
    RecordAdvert("interstitial_shown", placement);
    OpenCard(std::make_shared<Card>(Card::Kind::Interstitial, std::string(placement), InterstitialSeconds,
                                    [onClosed = std::move(onClosed)](bool) {
                                        if (onClosed) {
                                            onClosed();
                                        }
                                    }));
}

void Pelora::ShowRewardedVideo(std::string_view placement, std::function<void(bool watched)> onClosed) {
    if (!IsRewardedVideoAvailable(placement)) {
        if (onClosed) {
            onClosed(false);
        }
        return;
    }
    RecordAdvert("rewarded_shown", placement);
    // Copied because the callback runs when the card closes, when the text behind `placement` may
    // be gone.
    std::string name(placement);
    OpenCard(std::make_shared<Card>(
        Card::Kind::RewardedVideo, name, RewardedVideoSeconds, [name, onClosed = std::move(onClosed)](bool watched) {
            // Recorded before the caller's callback, so events caused by that callback come after
            // it in the log.
            RecordEvent({{"event", "rewarded_closed"}, {"placement", name}, {"watched", watched}});
            if (onClosed) {
                onClosed(watched);
            }
        }));
}

void Pelora::ShowBanner() {
    State& sdk = Sdk();
    if (!sdk.initialized || !sdk.settings.banner || sdk.bannerVisible) {
        return;
    }
    // Changed before the event is raised, so a subscriber that asks sees the banner as visible.
    sdk.bannerVisible = true;
    RecordEvent({{"event", "banner_shown"}});
    BannerChanged().Raise(true);
}

void Pelora::HideBanner() {
    State& sdk = Sdk();
    if (!sdk.bannerVisible) {
        return;
    }
    sdk.bannerVisible = false;
    RecordEvent({{"event", "banner_hidden"}});
    BannerChanged().Raise(false);
}

bool Pelora::IsBannerVisible() {
    return Sdk().bannerVisible;
}

engine::Event<const std::shared_ptr<Card>&>& Pelora::CardOpened() {
    // Kept outside `State`, so subscriptions last through `Stop` and a new `Start`.
    static engine::Event<const std::shared_ptr<Card>&> opened;
    return opened;
}

engine::Event<bool>& Pelora::BannerChanged() {
    static engine::Event<bool> changed;
    return changed;
}

const Card* Pelora::CurrentCard() {
    const State& sdk = Sdk();
    return sdk.card != nullptr && sdk.card->IsOpen() ? sdk.card.get() : nullptr;
}

void Pelora::CloseCard() {
    // Held here, so that a callback that opens the next card can't free the one closing.
    const std::shared_ptr<Card> card = Sdk().card;
    if (card != nullptr) {
        card->Close();
    }
}

void Pelora::OpenCard(std::shared_ptr<Card> card) {
    // A prompt or the privacy text gives way to whatever opens next.
    const std::shared_ptr<Card> previous = Sdk().card;
    // The new card is in place before the old one closes, so the old card's callback already sees
    // it as current.
    Sdk().card = card;
    if (previous != nullptr) {
        previous->Close();
    }
    card->Start();
    // The old card's callback may itself have opened a third card, which closes this one before it
    // starts. `Start` then does nothing and the opening isn't announced.
    if (card->IsOpen()) {
        CardOpened().Raise(card);
    }
}

const TextTable::Row* Pelora::RemoteMessageRow(std::string_view key) {
    return Sdk().initialized ? Sdk().texts.Find(key) : nullptr;
}

bool Pelora::HasLocalizedMessage(std::string_view key) {
    return RemoteMessageRow(key) != nullptr;
}

std::optional<Pelora::LocalizedMessage> Pelora::GetLocalizedMessage(std::string_view key) {
    const TextTable::Row* row = RemoteMessageRow(key);
    if (row == nullptr) {
        return std::nullopt;
    }
    Language language = CurrentLanguage();
    // Neither variant has a two-letter code, so both read the plain Chinese column.
    if (language == Language::ChineseSimplified || language == Language::ChineseTraditional) {
        language = Language::Chinese;
    }
    std::string code;
    for (std::string_view column : TextTable::Columns) {
        if (LanguageFromCode(column) == language) {
            code = column;
        }
    }
    const std::optional<std::size_t> column = TextTable::ColumnOf(code);
    // An empty cell counts as untranslated: German with nothing in its column falls through to the
    // first column, flagged the way English text is.
    if (column && !(*row)[*column].empty()) {
        return LocalizedMessage{(*row)[*column], language == Language::English};
    }
    return LocalizedMessage{(*row)[0], true};
}

Language Pelora::CurrentLanguage() {
    return Sdk().language;
}

void Pelora::ChangeLanguage(Language language) {
    // Lasts until the next `Start`, which takes the language from the settings again.
    Sdk().language = language;
}

std::optional<bool> Pelora::IsPrivacyApplicable() {
    if (!Sdk().initialized) {
        // No value means not started yet, which callers can tell apart from a plain false.
        return std::nullopt;
    }
    return Sdk().settings.consentApplies;
}

void Pelora::RevokeConsent() {
    if (!Sdk().initialized) {
        return;
    }
    StoreFlag(ConsentRevokedKey, Sdk().consentRevoked);
    RecordEvent({{"event", "consent_revoked"}});
}

bool Pelora::IsConsentRevoked() {
    return StoredFlag(ConsentRevokedKey, Sdk().consentRevoked);
}

void Pelora::ShowPrivacyPolicy() {
    if (!Sdk().initialized) {
        return;
    }
    RecordEvent({{"event", "privacy_policy_shown"}});
    // A running time of 0 means no timer, so the card stays until it is closed or replaced.
    OpenCard(std::make_shared<Card>(Card::Kind::PrivacyPolicy, std::string(), 0.0f, nullptr));
}

void Pelora::ShowRatePrompt() {
    if (!Sdk().initialized) {
        return;
    }
    // Marked when the prompt opens, so it counts as shown however the player closes it.
    StoreFlag(RatePromptShownKey, Sdk().ratePromptShown);
    RecordEvent({{"event", "rate_prompt_shown"}});
    OpenCard(std::make_shared<Card>(Card::Kind::RatePrompt, std::string(), 0.0f, nullptr));
}

bool Pelora::WasRatePromptShown() {
    return StoredFlag(RatePromptShownKey, Sdk().ratePromptShown);
}

void Pelora::OpenStorePage(std::string_view url) {
    // Only records the address; nothing is opened.
    RecordEvent({{"event", "store_page_opened"}, {"url", url}});
}

std::string Pelora::RemoteConfigText() {
    const std::filesystem::path file = FileInFolder(RemoteConfigFileName);
    if (!Sdk().initialized || file.empty()) {
        return {};
    }
    // Read from disk on each call, so a changed file shows up without a restart.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return {};
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void Pelora::RecordEvent(const nlohmann::json& event) {
    State& sdk = Sdk();
    if (sdk.initialized && sdk.events != nullptr) {
        sdk.events->Append(event);
    }
}

} // namespace pelora
