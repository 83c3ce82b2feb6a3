/*
 * Keeps tab buttons and their pages in step, so that choosing a tab shows its page and hides the
 * one before. A click sets the button's own flag, the button's event reaches the control, and the
 * control then moves the selection and sets the flags on both lists. Flags and index are compared
 * before they are written, which ends the loop that these events would otherwise run in.
 */
#include "ui/controls/Tabs.h"

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"

namespace quillora::ui {

void TabButton::Describe(engine::TypeBuilder<TabButton>& type) {
    type.Base<QuillButton>();
    type.Field("Idx", &TabButton::Idx);
    type.Field("IsLocked", &TabButton::IsLocked);
}

void TabButton::SetIsSelected(bool selected) {
    if (_isSelected == selected) {
        return;
    }
    // Stored before the event goes out, so a handler that sets the same value again returns at the
    // guard above.
    _isSelected = selected;
    (selected ? Selected : Deselected).Raise(*this);
}

void TabButton::HandleEnabled() {
    QuillButton::HandleEnabled();
    OnClick.Subscribe(*this, &TabButton::OnTabClicked);
}

void TabButton::HandleDisabled() {
    OnClick.Unsubscribe(*this, &TabButton::OnTabClicked);
    QuillButton::HandleDisabled();
}

void TabButton::OnTabClicked() {
    // The lock stops clicks alone: `SetIsSelected` called from code still selects a locked tab.
    if (!IsLocked) {
        SetIsSelected(true);
    }
}

void TabPage::Describe(engine::TypeBuilder<TabPage>& type) {
    type.Field("_group", &TabPage::_group);
    type.Field("Idx", &TabPage::Idx);
}

void TabPage::SetIsSelected(bool selected) {
    if (_isSelected == selected) {
        return;
    }
    _isSelected = selected;
    // The object is switched before the event, so handlers already find the page in its new state.
    GetSceneObject().SetActive(selected);
    (selected ? Selected : Deselected).Raise(*this);
}

float TabPage::Alpha() const {
    return _group ? _group->Alpha() : 0.0f;
}

void TabPage::SetAlpha(float alpha) {
    if (_group) {
        _group->SetAlpha(alpha);
    }
}

void TabsControl::Describe(engine::TypeBuilder<TabsControl>& type) {
    type.Field("_group", &TabsControl::_group);
    type.Field("_tabs", &TabsControl::_tabs);
    type.Field("_pages", &TabsControl::_pages);
}

void TabsControl::AddTab(TabButton& tab, TabPage& page) {
    // The size before the append is the new position: the first pair gets 0, the next 1.
    tab.Idx = static_cast<int>(_tabs.size());
    page.Idx = tab.Idx;
    _tabs.emplace_back(&tab);
    _pages.emplace_back(&page);
    // A control that is not enabled yet leaves the subscription to `HandleEnabled`, which walks
    // the whole list.
    if (IsActiveAndEnabled()) {
        tab.Selected.Subscribe(*this, &TabsControl::OnTabSelected);
        tab.Deselected.Subscribe(*this, &TabsControl::OnTabDeselected);
    }
}

void TabsControl::HandleCreated() {
    // With 3 tabs and 2 pages the control is switched off before any pair is numbered.
    if (_tabs.size() != _pages.size()) {
        engine::Log::Error("TabsControl ({}): Tabs and Pages don't match!", GetSceneObject().Name());
        SetEnabled(false);
        return;
    }
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        _tabs[i]->Idx = static_cast<int>(i);
        _pages[i]->Idx = static_cast<int>(i);
    }
}

void TabsControl::HandleEnabled() {
    for (const auto& tab : _tabs) {
        if (tab) {
            tab->Selected.Subscribe(*this, &TabsControl::OnTabSelected);
            tab->Deselected.Subscribe(*this, &TabsControl::OnTabDeselected);
        }
    }
}

void TabsControl::HandleDisabled() {
    for (const auto& tab : _tabs) {
        if (tab) {
            tab->Selected.UnsubscribeAll(*this);
            tab->Deselected.UnsubscribeAll(*this);
        }
    }
}

void TabsControl::OnTabSelected(TabButton& tab) {
    SetSelectedIdx(tab.Idx);
}

void TabsControl::CheckIndex(int index) const {
    // The sign is tested first because a negative index cast to `size_t` would become a huge
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= _tabs.size() ||
        static_cast<std::size_t>(index) >= _pages.size()) {
        throw engine::ArgumentOutOfRangeError("tab index " + std::to_string(index) + " is outside the tabs.");
    }
}

void TabsControl::SetSelectedIdx(int index) {
    // This comes before the range check, so -1 passes quietly while nothing is selected; once a
    // tab is selected, -1 throws.
    if (index == _selectedIdx) {
        return;
    }
    // Checked before anything is deselected, so a throw here leaves the old selection standing.
    CheckIndex(index);
    if (_selectedIdx >= 0) {
        _tabs[static_cast<std::size_t>(_selectedIdx)]->SetIsSelected(false);
        _pages[static_cast<std::size_t>(_selectedIdx)]->SetIsSelected(false);
    }
    // Must precede the calls below: selecting the tab raises `Selected`, which re-enters this
    // method through `OnTabSelected` and returns at the first guard because the index already
    // matches.
    _selectedIdx = index;
    _tabs[static_cast<std::size_t>(index)]->SetIsSelected(true);
    _pages[static_cast<std::size_t>(index)]->SetIsSelected(true);
    SelectionChanged.Raise(index);
}

float TabsControl::Alpha() const {
    return _group ? _group->Alpha() : 0.0f;
}

void TabsControl::SetAlpha(float alpha) {
    if (_group) {
        _group->SetAlpha(alpha);
    }
}

} // namespace quillora::ui
