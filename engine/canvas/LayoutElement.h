#pragma once

#include "engine/canvas/ILayoutElement.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

/// Sizes set by hand for the layout group above, winning over what the object's graphics say (priority 1).
/// Negative values mean unset. `IgnoreLayout` takes the object out of its parent's layout altogether.
class LayoutElement final : public Component, public ILayoutElement {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float value);
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float value);
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value);
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value);
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value);
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value);
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int value);

protected:
    void HandleEnabled() override { Changed(); }
    void HandleDisabled() override { Changed(); }

private:
    void Changed();
    void Set(float& field, float value);

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

} // namespace engine
