#pragma once

#include <string>

#include "devconsole/widgets/BaseContainerView.h"
#include "engine/canvas/LayoutGroup.h"

namespace engine {
class Text;
class VerticalLayoutGroup;
} // namespace engine

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A captioned panel of a page whose widgets stack top to bottom ("Controls/ConsoleWindow"). Main thread only.
class ConsoleWindow : public BaseContainerView {
public:
    static void Describe(engine::TypeBuilder<ConsoleWindow>& type);

    /// A new window, not yet in any container.
    static ConsoleWindow& Create();
    /// A new window with `caption` (empty: no caption row) appended to `container`.
    static ConsoleWindow& AddWindow(IConsoleContainerWidget& container, std::string caption = {});

    float Spacing() const;
    void SetSpacing(float spacing);
    engine::RectOffset Padding() const;
    void SetPadding(const engine::RectOffset& padding);
    const std::string& Caption() const;
    /// The caption row shows exactly when `caption` is not empty.
    void SetCaption(std::string caption);

private:
    engine::Ref<engine::SceneObject> _captionRoot;
    engine::Ref<engine::VerticalLayoutGroup> _layout;
    engine::Ref<engine::Text> _captionText;
    std::string _caption;
};

} // namespace vantor::devconsole
