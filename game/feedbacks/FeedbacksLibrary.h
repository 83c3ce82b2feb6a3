#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/feedbacks/Feedback.h"
#include "toolkit/singletons/ScriptableSingleton.h"

namespace engine {
class AudioClip;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// The game's named feedbacks and its music, loaded once from the resource "FeedbacksLibrary". Game code asks it
/// for a feedback and plays it: `FeedbacksLibrary::Instance()->BoxClick().Play()`. Main thread only.
class FeedbacksLibrary final : public quillora::ScriptableSingleton<FeedbacksLibrary> {
public:
    /// Seconds by which a haptic clip follows its sound.
    static constexpr float AhapGlobalDelay = 0.17f;

    static void Describe(engine::TypeBuilder<FeedbacksLibrary>& type);

    /// The music clip of the map screens, or null when none is authored or its path is unknown.
    std::shared_ptr<engine::AudioClip> HomeMusic() const;
    const std::string& HomeMusicPath() const { return _homeMusic; }
    /// Sound paths of the level music.
    const std::vector<std::string>& MusicList() const { return _musicList; }

    const Feedback& FlyingCurrency() const { return _flyingCurrency; }
    const Feedback& GiftProgressComplete() const { return _giftProgressComplete; }
    const Feedback& UseHint() const { return _useHint; }
    const Feedback& BoxClick() const { return _boxClick; }
    const Feedback& BoxOpen() const { return _boxOpen; }
    const Feedback& BoxClose() const { return _boxClose; }
    const Feedback& BoxHide() const { return _boxHide; }
    const Feedback& BoxKnife() const { return _boxKnife; }
    const Feedback& BoxSkotch() const { return _boxSkotch; }
    const Feedback& BoxPackStuff() const { return _boxPackStuff; }
    const Feedback& ShowFurnitureBox() const { return _showFurnitureBox; }
    const Feedback& RemoveFurniture() const { return _removeFurniture; }
    const Feedback& RemoveBoxPlank() const { return _removeBoxPlank; }
    const Feedback& ReelClick() const { return _reelClick; }
    const Feedback& SuccessPurchase() const { return _successPurchase; }

    /// One of the snap variants, drawn uniformly; null when none is authored (callers then play nothing).
    const Feedback* StuffSnaps() const { return GetRandom(_stuffSnaps); }
    /// An element at a uniformly drawn index, or null for an empty list.
    static const Feedback* GetRandom(const std::vector<Feedback>& collection);

    /// Hands the level music to the sound manager: one path loops, several form a playlist. Nothing without a
    /// sound manager.
    void PlayMusicList() const;
    /// The audio library's default button click through the sound manager, without ducking, and a light haptic
    /// impact; what a tapped pin sounds like.
    static void SimulateButtonClick();

private:
    std::string _homeMusic;
    std::vector<std::string> _musicList;
    Feedback _flyingCurrency;
    Feedback _giftProgressComplete;
    Feedback _useHint;
    Feedback _boxClick;
    Feedback _boxOpen;
    Feedback _boxClose;
    Feedback _boxHide;
    Feedback _boxKnife;
    Feedback _boxSkotch;
    Feedback _boxPackStuff;
    Feedback _showFurnitureBox;
    Feedback _removeFurniture;
    std::vector<Feedback> _stuffSnaps;
    Feedback _removeBoxPlank;
    Feedback _reelClick;
    Feedback _successPurchase;
};

} // namespace stowly
