#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "ui/screens/HudManager.h"
#include "ui/screens/UIScreenCore.h"
#include "ui/screens/UIScreenLayout.h"

namespace quillora::ui {

/// Base of every full screen: a component on a root object of a scene named after the screen's class (`TScreen`),
/// which `Show` loads on top of what runs and `Close` unloads. `TParameters` is what the screen opens with, `TResult`
/// what it closes with. A derived screen overrides `OnLoaded`, `OnBackButtonPressed` and `Close`, calling the base
/// versions of `OnLoaded` and `Close` (an animated `Close` calls `ClosingStarted` first and the base at its end).
/// The handlers of `ScreenClosed` run after the screen and its scene are gone, so they are owned by the application
/// and capture values and `Ref`s. Main thread only.
template <class TScreen, class TParameters = std::any, class TResult = std::any>
class UIScreen : public UIScreenCore {
public:
    using ClosedCallback = std::function<void(const TResult&)>;
    using ShownCallback = std::function<void(TScreen&)>;

    static void Describe(engine::TypeBuilder<UIScreen>& type) { type.template Base<UIScreenCore>(); }

    /// Loads a new copy of the screen's scene and opens its screen with `parameters`. `callback` hears the result
    /// once the screen is gone, `transitCallback` runs just before the load starts, `shownCallback` once the screen
    /// opened. With `showTransitShadow` the HUD's transit shadow covers the load (it must exist) and lifts when the
    /// screen opens. Every call loads a copy of its own, also while one is open. A scene without the screen on a
    /// root object logs an error, lifts the shadow and calls nothing.
    static void Show(TParameters parameters = {}, ClosedCallback callback = {}, bool showTransitShadow = false,
                     std::function<void()> transitCallback = {}, ShownCallback shownCallback = {}) {
        auto request = std::make_shared<Request>(Request{std::move(parameters), std::move(callback), showTransitShadow,
                                                         std::move(transitCallback), std::move(shownCallback)});
        if (showTransitShadow) {
            HudManager::Instance().ShowTransitShadow([request] { Load(request); });
        } else {
            Load(request);
        }
    }

    /// Closes the open screen of this class (the first opened), if any, and shows a new one once it is gone; else
    /// shows one at once.
    static void ReloadAndShow(TParameters parameters = {}, ClosedCallback callback = {}, bool showTransitShadow = false,
                              std::function<void()> transitCallback = {}, ShownCallback shownCallback = {}) {
        TScreen* open = UIScreenLayout::FindScreen<TScreen>();
        if (open == nullptr) {
            Show(std::move(parameters), std::move(callback), showTransitShadow, std::move(transitCallback),
                 std::move(shownCallback));
            return;
        }
        auto request = std::make_shared<Request>(Request{std::move(parameters), std::move(callback), showTransitShadow,
                                                         std::move(transitCallback), std::move(shownCallback)});
        open->ScreenClosed.SubscribeFor(engine::ApplicationLifetime(), [request](const TResult&) {
            Show(request->parameters, request->callback, request->showTransitShadow, request->transitCallback,
                 request->shownCallback);
        });
        static_cast<UIScreen&>(*open).Close(TResult{});
    }

    /// Called once when the screen's scene has loaded: makes it interactable, calls the shown callback and plays
    /// the opening sound and haptic.
    virtual void OnLoaded(TParameters parameters) {
        SetInteractable(true);
        if (_screenShown) {
            auto shown = std::exchange(_screenShown, {});
            shown(static_cast<TScreen&>(*this));
        }
        PlayOpenedFeedback();
    }

    /// Closes the screen: closing starts (if an override has not started it), the scene unloads, and once the screen
    /// is destroyed `ScreenClosed` is raised with `result` and cleared.
    virtual void Close(TResult result = {}) {
        ClosingStarted();
        if (_unloadedEvent) {
            return;
        }
        _unloadedEvent = std::make_shared<engine::Event<const TResult&>>();
        UnloadScene([closed = _unloadedEvent, result = std::move(result)] {
            closed->Raise(result);
            closed->Clear();
        });
    }

    /// Raised once when closing begins, with the screen.
    engine::Event<TScreen&> ScreenClosing;
    /// Raised once with the result after the screen and its scene are gone.
    engine::Event<const TResult&> ScreenClosed;

protected:
    UIScreen() = default;

    void HandleDestroyed() override {
        _screenShown = {};
        ScreenClosing.Clear();
        if (_unloadedEvent) {
            // The unload ends after the screen is gone; its subscribers, also those that came while it unloaded,
            // go with the event it raises.
            auto closed = std::make_shared<engine::Event<const TResult&>>(std::move(ScreenClosed));
            ScreenClosed.Clear();
            _unloadedEvent->SubscribeFor(engine::ApplicationLifetime(), [closed](const TResult& result) {
                closed->Raise(result);
                closed->Clear();
            });
        }
        UIScreenCore::HandleDestroyed();
    }

private:
    struct Request {
        TParameters parameters;
        ClosedCallback callback;
        bool showTransitShadow = false;
        std::function<void()> transitCallback;
        ShownCallback shownCallback;
    };

    void RaiseScreenClosing() override { ScreenClosing.Raise(static_cast<TScreen&>(*this)); }

    static void Load(const std::shared_ptr<Request>& request) {
        if (request->transitCallback) {
            request->transitCallback();
        }
        const std::string name = UIScreenLayout::GetSceneName<TScreen>();
        engine::Scene& scene = engine::Scenes::LoadAdditive(name);
        // Bound to this load's own copy, so that two requests in flight each get the screen they loaded.
        const int handle = scene.Handle();
        auto token = std::make_shared<engine::SubscriptionToken>();
        *token = engine::Scenes::SceneLoaded().SubscribeFor(engine::ApplicationLifetime(),
                                                            [request, token, handle](engine::Scene& loaded) {
                                                                if (loaded.Handle() != handle) {
                                                                    return;
                                                                }
                                                                engine::Scenes::SceneLoaded().Unsubscribe(*token);
                                                                Bind(loaded, *request);
                                                            });
    }

    static TScreen* FindOnRoots(const engine::Scene& scene) {
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            if (auto* screen = scene.Root(i).template GetComponent<TScreen>()) {
                return screen;
            }
        }
        return nullptr;
    }

    static void Bind(engine::Scene& scene, Request& request) {
        TScreen* screen = FindOnRoots(scene);
        if (request.showTransitShadow) {
            HudManager::Instance().HideTransitShadow();
        }
        if (screen == nullptr) {
            engine::Log::Error("The scene '{}' has no root object with its screen component.", scene.Name());
            return;
        }
        UIScreen& base = *screen;
        base._screenShown = std::move(request.shownCallback);
        if (request.callback) {
            base.ScreenClosed.SubscribeFor(engine::ApplicationLifetime(), std::move(request.callback));
        }
        base.SetInteractable(false);
        base.OnLoaded(std::move(request.parameters));
    }

    ShownCallback _screenShown;
    /// Raised by the unload that the first `Close` started, once the screen is gone; none before it.
    std::shared_ptr<engine::Event<const TResult&>> _unloadedEvent;
};

} // namespace quillora::ui
