#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Canvas;
class SceneObject;
} // namespace engine

namespace vantor::devconsole {

class ConsoleDashboard;
class ConsoleOverlay;
class DevConsoleConfig;
class IConsolePage;
class IDevConsoleDesigner;

/// The console on screen: a root canvas with the full-screen dashboard of pages and the overlay layer that stays over
/// the game. Made once, from the template that `InternalResources` names, and kept for the whole run. It tells every
/// page and widget when the console starts, opens and closes. Main thread only.
class ConsoleView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ConsoleView>& type);

    /// A new view named "DevConsole", its dashboard closed.
    static ConsoleView& Create();

    /// Raised as the dashboard opens, before the widgets hear of it.
    engine::Event<> ConsoleOpening;
    /// Raised once the dashboard closed, after the widgets heard of it.
    engine::Event<> ConsoleClosed;

    /// Takes the canvas order from `config` and lets the dashboard's close buttons close the console.
    void Init(const DevConsoleConfig& config);
    /// Opens the dashboard (nothing when open): `ConsoleOpening`, then every opening handler, forward.
    void Open();
    /// Closes the dashboard (nothing when closed): every closed handler, backward, then `ConsoleClosed`.
    void Close();
    void AddPage(IConsolePage& page);
    void MoveToPage(int index, bool animate = true);
    void MoveToPage(IConsolePage& page, bool animate = true);
    /// Calls every initialize handler of the pages, forward. Called once, by the console's start-up.
    void BroadcastConsoleInitialize(IDevConsoleDesigner& designer);

    bool IsDashboardOpen() const;
    bool IsOverlayVisible() const;
    void SetIsOverlayVisible(bool visible);
    engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    ConsoleDashboard* Dashboard() const { return _dashboard.Get(); }
    ConsoleOverlay* Overlay() const { return _overlay.Get(); }

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    engine::Ref<engine::SceneObject> _eventSystem;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<ConsoleOverlay> _overlay;
    engine::Ref<ConsoleDashboard> _dashboard;
};

} // namespace vantor::devconsole
