/*
 * Connects developer buttons to the auto-completion of the current stage. Each button carries only
 * a variant number, and the level and stage are looked up when it is pressed, so the bindings made
 * at start hold across level changes.
 */
#include "game/screens/hud/DebugControls.h"

#include "engine/core/types/TypeBuilder.h"
#include "game/level/Level.h"
#include "game/level/stages/AbstractStage.h"
#include "ui/controls/QuillButton.h"

namespace stowly {
namespace {

constexpr int CompleteVariant = 0;
constexpr int SecondVariant = 1;
constexpr int ThirdVariant = 2;

} // namespace

void DebugControls::Describe(engine::TypeBuilder<DebugControls>& type) {
    type.Field("_completeStage", &DebugControls::_completeStage);
    type.Field("_v1", &DebugControls::_v1);
    type.Field("_v2", &DebugControls::_v2);
    type.Field("_v3", &DebugControls::_v3);
}

void DebugControls::HandleStarted() {
    Bind(_completeStage.Get(), CompleteVariant);
    // This button and _completeStage both request variant 0.
    Bind(_v1.Get(), CompleteVariant);
    Bind(_v2.Get(), SecondVariant);
    Bind(_v3.Get(), ThirdVariant);
}

void DebugControls::Bind(quillora::ui::QuillButton* button, int variantIdx) {
    // A button that is not assigned is skipped, so a layout may leave some out.
    if (button != nullptr) {
        button->OnClick.Subscribe(*this, [variantIdx] { TryToAutoComplete(variantIdx, false); });
    }
}

void DebugControls::TryToAutoComplete(int variantIdx, bool almostComplete) {
    Level* level = Level::Current();
    if (AbstractStage* stage = level != nullptr ? level->CurrentStage() : nullptr) {
        stage->ForDebugConsole_TryToAutoComplete(variantIdx, almostComplete);
    }
}

} // namespace stowly
