#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora::ui {
class QuillButton;
}

namespace stowly {

/// On-screen developer buttons of the in-level HUD: each lets the running stage complete itself in one of its
/// variants. Shown and hidden from the developer console. Main thread only.
class DebugControls final : public engine::Component {
public:
    /// Stored under "_completeStage", "_v1", "_v2" and "_v3".
    static void Describe(engine::TypeBuilder<DebugControls>& type);

    /// Lets the running level's current stage complete itself with `variantIdx`; nothing without one.
    static void TryToAutoComplete(int variantIdx, bool almostComplete);

protected:
    void HandleStarted() override;

private:
    void Bind(quillora::ui::QuillButton* button, int variantIdx);

    engine::Ref<quillora::ui::QuillButton> _completeStage;
    engine::Ref<quillora::ui::QuillButton> _v1;
    engine::Ref<quillora::ui::QuillButton> _v2;
    engine::Ref<quillora::ui::QuillButton> _v3;
};

} // namespace stowly
