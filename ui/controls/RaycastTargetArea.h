#pragma once

#include "engine/canvas/Graphic.h"

namespace quillora::ui {

/// A graphic that draws nothing and still catches pointers in its rectangle: an invisible touch area.
class RaycastTargetArea final : public engine::Graphic {
public:
    static void Describe(engine::TypeBuilder<RaycastTargetArea>& type) { type.Base<engine::Graphic>(); }

protected:
    void PopulateMesh(engine::VertexHelper& mesh) override { mesh.Clear(); }
};

} // namespace quillora::ui
