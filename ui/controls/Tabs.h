#pragma once

#include <limits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/controls/IQuillUi.h"
#include "ui/controls/QuillButton.h"

namespace engine {
class CanvasGroup;
}

namespace quillora::ui {

/// The button of one tab: a click on an unlocked tab selects it.
class TabButton final : public QuillButton {
public:
    /// Stored under "Idx" and "IsLocked".
    static void Describe(engine::TypeBuilder<TabButton>& type);

    bool IsSelected() const { return _isSelected; }
    /// Raises `Selected` or `Deselected` when the value changes.
    void SetIsSelected(bool selected);

    engine::Event<TabButton&> Selected;
    engine::Event<TabButton&> Deselected;

    int Idx = std::numeric_limits<int>::min();
    bool IsLocked = false;

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void OnTabClicked();

    bool _isSelected = false;
};

/// The page of one tab: shown (its object active) while selected.
class TabPage final : public engine::Component, public IQuillUi {
public:
    /// Stored under "_group" and "Idx".
    static void Describe(engine::TypeBuilder<TabPage>& type);

    bool IsSelected() const { return _isSelected; }
    /// On a change, activates or deactivates the page's object and raises `Selected` or `Deselected`.
    void SetIsSelected(bool selected);

    engine::Event<TabPage&> Selected;
    engine::Event<TabPage&> Deselected;

    int Idx = std::numeric_limits<int>::min();

    /// The group's alpha; 0 without a group, whose writes are ignored.
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    engine::Transform& UiTransform() const override { return GetTransform(); }
    const engine::Lifetime& UiLifetime() const override { return GetLifetime(); }

private:
    engine::Ref<engine::CanvasGroup> _group;
    bool _isSelected = false;
};

/// Pairs tab i with page i: selecting a tab deselects the one before and shows its page. Starts with no selection
/// (-1). Tab and page lists of different lengths log an error and disable the control. Main thread only.
class TabsControl final : public engine::Component, public IQuillUi {
public:
    /// Stored under "_group", "_tabs" and "_pages".
    static void Describe(engine::TypeBuilder<TabsControl>& type);

    int SelectedIdx() const { return _selectedIdx; }
    /// Selects tab and page `index` (deselecting the current ones) and raises `SelectionChanged`; nothing for the
    /// current index. `engine::ArgumentOutOfRangeError` outside the lists.
    void SetSelectedIdx(int index);

    engine::Event<int> SelectionChanged;

    float Alpha() const override;
    void SetAlpha(float alpha) override;
    engine::Transform& UiTransform() const override { return GetTransform(); }
    const engine::Lifetime& UiLifetime() const override { return GetLifetime(); }

    void AddTab(TabButton& tab, TabPage& page);

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void OnTabSelected(TabButton& tab);
    void OnTabDeselected(TabButton& tab) {}
    void CheckIndex(int index) const;

    engine::Ref<engine::CanvasGroup> _group;
    std::vector<engine::Ref<TabButton>> _tabs;
    std::vector<engine::Ref<TabPage>> _pages;
    int _selectedIdx = -1;
};

} // namespace quillora::ui
