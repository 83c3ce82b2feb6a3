/*
 * Joins a list of items, a selected index and a `DropdownView`, keeping the control and its
 * caption in step with the selection. Every change of selection ends in the protected
 * `SetSelectedItemIndex`, which updates index and value and then calls `UpdateView`. A pick in the
 * control arrives through `OnControlValueChanged` and asks for `ValueChanged` to be raised; the
 * public setters take the same path without raising it. `_dismissUiViewEvents` keeps the widget's
 * own writes to the control from coming back as picks.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "devconsole/IConsoleInteractableWidget.h"
#include "devconsole/IConsoleWidget.h"
#include "devconsole/widgets/LayoutApi.h"
#include "devconsole/widgets/LayoutElementAccess.h"
#include "devconsole/widgets/dropdown/DropdownView.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Text.h"
#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace vantor::devconsole {

/// A console dropdown over the items of `TItemsCollection`, whose selected index is -1 (nothing: the caption reads
/// "<none>" and `Value` the undefined value) or an item's. Only the user's picks raise `ValueChanged`; setters and
/// chaining calls never do. `TSelf` names the concrete dropdown and gives, as a static `UndefinedValue()`, what
/// `Value` reads with nothing selected (static, so that construction may ask for it). A plain widget, owned by its
/// container. Main thread only.
template <class TSelf, class TItemsCollection, class TValue>
class DropdownBase : public virtual IConsoleWidget,
                     public IConsoleInteractableWidget,
                     public ILayoutWidthApi,
                     public ILayoutHeightApi {
public:
    using ItemValue = typename TItemsCollection::ValueType;

    static constexpr std::string_view UndefinedValueText = "<none>";

    engine::Event<TSelf&> ValueChanged;

    DropdownBase() : _view(&DropdownView::CreateView()), _value(TSelf::UndefinedValue()) {
        // Both flags must be false here: the `TSelf` part does not exist yet, so its `FillItems`
        // could not be reached and no handler may be given `Self()`.
        SetItemsCollection(std::make_shared<TItemsCollection>(), false, false);
        _view->Dropdown().OnValueChanged.Subscribe(*_view, [this](int index) { OnControlValueChanged(index); });
    }
    ~DropdownBase() override {
        // The subscribed lambda holds `this`, so it has to be removed before this object goes
        // away.
        if (engine::Ref<DropdownView>(_view)) {
            _view->Dropdown().OnValueChanged.UnsubscribeAll(*_view);
        }
    }
    // A copy would share the view, while the subscription would still lead to the first object.
    DropdownBase(const DropdownBase&) = delete;
    DropdownBase& operator=(const DropdownBase&) = delete;

    engine::RectTransform& GetRectTransform() const override { return _view->GetRectTransform(); }
    bool Visible() const override { return _view->Visible(); }
    void SetVisible(bool visible) override { _view->SetVisible(visible); }
    bool Interactable() const override { return _view->Dropdown().Interactable(); }
    void SetInteractable(bool interactable) override { _view->Dropdown().SetInteractable(interactable); }
    DropdownView& View() const { return *_view; }

    TItemsCollection& Items() const { return *_items; }
    // Drops the selection without raising the event; null gives a new empty collection.
    // `FillItems` waits until an index or value is set.
    void SetItems(std::shared_ptr<TItemsCollection> items) { SetItemsCollection(std::move(items), false, false); }
    int SelectedItemIndex() const { return _selectedItemIndex; }
    /// -1 or below clears the selection; an index at or past the item count throws
    /// `engine::ArgumentOutOfRangeError` and changes nothing. An empty list is filled first (`FillItems`).
    TSelf& SetSelectedItemIndex(int index) {
        SetSelectedItemIndex(index, false, true);
        return Self();
    }
    const TValue& Value() const { return _value; }
    /// Selects the first item holding `value`; a value no item holds selects nothing.
    TSelf& SetValue(const TValue& value) {
        SetValue(value, false, true);
        return Self();
    }
    bool HasValue() const { return _selectedItemIndex >= 0; }

    /// Appends items; the selection, the value and the caption stay as they are.
    TSelf& AddItem(ItemValue value, std::string text = {}) {
        // Appending shifts no existing index, so the selection stays valid. An empty text is
        // replaced by the collection's generated one.
        _items->Add(std::move(value), std::move(text));
        return Self();
    }
    template <class Values>
    TSelf& AddItems(const Values& values) {
        for (const auto& value : values) {
            AddOne(value);
        }
        return Self();
    }
    TSelf& AddItems(std::initializer_list<ItemValue> values) {
        // A braced list cannot be deduced as `Values`, hence these two overloads; naming the
        // template argument picks the template above instead of calling this overload again.
        return AddItems<std::initializer_list<ItemValue>>(values);
    }
    TSelf& AddItems(std::initializer_list<std::pair<ItemValue, std::string>> items) {
        return AddItems<std::initializer_list<std::pair<ItemValue, std::string>>>(items);
    }
    TSelf& AddValueChangedHandler(std::function<void(TSelf&)> handler) {
        // Subscribed under the view, as the widget itself is a plain object.
        ValueChanged.Subscribe(*_view, std::move(handler));
        return Self();
    }

    float MinWidth() const override { return Get(&engine::LayoutElement::MinWidth); }
    void SetMinWidth(float v) override { Set(&engine::LayoutElement::SetMinWidth, v); }
    float PreferredWidth() const override { return Get(&engine::LayoutElement::PreferredWidth); }
    void SetPreferredWidth(float v) override { Set(&engine::LayoutElement::SetPreferredWidth, v); }
    float FlexibleWidth() const override { return Get(&engine::LayoutElement::FlexibleWidth); }
    void SetFlexibleWidth(float v) override { Set(&engine::LayoutElement::SetFlexibleWidth, v); }
    float MinHeight() const override { return Get(&engine::LayoutElement::MinHeight); }
    void SetMinHeight(float v) override { Set(&engine::LayoutElement::SetMinHeight, v); }
    float PreferredHeight() const override { return Get(&engine::LayoutElement::PreferredHeight); }
    void SetPreferredHeight(float v) override { Set(&engine::LayoutElement::SetPreferredHeight, v); }
    float FlexibleHeight() const override { return Get(&engine::LayoutElement::FlexibleHeight); }
    void SetFlexibleHeight(float v) override { Set(&engine::LayoutElement::SetFlexibleHeight, v); }

protected:
    /// Fills an empty list on demand; nothing here.
    virtual void FillItems() {}

    void SetItemsCollection(std::shared_ptr<TItemsCollection> items, bool raiseValueChanged, bool initItemsIfRequired) {
        // `_items` is never null after this, so the other methods use it unchecked.
        _items = items != nullptr ? std::move(items) : std::make_shared<TItemsCollection>();
        // The control gets the collection's own list, so items added later reach it without
        // another `SetOptions`.
        _view->Dropdown().SetOptions(_items->OptionsList());
        SetSelectedItemIndex(-1, raiseValueChanged, initItemsIfRequired);
    }

    void SetSelectedItemIndex(int index, bool raiseValueChanged, bool initItemsIfRequired) {
        // Filling comes before the range check, so index 0 can succeed on a list that was empty
        // until now.
        if (initItemsIfRequired && _items->Count() == 0) {
            FillItems();
        }
        if (index < 0) {
            _selectedItemIndex = -1;
            _value = TSelf::UndefinedValue();
        } else if (static_cast<std::size_t>(index) >= _items->Count()) {
            throw engine::ArgumentOutOfRangeError("The dropdown has no item at index " + std::to_string(index) + ".");
        } else {
            _selectedItemIndex = index;
            // Built from the item at this moment; a later `SetValue` on the item does not change
            // it.
            _value = TValue((*_items)[static_cast<std::size_t>(index)]->Value());
        }
        // Runs even when the index is unchanged, so the caption is refreshed and a requested event
        // is raised again.
        UpdateView(raiseValueChanged);
    }

    void SetValue(const TValue& value, bool raiseValueChanged, bool initItemsIfRequired) {
        // The list must be filled before it is searched; the call below then passes false, as
        // filling has had its chance. If `IndexOfValue` gives -1, the selection is cleared.
        if (initItemsIfRequired && _items->Count() == 0) {
            FillItems();
        }
        SetSelectedItemIndex(TSelf::IndexOfValue(*_items, value), raiseValueChanged, false);
    }

private:
    // Valid only once the `TSelf` object is constructed, and only if `TSelf` is the class deriving
    // from this base.
    TSelf& Self() { return static_cast<TSelf&>(*this); }

    template <class V>
    void AddOne(const V& value) {
        // An element with both `first` and `second`, such as a map entry, supplies value and text:
        // (5, "Five") becomes an item of value 5 shown as "Five". Other elements are values alone
        // and get a generated text.
        if constexpr (requires {
                          value.first;
                          value.second;
                      }) {
            _items->Add(ItemValue(value.first), std::string(value.second));
        } else {
            _items->Add(ItemValue(value));
        }
    }

    void UpdateView(bool raiseValueChanged) {
        _dismissUiViewEvents = true;
        engine::Dropdown& control = _view->Dropdown();
        control.SetValueWithoutNotify(_selectedItemIndex);
        std::string caption = HasValue() ? (*_items)[static_cast<std::size_t>(_selectedItemIndex)]->Text()
                                         : std::string(UndefinedValueText);
        _view->SetInitialValueText(caption);
        // The control may have no caption text. The string is moved only here, after its last
        // other use.
        if (engine::Text* text = control.CaptionText()) {
            text->SetText(std::move(caption));
        }
        // Cleared before the event is raised, so a pick made while a handler runs is not ignored.
        _dismissUiViewEvents = false;
        if (raiseValueChanged) {
            ValueChanged.Raise(Self());
        }
    }

    void OnControlValueChanged(int index) {
        if (!_dismissUiViewEvents) {
            // Does not fill the list, because the index refers to the entries the control already
            // shows.
            SetSelectedItemIndex(index, true, false);
        }
    }

    // The layout getters above all come through here, each naming the `LayoutElement` member to
    // read; `Set` mirrors it for writing.
    float Get(LayoutElementAccess::Getter getter) const {
        return LayoutElementAccess::Get(_view->LayoutElement(), getter);
    }
    void Set(LayoutElementAccess::Setter setter, float value) {
        LayoutElementAccess::Set(_view->LayoutElement(), setter, value);
    }

    DropdownView* _view; // a component of the console's view, which outlives every plain widget
    std::shared_ptr<TItemsCollection> _items;
    int _selectedItemIndex = -1;
    TValue _value;
    bool _dismissUiViewEvents = false;
};

} // namespace vantor::devconsole
