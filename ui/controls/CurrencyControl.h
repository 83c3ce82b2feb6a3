#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora {
class ICurrency;
}

namespace quillora::ui {

class UIIntTextValue;

/// One currency counter of the HUD: the currency's icon and its amount, on a nested canvas that can be lifted above
/// the rest of the interface while coins fly into it. Main thread only.
class CurrencyControl : public engine::Component {
public:
    static constexpr int DefaultSorting = 50;
    static constexpr int OnTopSorting = 100;

    /// Stored under "_icon", "_value", "_root", "_childCanvas", "_defaultSorting" and "_onTopSorting".
    static void Describe(engine::TypeBuilder<CurrencyControl>& type);

    /// Takes the currency's icon and shows `value` at once.
    void Init(const ICurrency& currency, int value);
    /// Shows `value` at once for a duration of 0 or less, else counts to it over `duration` unscaled seconds.
    void SetValueTo(int value, float duration = 0.0f);
    /// Lifts the counter above the interface (`_onTopSorting`) or puts it back (`_defaultSorting`).
    void SetOnTop(bool onTop);

    /// The icon's sprite path of the currency it was initialised with ("" before).
    const std::string& IconPath() const { return _iconPath; }
    engine::Image* GetImage() const { return _icon.Get(); }
    UIIntTextValue* Value() const { return _value.Get(); }
    void SetValueText(UIIntTextValue* value);
    void SetChildCanvas(engine::Canvas* canvas);
    engine::RectTransform* Root() const { return _root.Get(); }
    engine::RectTransform* GetRectTransform() const { return _rectTransform.Get(); }

protected:
    void HandleCreated() override;

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<UIIntTextValue> _value;
    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::Canvas> _childCanvas;
    int _defaultSorting = DefaultSorting;
    int _onTopSorting = OnTopSorting;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::string _iconPath;
};

} // namespace quillora::ui
