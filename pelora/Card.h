#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/tween/Tween.h"

namespace pelora {

/// One of the stand-in's modal cards: a rate prompt, the privacy text, a rewarded video or an interstitial. A card
/// with a running time closes by itself when that time is up (reaching its end); the player may close any card
/// earlier. Its close callback runs exactly once, however it closes. Main thread only.
class Card : public std::enable_shared_from_this<Card> {
public:
    enum class Kind { RatePrompt, PrivacyPolicy, RewardedVideo, Interstitial };

    /// Told whether the card reached its end (a video watched to the end) rather than being closed early.
    using Closed = std::function<void(bool reachedEnd)>;

    /// A card open from now on; `runSeconds` of real (unscaled) time until it closes by itself, or 0 for a card
    /// that waits for the player. Call `Start` once it is held by a `shared_ptr`.
    Card(Kind kind, std::string placement, float runSeconds, Closed onClosed);
    ~Card();
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    /// Starts the card's running time.
    void Start();
    /// The player's close: the card closes without having reached its end. Nothing once closed.
    void Close();

    Kind GetKind() const { return _kind; }
    const std::string& Placement() const { return _placement; }
    bool IsOpen() const { return !_closed; }
    /// Whether it is an advert, which keeps other adverts away while it is open.
    bool IsAdvert() const { return _kind == Kind::RewardedVideo || _kind == Kind::Interstitial; }
    float RunSeconds() const { return _runSeconds; }
    /// Real seconds until a timed card closes by itself: its running time while not started, 0 once closed or for
    /// a card that waits for the player.
    float SecondsLeft() const;
    const engine::Lifetime& GetLifetime() const { return _lifetime; }

private:
    void Finish(bool reachedEnd);

    Kind _kind;
    std::string _placement;
    float _runSeconds;
    Closed _onClosed;
    bool _closed = false;
    std::optional<double> _startedAt; // unscaled seconds
    engine::Tween _timer;
    engine::Lifetime _lifetime;
};

} // namespace pelora
