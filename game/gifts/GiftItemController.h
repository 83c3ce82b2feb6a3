#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/gifts/BaseGiftController.h"

namespace stowly {

class Confetti;
class UI3DGiftView;

/// The gift view of an item drawn into the interface, filling from the bottom with the progress; when full it
/// blinks, bursts confetti, pops and starts turning. Main thread only.
class GiftItemController final : public BaseGiftController {
public:
    /// The base's fields, then "_defaultGift" (the view template used when none is loaded) and "_confetti".
    static void Describe(engine::TypeBuilder<GiftItemController>& type);

    /// False: the result screen shows its own percent text.
    bool IsProgressViewEmbedded() const override { return false; }
    /// Loads the gift's item view; a missing one logs "Cannot load a Gift prefab from resources at path '<path>'."
    /// and the default view is used.
    void SetGift(GiftType giftType) override;
    /// Places a copy of `view` (null: the default view) under the controller, stretched over it, showing the
    /// controller's progress, and keeps `title`.
    void SetGift(const UI3DGiftView* view, std::string title);
    /// An item needs no opening: `callback` runs at once.
    void OpenGiftBoxWithAnimation(std::function<void()> callback) override;
    /// After `delay` seconds the view's overlay goes to 1 over half of `duration` and back to 0 over the other half.
    void ShowGiftBlinkFx(float duration, float delay);

    UI3DGiftView* Gift() const { return _gift.Get(); }
    const std::string& GiftTitle() const { return _giftTitle; }

protected:
    void HandleStarted() override;
    void OnProgressChanged(float value) override;
    void ShowCompleteFx() override;

private:
    /// Makes `view`, already under the controller, the shown one in place of any earlier view.
    void Adopt(UI3DGiftView& view, std::string title);
    void PunchView(UI3DGiftView& view);

    engine::Ref<UI3DGiftView> _defaultGift;
    engine::Ref<Confetti> _confetti;
    engine::Ref<UI3DGiftView> _gift;
    std::string _giftTitle;
};

} // namespace stowly
