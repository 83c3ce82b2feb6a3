#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// Shows the watch-an-ad icon of a button when the settings want it (`ShowWatchAdIcon`), else its normal icon;
/// decided each time it is enabled.
class RewardedVideoIconSelector final : public engine::Component {
public:
    /// Stored under "_normalImage" and "_watchAdImage".
    static void Describe(engine::TypeBuilder<RewardedVideoIconSelector>& type);

protected:
    void HandleEnabled() override;

private:
    engine::Ref<engine::Image> _normalImage;
    engine::Ref<engine::Image> _watchAdImage;
};

} // namespace stowly
