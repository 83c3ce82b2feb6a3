#include <vector>

#include "engine/canvas/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tools/drive/Reach.h"
#include "tools/drive/TouchPlayer.h"
#include "ui/controls/QuillButton.h"
#include "ui/pelora/PeloraCardView.h"

namespace nookwise::drive {
namespace {

/// Taps on one card before the player gives up on it.
constexpr int TriesPerWaitingCard = 4;
/// Frames for a closed card to go.
constexpr int CardAnswerFrames = 40;

} // namespace

bool TouchPlayer::DeclineWaitingCard() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr) {
        return false;
    }
    for (engine::Scene* scene : engine::Scenes::All()) {
        std::vector<quillora::pelora_tools::PeloraCardView*> views;
        scene->FindComponents<quillora::pelora_tools::PeloraCardView>(views);
        for (const quillora::pelora_tools::PeloraCardView* view : views) {
            quillora::ui::QuillButton* close = view->CloseButton();
            if (!view->WaitsForThePlayer() || close == nullptr || !close->IsActiveAndEnabled()) {
                continue;
            }
            // The console's panels (the frame-rate meter) may have been dragged over the button: moved off first.
            const auto point = ReachOrUncover(*close);
            const std::string path = close->GetSceneObject().Path();
            if (!point || !TryOnce(path, TriesPerWaitingCard)) {
                _lastDoing = "reaching the close button of " + view->GetSceneObject().Path();
                continue;
            }
            _lastDoing = "declining " + view->GetSceneObject().Path();
            Tap(*point);
            Frames(CardAnswerFrames);
            return true;
        }
    }
    return false;
}

} // namespace nookwise::drive
