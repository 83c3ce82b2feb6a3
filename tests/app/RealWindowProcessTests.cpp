// The game itself in a real X window, played with the real pointer: the first box opens to clicks and its first item
// is dragged to its place; the save written on SIGTERM holds it there. The touches are found first with the driver,
// which runs the same game at the same size and seed.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tests/app/XTestPointer.h"
#include "tools/drive/DriverProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using nookwise::testing::DriverProcess;
using nookwise::testing::XTestPointer;

constexpr int Width = 540;
constexpr int Height = 960;
constexpr const char* Size = "540x960";
constexpr const char* Seed = "1";
constexpr const char* SaveKey = "GameSaveData";

constexpr int FramesToLoadTheLevel = 1200; // at most
constexpr int FramesForTheBoxToLand = 240;
constexpr int FramesToAnswerATap = 60;
constexpr int TapsToOpenTheBox = 4; // it opens in two steps before it hands out an item
constexpr int FramesToPickUp = 6;

// The real game runs on the wall clock, slower under the sanitizers and a software renderer: every wait is generous.
constexpr auto WindowWait = 15s;
constexpr auto LevelWait = 15s;
constexpr auto LandingWait = 7s; // the box falls onto its spot and the camera settles
constexpr auto Poll = 100ms;
constexpr auto PressHold = 150ms;
constexpr auto BetweenTaps = 1500ms;
constexpr auto DragStepTime = 50ms;
constexpr int DragSteps = 24;
constexpr auto DropSettle = 2s;
constexpr auto QuitWait = 10s;
constexpr int Attempts = 2;

struct Point {
    double x = 0;
    double y = 0;
};

Point ScreenOf(const json& object) {
    return {object["screen"][0].get<double>(), object["screen"][1].get<double>()};
}

std::string Pixels(const Point& point) {
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

std::optional<fs::path> OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path candidate = fs::path(folders.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

/// Where the first item comes out and where the finger lets it go, in the driver's pixels (from the bottom left).
struct Plan {
    Point box;
    Point item;
    Point finger;
    std::string itemPath;
};

std::optional<Point> ActiveItem(DriverProcess& driver, std::string& path) {
    for (const json& item : driver.Find("Stuff")) {
        if (item.value("active", false)) {
            path = item["path"].get<std::string>();
            return ScreenOf(item);
        }
    }
    return std::nullopt;
}

std::optional<Point> ScreenOfPath(DriverProcess& driver, const std::string& type, const std::string& path) {
    for (const json& found : driver.Find(type)) {
        if (found["path"] == path) {
            return ScreenOf(found);
        }
    }
    return std::nullopt;
}

/// The first item's place: the first that its list names.
std::optional<Point> FirstPlaceOf(DriverProcess& driver, const std::string& item) {
    for (const json& targets : driver.Find("StuffTargetPlaces")) {
        if (targets["path"] == item && !targets["fields"]["shelves"].empty()) {
            std::string shelf = targets["fields"]["shelves"][0].get<std::string>();
            shelf = shelf.substr(0, shelf.find(':'));
            return ScreenOfPath(driver, "GridShelf", shelf);
        }
    }
    return std::nullopt;
}

/// A new player takes the first room's order in the city; both runs start from a save that holds that order taken,
/// so that the room opens at once.
void StoreTheFirstOrderTaken(const fs::path& data) {
    fs::create_directories(data);
    engine::KeyValueStore::Open(data / "prefs.db")->SetString(SaveKey, json{{"LevelName", "lvl1"}}.dump());
}

/// Plays the first drop in the driver and keeps the touches that made it, once the save shows the item placed.
std::optional<Plan> PlanTheFirstDrop(const fs::path& data) {
    StoreTheFirstOrderTaken(data);
    DriverProcess driver(data, {"--seed", Seed, "--size", Size});
    if (!driver.StepUntilTheLevelRuns(FramesToLoadTheLevel)) {
        return std::nullopt;
    }
    driver.Step(FramesForTheBoxToLand);
    const json boxes = driver.Find("Box");
    if (boxes.empty()) {
        return std::nullopt;
    }
    Plan plan;
    plan.box = ScreenOf(boxes[0]);
    std::optional<Point> item;
    for (int tap = 0; tap < TapsToOpenTheBox && !item; ++tap) {
        driver.Touch(plan.box.x, plan.box.y);
        driver.Step(FramesToAnswerATap);
        item = ActiveItem(driver, plan.itemPath);
    }
    const std::optional<Point> place = item ? FirstPlaceOf(driver, plan.itemPath) : std::nullopt;
    if (!place) {
        return std::nullopt;
    }
    plan.item = *item;
    driver.Ask("down 0 " + Pixels(plan.item));
    driver.Step(FramesToPickUp);
    // The item rides above the finger: the finger stops that much below the place.
    const Point lifted = ScreenOfPath(driver, "Stuff", plan.itemPath).value_or(plan.item);
    plan.finger = {place->x - (lifted.x - plan.item.x), place->y - (lifted.y - plan.item.y)};
    for (int step = 1; step <= DragSteps; ++step) {
        const double t = static_cast<double>(step) / DragSteps;
        driver.Ask("move 0 " + Pixels({plan.item.x + (plan.finger.x - plan.item.x) * t,
                                       plan.item.y + (plan.finger.y - plan.item.y) * t}));
        driver.Step(2);
    }
    driver.Step(FramesToPickUp);
    driver.Ask("up 0");
    driver.Step(FramesToAnswerATap);
    const json saved = driver.Record()["_currentLevel"]["Stuff"];
    if (!saved.contains(plan.itemPath) || !saved[plan.itemPath].value("parentID", json()).is_string()) {
        return std::nullopt;
    }
    driver.Quit();
    return plan;
}

/// A child process with a few more environment variables and its output in a file; killed when still running at
/// the end.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::pair<std::string, std::string>>& env,
                 const fs::path& log, int keepOpen = -1) {
        _pid = ::fork();
        if (_pid == 0) {
            for (const auto& [name, value] : env) {
                ::setenv(name.c_str(), value.c_str(), 1);
            }
            if (std::FILE* out = std::fopen(log.c_str(), "w")) {
                ::dup2(::fileno(out), STDOUT_FILENO);
                ::dup2(::fileno(out), STDERR_FILENO);
            }
            for (int fd = 3; fd < 256; ++fd) {
                if (fd != keepOpen) {
                    ::close(fd);
                }
            }
            std::vector<char*> argv;
            for (const std::string& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ~ChildProcess() {
        if (_pid > 0 && !_done) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    bool Running() {
        if (_done) {
            return false;
        }
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _done = true;
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return !_done;
    }

    /// Sends `signal` and waits up to `wait` for the exit; its exit status, -1 when it had to be killed.
    int Stop(int signal, std::chrono::milliseconds wait) {
        if (Running()) {
            ::kill(_pid, signal);
        }
        for (auto waited = 0ms; Running() && waited < wait; waited += Poll) {
            std::this_thread::sleep_for(Poll);
        }
        if (Running()) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
            _done = true;
            return -1;
        }
        return _status;
    }

private:
    pid_t _pid = -1;
    bool _done = false;
    int _status = -1;
};

/// Xvfb on a display number of its choosing, told through a pipe.
class VirtualDisplay {
public:
    VirtualDisplay(const fs::path& xvfb, const fs::path& log) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        const std::string screen = std::to_string(Width + 60) + "x" + std::to_string(Height + 60) + "x24";
        _server.emplace(std::vector<std::string>{xvfb.string(), "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                                 screen, "-nolisten", "tcp"},
                        std::vector<std::pair<std::string, std::string>>{}, log, ready[1]);
        ::close(ready[1]);
        std::string number;
        char c = 0;
        while (::read(ready[0], &c, 1) == 1 && c != '\n') {
            number.push_back(c);
        }
        ::close(ready[0]);
        if (!number.empty()) {
            _name = ":" + number;
        }
    }

    ~VirtualDisplay() {
        if (_server) {
            _server->Stop(SIGTERM, QuitWait);
        }
    }

    /// ":N", or empty when the server did not start.
    const std::string& Name() const { return _name; }

private:
    std::optional<ChildProcess> _server;
    std::string _name;
};

template <class Condition>
bool WaitFor(std::chrono::milliseconds limit, Condition&& condition) {
    for (auto waited = 0ms; waited < limit; waited += Poll) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(Poll);
    }
    return condition();
}

/// Where a driver point (from the bottom left) lies on the X screen (from the top left).
std::pair<int, int> OnTheDisplay(const nookwise::testing::WindowRect& window, const Point& point) {
    return {window.x + static_cast<int>(point.x + 0.5), window.y + Height - static_cast<int>(point.y + 0.5)};
}

/// Waits until the pixel at `point` changes from the first colour the window showed there: the room is drawn.
bool WaitUntilDrawn(XTestPointer& pointer, const std::pair<int, int>& point, std::chrono::milliseconds limit) {
    const std::optional<std::uint32_t> first = pointer.PixelAt(point.first, point.second);
    return WaitFor(limit, [&] { return pointer.PixelAt(point.first, point.second) != first; });
}

void Click(XTestPointer& pointer, const std::pair<int, int>& at) {
    pointer.MoveTo(at.first, at.second);
    std::this_thread::sleep_for(PressHold);
    pointer.SetButton(true);
    std::this_thread::sleep_for(PressHold);
    pointer.SetButton(false);
}

void Drag(XTestPointer& pointer, const std::pair<int, int>& from, const std::pair<int, int>& to) {
    pointer.MoveTo(from.first, from.second);
    std::this_thread::sleep_for(PressHold);
    pointer.SetButton(true);
    std::this_thread::sleep_for(PressHold);
    for (int step = 1; step <= DragSteps; ++step) {
        const double t = static_cast<double>(step) / DragSteps;
        pointer.MoveTo(from.first + static_cast<int>((to.first - from.first) * t),
                       from.second + static_cast<int>((to.second - from.second) * t));
        std::this_thread::sleep_for(DragStepTime);
    }
    std::this_thread::sleep_for(PressHold * 2);
    pointer.SetButton(false);
}

json StoredRecord(const fs::path& data) {
    const auto store = engine::KeyValueStore::Open(data / "prefs.db");
    return store != nullptr && store->Has(SaveKey) ? json::parse(store->GetString(SaveKey)) : json();
}

/// One play in the real window on a fresh data folder; what went wrong, empty when the item was saved on its place.
std::string PlayInTheRealWindow(const fs::path& xvfb, const Plan& plan, const fs::path& folder) {
    const fs::path data = folder / "data";
    fs::remove_all(data);
    StoreTheFirstOrderTaken(data);
    const VirtualDisplay display(xvfb, folder / "xvfb.log");
    if (display.Name().empty()) {
        return "Xvfb did not start";
    }
    std::unique_ptr<XTestPointer> pointer;
    WaitFor(WindowWait, [&] { return (pointer = XTestPointer::Open(display.Name())) != nullptr; });
    if (pointer == nullptr) {
        return "no XTEST on " + display.Name();
    }
    // The window system's session bus keeps one buffer that it never frees; only that is kept out of the leak check.
    const fs::path suppressions = folder / "lsan.supp";
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    ChildProcess game({NOOKWISE_GAME_BINARY, "--data-dir", data.string(), "--size", Size},
                      {{"DISPLAY", display.Name()},
                       {"SDL_VIDEODRIVER", "x11"},
                       {"SDL_AUDIODRIVER", "dummy"},
                       {"LSAN_OPTIONS", "suppressions=" + suppressions.string()}},
                      folder / "game.log");
    std::optional<nookwise::testing::WindowRect> window;
    if (!WaitFor(WindowWait, [&] { return (window = pointer->FindWindow(Width, Height)).has_value(); })) {
        return "no 540x960 window showed";
    }
    const auto box = OnTheDisplay(*window, plan.box);
    if (!WaitUntilDrawn(*pointer, box, LevelWait)) {
        return "the room was never drawn";
    }
    std::this_thread::sleep_for(LandingWait);
    for (int tap = 0; tap < TapsToOpenTheBox - 1; ++tap) {
        Click(*pointer, box);
        std::this_thread::sleep_for(BetweenTaps);
    }
    Drag(*pointer, OnTheDisplay(*window, plan.item), OnTheDisplay(*window, plan.finger));
    std::this_thread::sleep_for(DropSettle);
    if (game.Stop(SIGTERM, QuitWait) != 0) {
        return "the game did not quit cleanly on SIGTERM";
    }
    const json saved = StoredRecord(data).value("_currentLevel", json::object()).value("Stuff", json::object());
    if (!saved.contains(plan.itemPath) || !saved[plan.itemPath].value("parentID", json()).is_string()) {
        return "the save does not hold " + plan.itemPath + " on a place: " + saved.dump();
    }
    return {};
}

TEST(RealWindow, TheMouseOpensTheFirstBoxAndDragsItsItemHomeAndTheSaveKeepsIt) {
    const std::optional<fs::path> xvfb = OnPath("Xvfb");
    if (!xvfb) {
        GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the game cannot be shown in a real window here";
    }
    const fs::path folder = nookwise::testing::FreshFolder("window", "first-drop");
    const std::optional<Plan> plan = PlanTheFirstDrop(folder / "plan");
    ASSERT_TRUE(plan.has_value()) << "the driver could not make the first drop";
    std::string failure;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        failure = PlayInTheRealWindow(*xvfb, *plan, folder / ("attempt" + std::to_string(attempt)));
        if (failure.empty()) {
            break;
        }
    }
    EXPECT_EQ(failure, "");
    if (failure.empty()) {
        fs::remove_all(folder);
    }
}

} // namespace
