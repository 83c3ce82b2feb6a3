/*
 * Carries out the driver's text commands against a running game and answers each with a JSON
 * object, in which "ok" tells success from failure. A line is parsed, then sent by its command
 * type to a handler that injects input, runs frames, or looks into scenes and records. Frames,
 * whether stepped or played, go through one method that also collects times and allocation counts.
 * Those samples pile up until a stats command reports them and starts a new interval, so asking
 * for stats changes what the next such answer covers.
 */
#include "tools/drive/Driver.h"

#include <algorithm>
#include <chrono>

#include "app/Runtime.h"
#include "engine/assets/ObjectPaths.h"
#include "engine/async/Routines.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/ICanvasCamera.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/types/Types.h"
#include "engine/input/InputDevices.h"
#include "engine/platform/Application.h"
#include "engine/platform/ProcessStatistics.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/Tweens.h"
#include "toolkit/save/QuillGameSaveData.h"
#include "toolkit/settings/QuillGameSettings.h"
#include "tools/drive/AllocationStats.h"
#include "tools/drive/Reach.h"
#include "tools/drive/TouchPlayer.h"

namespace nookwise::drive {
namespace {

using nlohmann::json;

json Ok() {
    return json{{"ok", true}};
}
json Failure(std::string message) {
    return json{{"ok", false}, {"error", std::move(message)}};
}

constexpr double MillisecondsPerSecond = 1000.0;

/// The value below which `fraction` of the samples lie; 0 for none. Sorts its argument.
double Percentile(std::vector<double>& samples, double fraction) {
    // Must come first: with no samples, `size() - 1` would wrap round to a huge number.
    if (samples.empty()) {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
    // Rounds to the nearest rank. Four samples at 0.5 give 1.5 + 0.5 = 2, the upper of the two
    // middle values; 200 samples at 0.99 give 197.51, cut to index 197.
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}

} // namespace

// Takes the current count as the baseline, so the first stats answer leaves out allocations
// counted before the driver existed.
Driver::Driver(Runtime& runtime) : _runtime(runtime) {
    _allocationsAtLastStats = AllocationStats::Count();
}

bool Driver::IsFinished() const {
    return _quit || _runtime.IsQuitRequested();
}

// Bad input and standard exceptions from the handlers both become failure answers, so the caller
// gets JSON either way and can send the next line.
json Driver::Execute(std::string_view line) {
    const ParsedCommand parsed = ParseDriveCommand(line);
    if (!parsed.error.empty()) {
        return Failure(parsed.error);
    }
    try {
        return std::visit(
            [this](const auto& command) -> json {
                using T = std::decay_t<decltype(command)>;
                if constexpr (std::is_same_v<T, StepCommand>) {
                    return Step(command);
                } else if constexpr (std::is_same_v<T, FingerCommand>) {
                    return Finger(command);
                } else if constexpr (std::is_same_v<T, KeyCommand>) {
                    return Key(command);
                } else if constexpr (std::is_same_v<T, TextCommand>) {
                    return Text(command);
                } else if constexpr (std::is_same_v<T, FindCommand>) {
                    return Find(command);
                } else if constexpr (std::is_same_v<T, ShotCommand>) {
                    return Shot(command);
                } else if constexpr (std::is_same_v<T, PlayCommand>) {
                    return Play(command);
                } else {
                    // Only SimpleCommand is left for this branch. A new command struct without a
                    // branch of its own would land here and fail to compile, as it doesn't convert
                    // to the enum.
                    return Simple(command);
                }
            },
            parsed.command);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        return Failure(error.what());
    }
}

// Runs one frame of fixed simulated length, however long it really takes. Each call adds a logic
// sample; only drawn frames add draw and whole-frame samples, so undrawn ones don't pull those
// medians down.
void Driver::RunFrame(bool draw) {
    const auto begun = std::chrono::steady_clock::now();
    AllocationStats::SetCounting(true);
    _runtime.RunFrame(Runtime::SimulatedFrameSeconds, draw);
    // Counting ends before the samples are stored, so the growth of the driver's own vectors stays
    // out of the game's count.
    AllocationStats::SetCounting(false);
    // Has to be read before another frame runs, since the frame loop gives the timings of the last
    // one.
    const engine::FrameLoop::Timings timings = engine::FrameLoop::LastFrameTimings();
    _logicMilliseconds.push_back(timings.logicSeconds * MillisecondsPerSecond);
    if (draw) {
        _drawMilliseconds.push_back(timings.drawSeconds * MillisecondsPerSecond);
        // A software renderer rasterises when its queue is flushed: the frame is whole once the device is idle.
        engine::RenderDevice::WaitIdle();
        const std::chrono::duration<double, std::milli> whole = std::chrono::steady_clock::now() - begun;
        _frameMilliseconds.push_back(whole.count());
    }
}

// Ends early once the driver is finished and still answers ok; the frame number shows how far the
// game got.
json Driver::Step(const StepCommand& command) {
    for (std::int64_t i = 0; i < command.frames && !IsFinished(); ++i) {
        RunFrame(command.draw);
    }
    json answer = Ok();
    answer["frame"] = engine::Time::FrameCount();
    return answer;
}

json Driver::Finger(const FingerCommand& command) {
    using engine::TouchAction;
    const TouchAction action = command.action == FingerAction::Down   ? TouchAction::Down
                               : command.action == FingerAction::Move ? TouchAction::Move
                                                                      : TouchAction::Up;
    // An up command carries no position, and its x and y stay 0. The finger is therefore lifted
    // where it was last, not in the bottom left corner.
    const engine::Touch& touch = engine::InputDevices::GetTouch(command.finger);
    engine::InputDevices::InjectTouch(command.finger, action,
                                      command.action == FingerAction::Up ? touch.position.x : command.x,
                                      command.action == FingerAction::Up ? touch.position.y : command.y);
    return Ok();
}

json Driver::Key(const KeyCommand& command) {
    engine::InputDevices::InjectKey(command.name, command.down);
    return Ok();
}

json Driver::Text(const TextCommand& command) {
    engine::InputDevices::InjectText(command.text);
    return Ok();
}

// Lists the components of the named type, and of types derived from it, across all scenes. A name
// that is unknown or belongs to something other than a component is a failure, while a known type
// with no instances gives an empty list.
json Driver::Find(const FindCommand& command) {
    const engine::TypeDescription* wanted = engine::Types::Find(command.type);
    if (wanted == nullptr || !wanted->IsComponent()) {
        return Failure("no component type is named " + command.type);
    }
    json objects = json::array();
    for (engine::Scene* scene : engine::Scenes::All()) {
        engine::ObjectPaths paths(*scene);
        scene->VisitDepthFirst(true, [&](const engine::SceneObject& object) {
            for (const auto& owned : object.Components()) {
                engine::Component& component = *owned;
                // Looks up the component's actual type, not the wanted one, so a derived component
                // is described with the fields of its own type.
                const engine::TypeDescription* type = engine::Types::Find(std::type_index(typeid(component)));
                if (type != nullptr && type->IsA(*wanted)) {
                    objects.push_back(Describe(component, *type, paths));
                }
            }
            return true;
        });
    }
    json answer = Ok();
    answer["objects"] = std::move(objects);
    return answer;
}

json Driver::Describe(engine::Component& component, const engine::TypeDescription& type, engine::ObjectPaths& paths) {
    // Stays null in the answer when the type has no ComponentType to reach its data through.
    json fields;
    engine::JsonWriter writer{&paths};
    if (const engine::ComponentType* componentType = engine::ComponentType::Of(type)) {
        type.WriteJson(componentType->Data(component), fields, writer);
    }
    const engine::SceneObject& object = component.GetSceneObject();
    json entry;
    entry["path"] = object.Path();
    entry["active"] = component.IsActiveAndEnabled();
    entry["screen"] = ScreenPosition(component);
    entry["fields"] = std::move(fields);
    return entry;
}

// Gives null when there is no main camera or the point lies behind it. A point in front but
// outside the picture is still returned, so having a position doesn't mean being visible.
json Driver::ScreenPosition(const engine::Component& component) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    const engine::SceneObject& object = component.GetSceneObject();
    const auto* renderer = object.GetComponent<engine::Renderer>();
    // Prefers the centre of what is drawn, as an object's own position may lie at its edge or
    // outside its mesh.
    const engine::Vector3 centre =
        renderer != nullptr ? renderer->GetBounds().Center() : object.GetTransform().Position();
    const engine::Vector3 screen = camera->WorldToScreenPoint(centre);
    if (screen.z < 0.0f) {
        return nullptr; // behind the camera
    }
    return json::array({screen.x, screen.y});
}

json Driver::Shot(const ShotCommand& command) {
    std::string error;
    if (!engine::RenderPipeline::CaptureFrame(command.file, &error)) {
        return Failure(error.empty() ? "the frame could not be captured to " + command.file : error);
    }
    return Ok();
}

// Plays until the touch player returns, which can take many frames within this one command. They
// run undrawn through RunFrame, so they add logic times and allocations to the next stats answer
// but no draw times.
json Driver::Play(const PlayCommand& command) {
    const std::optional<TouchPlayer::Goal> goal = TouchPlayer::ParseGoal(command.goal);
    if (!goal) {
        return Failure("the touch player knows no goal '" + command.goal + "' in this build");
    }
    TouchPlayer player([this] { RunFrame(false); });
    const TouchPlayer::Outcome outcome = player.Play(*goal);
    // A run that gets stuck also reports its frames, so the caller can see how long it tried.
    json answer = outcome.reached ? Ok() : Failure("stuck: " + outcome.stuckOn);
    answer["frames"] = outcome.frames;
    answer["frame"] = engine::Time::FrameCount();
    return answer;
}

json Driver::Simple(SimpleCommand command) {
    switch (command) {
    case SimpleCommand::Pause:
        engine::Application::SetPaused(true);
        return Ok();
    case SimpleCommand::Resume:
        engine::Application::SetPaused(false);
        return Ok();
    case SimpleCommand::Quit:
        engine::Application::Quit();
        // Set here too, so that IsFinished holds at once and doesn't depend on when the runtime
        // takes up the request.
        _quit = true;
        return Ok();
    case SimpleCommand::Stats:
        return Stats();
    case SimpleCommand::Record:
        return Described(quillora::QuillGameSaveData::Instance(), "no save record is loaded");
    case SimpleCommand::Settings:
        return Described(quillora::QuillGameSettings::GetInstance(false).get(), "no settings record is loaded");
    case SimpleCommand::Buttons:
        return Buttons();
    }
    return Failure("unknown command");
}

// Lists the controls that can be used now: active, interactable and with a point that
// ReachablePoint finds. Without an event system the answer is an empty list, not a failure.
json Driver::Buttons() {
    engine::EventSystem* events = engine::EventSystem::Current();
    json objects = json::array();
    if (events == nullptr) {
        json answer = Ok();
        answer["objects"] = std::move(objects);
        return answer;
    }
    std::vector<engine::Selectable*> selectables;
    for (engine::Scene* scene : engine::Scenes::All()) {
        scene->VisitDepthFirst(false, [&](const engine::SceneObject& object) {
            if (auto* selectable = object.GetComponent<engine::Selectable>()) {
                selectables.push_back(selectable);
            }
            return true;
        });
    }
    for (engine::Selectable* selectable : selectables) {
        if (!selectable->IsActiveAndEnabled() || !selectable->IsInteractable()) {
            continue;
        }
        const auto centre = ReachablePoint(*events, *selectable);
        if (!centre) {
            continue;
        }
        const engine::SceneObject& object = selectable->GetSceneObject();
        json entry;
        entry["path"] = object.Path();
        entry["screen"] = json::array({centre->x, centre->y});
        const auto* label = object.GetComponentInChildren<engine::Text>();
        // Null means there is no text component below the control, which differs from a label that
        // is empty.
        entry["text"] = label != nullptr ? json(label->GetText()) : json(nullptr);
        objects.push_back(std::move(entry));
    }
    json answer = Ok();
    answer["objects"] = std::move(objects);
    return answer;
}

// `type` must be the record's real type, because the fields are read from the bare pointer by that
// description. The caller's message serves both a null record and a type without a description.
json Driver::Described(const void* record, const std::type_info& type, const char* missing) {
    const engine::TypeDescription* description = engine::Types::Find(std::type_index(type));
    if (record == nullptr || description == nullptr) {
        return Failure(missing);
    }
    json value;
    engine::JsonWriter writer{nullptr};
    description->WriteJson(record, value, writer);
    json answer = Ok();
    answer["value"] = std::move(value);
    return answer;
}

// Mixes two kinds of values: the current state, such as objects and memory, and figures gathered
// since the previous stats command. Asking twice with no frame between gives 0 for the times, as
// their samples have been cleared.
json Driver::Stats() {
    json answer = Ok();
    answer["frame"] = engine::Time::FrameCount();
    answer["errors"] = engine::Log::ErrorCount();
    answer["objects"] = engine::SceneRuntime::ObjectCount();
    answer["tweens"] = engine::Tweens::ActiveCount();
    answer["routines"] = engine::Routines::LiveCount();
    answer["rss_kb"] = engine::ProcessStatistics::ResidentMemoryKb();
    const engine::FrameStatistics drawn = engine::RenderPipeline::LastFrameStatistics();
    answer["draw_calls"] = drawn.drawCalls;
    answer["triangles"] = drawn.triangles;
    answer["shadow_distance"] = engine::QualitySettings::ShadowDistance();
    answer["shadow_resolution"] = engine::QualitySettings::ShadowResolution();
    const std::uint64_t allocations = AllocationStats::Count();
#if defined(NOOKWISE_SANITIZED)
    answer["allocations"] = nullptr; // the sanitizer's allocator is not counted
#else
    // With 1500 counted now and 1200 at the last stats, 300 is reported and 1500 becomes the new
    // baseline.
    answer["allocations"] = allocations - _allocationsAtLastStats;
#endif
    // Percentile sorts the samples in place; their order no longer matters, as they are cleared
    // below.
    answer["logic_ms_p99"] = Percentile(_logicMilliseconds, 0.99);
    answer["draw_ms_median"] = Percentile(_drawMilliseconds, 0.5);
    answer["frame_ms_median"] = Percentile(_frameMilliseconds, 0.5);
    _allocationsAtLastStats = allocations;
    _logicMilliseconds.clear();
    _drawMilliseconds.clear();
    _frameMilliseconds.clear();
    return answer;
}

} // namespace nookwise::drive
