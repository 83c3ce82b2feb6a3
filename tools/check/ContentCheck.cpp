#include "tools/check/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ComponentTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "pelora/TextTable.h"

namespace nookwise::check {
namespace {

namespace fs = std::filesystem;

constexpr int CheckScreenWidth = 540;
constexpr int CheckScreenHeight = 960;
constexpr double FrameSeconds = 1.0 / 60.0;
/// Frames a scene runs after loading, so that what wakes late (routines, the first update) has spoken.
constexpr int SettleFrames = 3;

std::unique_ptr<engine::Window>& CheckWindow() {
    static std::unique_ptr<engine::Window> window;
    return window;
}

/// Every `.json` file under `folder`, relative to the assets root, sorted.
std::vector<fs::path> JsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

/// Calls `found` for the key of every localised text that a content document names.
template <class F>
void VisitTextKeys(const nlohmann::json& node, F&& found) {
    if (node.is_object()) {
        const auto type = node.find("type");
        const auto key = node.find("_key");
        if (type != node.end() && type->is_string() && *type == "LocalizedTextModule" && key != node.end() &&
            key->is_string()) {
            found(key->get<std::string>());
        }
        for (const auto& [name, child] : node.items()) {
            VisitTextKeys(child, found);
        }
    } else if (node.is_array()) {
        for (const auto& child : node) {
            VisitTextKeys(child, found);
        }
    }
}

std::string Relative(const fs::path& file) {
    return fs::relative(file, engine::Assets::Root()).generic_string();
}

} // namespace

CheckEnvironment::CheckEnvironment() {
    engine::SceneRuntime::Install();
    RegisterComponentTypes();
    engine::SceneFiles::Install();
    CheckWindow() = engine::Window::Create(
        {.width = CheckScreenWidth, .height = CheckScreenHeight, .headless = true, .vsync = false});
    engine::RenderDevice::Initialize(*CheckWindow());
}

CheckEnvironment::~CheckEnvironment() {
    engine::RenderDevice::Shutdown();
    CheckWindow().reset();
}

std::vector<Problem> ContentCheck::Run() {
    _problems.clear();
    CheckTexts();
    for (const fs::path& file : JsonFilesUnder(engine::Assets::Root() / "scenes")) {
        CheckScene(file.stem().string());
    }
    return _problems;
}

void ContentCheck::Report(std::string where, std::string what) {
    _problems.push_back({std::move(where), std::move(what)});
}

void ContentCheck::CheckTexts() {
    const fs::path tableFile = engine::Assets::Root() / "texts" / "texts.csv";
    const pelora::TextTable table = pelora::TextTable::Load(tableFile);
    const std::size_t english = *pelora::TextTable::ColumnOf("en");
    if (table.Size() == 0) {
        Report("texts/texts.csv", "the text table is missing or empty");
        return;
    }
    for (const auto& [key, row] : table.AllRows()) {
        if (row[english].empty() && !key.starts_with('_')) {
            Report("texts/texts.csv", "the key \"" + key + "\" has no English text");
        }
    }
    for (const fs::path& file : JsonFilesUnder(engine::Assets::Root())) {
        std::ifstream stream(file);
        const nlohmann::json document = nlohmann::json::parse(stream, nullptr, false, true);
        if (document.is_discarded()) {
            Report(Relative(file), "is no valid JSON");
            continue;
        }
        std::set<std::string> reported;
        VisitTextKeys(document, [&](const std::string& key) {
            const pelora::TextTable::Row* row = table.Find(key);
            if ((row == nullptr || (*row)[english].empty()) && reported.insert(key).second) {
                Report(Relative(file), "names the text key \"" + key + "\", which has no English text");
            }
        });
    }
}

void ContentCheck::CheckScene(const std::string& sceneName) {
    const std::string where = "scenes/" + sceneName + ".json";
    engine::Lifetime listening;
    std::vector<std::string> errors;
    engine::Log::MessageLogged().SubscribeFor(listening, [&errors](const engine::LogEntry& entry) {
        if (entry.level >= engine::LogLevel::Error) {
            errors.push_back(entry.message);
        }
    });
    engine::Scene* scene = nullptr;
    try {
        scene = &engine::Scenes::LoadAdditive(sceneName);
        for (int frame = 0; frame < SettleFrames; ++frame) {
            engine::FrameLoop::RunFrame(FrameSeconds, false);
        }
    } catch (const std::exception& error) {
        errors.push_back(error.what());
    }
    for (const std::string& error : errors) {
        Report(where, "logs while loading: " + error);
    }
    if (scene != nullptr) {
        CheckUniquePaths(*scene, where);
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(FrameSeconds, false);
    }
}

void ContentCheck::CheckUniquePaths(const engine::Scene& scene, const std::string& where) {
    std::map<std::string, int> seen;
    scene.VisitDepthFirst(true, [&seen](const engine::SceneObject& object) {
        ++seen[object.Path()];
        return true;
    });
    for (const auto& [path, count] : seen) {
        if (count > 1) {
            Report(where + ": " + path, std::to_string(count) + " objects share this path");
        }
    }
}

} // namespace nookwise::check
