/*
 * Declares the settings shared by row and column containers, stored in a single engine layout
 * group that derived classes reach only through these methods.
 */
#pragma once

#include "devconsole/widgets/BaseContainerView.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/text/TextSettings.h"

namespace engine {
// A forward declaration is enough for the reference member; the .cpp includes the full type
// because it calls into it.
class HorizontalOrVerticalLayoutGroup;
}

namespace vantor::devconsole {

/// Base of the row and column containers: every setting forwards to its engine layout group. Main thread only.
class HorizontalOrVerticalLayout : public BaseContainerView {
public:
    static void Describe(engine::TypeBuilder<HorizontalOrVerticalLayout>& type);

    float Spacing() const;
    void SetSpacing(float spacing);
    engine::RectOffset Padding() const;
    void SetPadding(const engine::RectOffset& padding);
    engine::TextAnchor Alignment() const;
    void SetAlignment(engine::TextAnchor alignment);
    bool ControlChildWidth() const;
    void SetControlChildWidth(bool value);
    bool ControlChildHeight() const;
    void SetControlChildHeight(bool value);
    bool ExpandChildWidth() const;
    void SetExpandChildWidth(bool value);
    bool ExpandChildHeight() const;
    void SetExpandChildHeight(bool value);

private:
    // Private and possibly empty: after `SetSpacing(4)` on an empty reference, `Spacing()` still
    // reads 0.
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> _layout;
};

} // namespace vantor::devconsole
