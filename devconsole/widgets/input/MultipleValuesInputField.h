#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/IConsoleInteractableWidget.h"
#include "devconsole/widgets/ConsoleText.h"
#include "devconsole/widgets/LayoutApi.h"
#include "devconsole/widgets/input/FloatInputField.h"
#include "devconsole/widgets/input/InputFieldBase.h"

namespace vantor::devconsole {

/// A value of `Count` float components, each typed into its own labelled field of one container (a row or a
/// property row). Typing into a component raises `ValueChanged` with the other components as they stand; finishing
/// that edit raises `EndEdit`. The container's rectangle, visibility and interaction are the field's. A plain
/// widget, owned by the container it is added to. Main thread only.
template <class TSelf, class TValue, int Count>
class MultipleValuesInputField : public InputFieldBase<TSelf, TValue>,
                                 public virtual IConsoleWidget,
                                 public IConsoleInteractableWidget,
                                 public ILayoutWidthApi,
                                 public ILayoutHeightApi {
    using Base = InputFieldBase<TSelf, TValue>;

public:
    MultipleValuesInputField(const MultipleValuesInputField&) = delete;
    MultipleValuesInputField& operator=(const MultipleValuesInputField&) = delete;

    using Base::SetValue;
    /// Shows each changed component in its field without raising the fields' events, then stores the value.
    void SetValue(const TValue& value, bool raiseEvent) override {
        _dismissInputFieldEvents = true;
        for (int i = 0; i < Count; ++i) {
            // A component that already holds its value keeps its text, so that a fraction being typed stays.
            FloatInputField& field = *_componentFields[static_cast<std::size_t>(i)];
            if (field.Value() != value[i]) {
                field.SetValue(value[i], false);
            }
        }
        _dismissInputFieldEvents = false;
        Base::SetValue(value, raiseEvent);
    }

    /// The container the components lie in.
    IConsoleContainerWidget& Layout() const { return *_layout; }
    /// The field of component `index` (0 for x).
    FloatInputField& ComponentField(int index) const { return *_componentFields[static_cast<std::size_t>(index)]; }

    engine::RectTransform& GetRectTransform() const override { return _layout->GetRectTransform(); }
    bool Visible() const override { return _layout->Visible(); }
    void SetVisible(bool visible) override { _layout->SetVisible(visible); }
    bool Interactable() const override {
        const auto* interactable = dynamic_cast<const IConsoleInteractableWidget*>(_layout);
        return interactable == nullptr || interactable->Interactable();
    }
    void SetInteractable(bool interactable) override {
        if (auto* target = dynamic_cast<IConsoleInteractableWidget*>(_layout)) {
            target->SetInteractable(interactable);
        }
    }

    float MinWidth() const override { return Width(&ILayoutWidthApi::MinWidth); }
    void SetMinWidth(float v) override { SetWidth(&ILayoutWidthApi::SetMinWidth, v); }
    float PreferredWidth() const override { return Width(&ILayoutWidthApi::PreferredWidth); }
    void SetPreferredWidth(float v) override { SetWidth(&ILayoutWidthApi::SetPreferredWidth, v); }
    float FlexibleWidth() const override { return Width(&ILayoutWidthApi::FlexibleWidth); }
    void SetFlexibleWidth(float v) override { SetWidth(&ILayoutWidthApi::SetFlexibleWidth, v); }
    float MinHeight() const override { return Height(&ILayoutHeightApi::MinHeight); }
    void SetMinHeight(float v) override { SetHeight(&ILayoutHeightApi::SetMinHeight, v); }
    float PreferredHeight() const override { return Height(&ILayoutHeightApi::PreferredHeight); }
    void SetPreferredHeight(float v) override { SetHeight(&ILayoutHeightApi::SetPreferredHeight, v); }
    float FlexibleHeight() const override { return Height(&ILayoutHeightApi::FlexibleHeight); }
    void SetFlexibleHeight(float v) override { SetHeight(&ILayoutHeightApi::SetFlexibleHeight, v); }

protected:
    /// Builds the labelled component fields in `layout`; `owned` is kept when the field owns its container (a
    /// property row made for it), empty when the container lies in the view.
    MultipleValuesInputField(IConsoleContainerWidget& layout, std::unique_ptr<IConsoleContainerWidget>&& owned,
                             const std::array<std::string_view, Count>& labels)
        : _ownedLayout(std::move(owned)), _layout(&layout) {
        for (int i = 0; i < Count; ++i) {
            ConsoleText::AddText(layout, std::string(labels[static_cast<std::size_t>(i)]));
            FloatInputField& field = FloatInputField::AddFloatInputField(layout);
            field.ValueChanged.SubscribeFor(this->WidgetLifetime(), [this, i](FloatInputField& changed) {
                OnComponentChanged(i, changed.Value());
            });
            field.EndEdit.SubscribeFor(this->WidgetLifetime(), [this](FloatInputField&) { OnComponentEndEdit(); });
            _componentFields[static_cast<std::size_t>(i)] = &field;
        }
    }

private:
    void OnComponentChanged(int index, float component) {
        if (_dismissInputFieldEvents) {
            return;
        }
        TValue value = this->Value();
        value[index] = component;
        SetValue(value, true);
    }

    void OnComponentEndEdit() {
        if (!_dismissInputFieldEvents) {
            this->EndEdit.Raise(this->Self());
        }
    }

    float Width(float (ILayoutWidthApi::*getter)() const) const {
        const auto* sized = dynamic_cast<const ILayoutWidthApi*>(_layout);
        return sized != nullptr ? (sized->*getter)() : -1.0f;
    }
    void SetWidth(void (ILayoutWidthApi::*setter)(float), float value) {
        if (auto* sized = dynamic_cast<ILayoutWidthApi*>(_layout)) {
            (sized->*setter)(value);
        }
    }
    float Height(float (ILayoutHeightApi::*getter)() const) const {
        const auto* sized = dynamic_cast<const ILayoutHeightApi*>(_layout);
        return sized != nullptr ? (sized->*getter)() : -1.0f;
    }
    void SetHeight(void (ILayoutHeightApi::*setter)(float), float value) {
        if (auto* sized = dynamic_cast<ILayoutHeightApi*>(_layout)) {
            (sized->*setter)(value);
        }
    }

    std::unique_ptr<IConsoleContainerWidget> _ownedLayout;
    IConsoleContainerWidget* _layout;                       // `_ownedLayout`, or a component of the console's view
    std::array<FloatInputField*, Count> _componentFields{}; // owned by `_layout`
    bool _dismissInputFieldEvents = false;
};

} // namespace vantor::devconsole
