/*
 * Binds the library's authored music paths and feedbacks to their stored names, and does the work
 * behind the requests that are more than plain getters. The music and click methods look up the
 * sound manager on each call, and the click also the haptic service, so either may come or go
 * between calls and a missing one only drops its own part.
 */
#include "game/feedbacks/FeedbacksLibrary.h"

#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "framework/ioc/ServiceSingleton.h"
#include "toolkit/audio/AudioLibrary.h"
#include "toolkit/haptics/IHapticService.h"

namespace stowly {

void FeedbacksLibrary::Describe(engine::TypeBuilder<FeedbacksLibrary>& type) {
    // Each quoted name is the key of the stored value, so a member can be renamed freely while its
    // string has to stay as the authored data has it.
    type.Field("_homeMusic", &FeedbacksLibrary::_homeMusic);
    type.Field("_musicList", &FeedbacksLibrary::_musicList);
    type.Field("_flyingCurrency", &FeedbacksLibrary::_flyingCurrency);
    type.Field("_giftProgressComplete", &FeedbacksLibrary::_giftProgressComplete);
    type.Field("_useHint", &FeedbacksLibrary::_useHint);
    type.Field("_boxClick", &FeedbacksLibrary::_boxClick);
    type.Field("_boxOpen", &FeedbacksLibrary::_boxOpen);
    type.Field("_boxClose", &FeedbacksLibrary::_boxClose);
    type.Field("_boxHide", &FeedbacksLibrary::_boxHide);
    type.Field("_boxKnife", &FeedbacksLibrary::_boxKnife);
    type.Field("_boxSkotch", &FeedbacksLibrary::_boxSkotch);
    type.Field("_boxPackStuff", &FeedbacksLibrary::_boxPackStuff);
    type.Field("_showFurnitureBox", &FeedbacksLibrary::_showFurnitureBox);
    type.Field("_removeFurniture", &FeedbacksLibrary::_removeFurniture);
    type.Field("_stuffSnaps", &FeedbacksLibrary::_stuffSnaps);
    type.Field("_removeBoxPlank", &FeedbacksLibrary::_removeBoxPlank);
    type.Field("_reelClick", &FeedbacksLibrary::_reelClick);
    type.Field("_successPurchase", &FeedbacksLibrary::_successPurchase);
}

std::shared_ptr<engine::AudioClip> FeedbacksLibrary::HomeMusic() const {
    // An empty path means no music was authored, so it is answered here and never looked up as a
    // clip.
    return _homeMusic.empty() ? nullptr : quillora::SoundManager::GetClip(_homeMusic);
}

const Feedback* FeedbacksLibrary::GetRandom(const std::vector<Feedback>& collection) {
    if (collection.empty()) {
        return nullptr;
    }
    // The upper bound has to be exclusive: three entries ask for 0 to 3 and may only get 0, 1 or
    // 2. The pointer leads into the caller's vector, so it is valid only while that vector lives
    // and is not resized.
    return &collection[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(collection.size())))];
}

void FeedbacksLibrary::PlayMusicList() const {
    if (quillora::SoundManager* manager = quillora::SoundManager::Instance()) {
        manager->PlayMusic(_musicList);
    }
}

void FeedbacksLibrary::SimulateButtonClick() {
    if (quillora::SoundManager* manager = quillora::SoundManager::Instance()) {
        manager->PlaySfx(quillora::AudioLibrary::Instance().DefaultButtonClick(), quillora::DuckType::None);
    }
    // Separate from the sound check above, so the tap is still felt when there is no sound
    // manager.
    if (auto* haptics = vantor::ioc::ServiceNullableSingleton<quillora::IHapticService>::Instance()) {
        haptics->DoFeedback(quillora::HapticFeedbackType::LightImpact);
    }
}

} // namespace stowly
