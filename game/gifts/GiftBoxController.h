#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/gifts/BaseGiftController.h"

namespace engine {
class Transform;
}
namespace quillora {
class Vfx;
}

namespace stowly {

class Confetti;
class GiftBox;

/// The gift view of a 3D gift box whose fill shows the progress; when full it pops, and opening it bursts and shows
/// the gift's model turning above it. Main thread only.
class GiftBoxController final : public BaseGiftController {
public:
    /// The base's fields, then "_giftBox", "_giftHolder", "_openGiftBoxVfx" and "_confetti".
    static void Describe(engine::TypeBuilder<GiftBoxController>& type);

    /// True: the percent text belongs to the box.
    bool IsProgressViewEmbedded() const override { return true; }
    /// Takes the table's title and places a copy of the gift's box model under the holder, on the controller's
    /// layer; a missing model logs "Cannot load a Gift prefab from resources at path '<path>'." and changes nothing
    /// else.
    void SetGift(GiftType giftType) override;
    /// Scales the box up, plays its open clip with the burst at the clip's effect moment, then hides the box, shows
    /// the turning gift, bursts confetti, plays the completion feedback and calls `callback`.
    void OpenGiftBoxWithAnimation(std::function<void()> callback) override;
    /// After `delay` seconds the box's overlay goes to 1 over half of `duration` and back to 0 over the other half.
    void ShowGiftBlinkFx(float duration, float delay);

    GiftBox* GetGiftBox() const { return _giftBox.Get(); }
    const std::string& GiftTitle() const { return _giftTitle; }

protected:
    void OnProgressChanged(float value) override;
    void ShowCompleteFx() override;

private:
    void ShowOpenedGift(std::function<void()> callback);

    engine::Ref<GiftBox> _giftBox;
    engine::Ref<engine::Transform> _giftHolder;
    engine::Ref<quillora::Vfx> _openGiftBoxVfx;
    engine::Ref<Confetti> _confetti;
    std::string _giftTitle;
};

} // namespace stowly
