#pragma once

// The built driver as a separate process, spoken to a line at a time, for the tests that quit and start the game
// again on one data folder.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

namespace nookwise::testing {

/// A fresh, empty folder for one test of this process: `<temp>/nookwise-<prefix>-<name>-<pid>`.
inline std::filesystem::path FreshFolder(const std::string& prefix, const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nookwise-" + prefix + "-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

/// One run of the driver on a data folder. Its log is dropped. Destroying a run that has not finished kills it.
class DriverProcess {
public:
    /// Frames that `StepUntilTheLevelRuns` runs between two looks.
    static constexpr int StepChunk = 30;

    /// Starts `nookwise-drive --data-dir DATA` followed by `arguments` (such as {"--seed", "1"}); `inChild`, when
    /// given, runs in the new process just before the driver replaces it (to set limits, a working folder, a user).
    explicit DriverProcess(const std::filesystem::path& data, std::initializer_list<std::string> arguments = {},
                           const std::function<void()>& inChild = {}) {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
            return;
        }
        std::vector<std::string> words{NOOKWISE_DRIVE_BINARY, "--data-dir", data.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            std::freopen("/dev/null", "w", stderr);
            if (inChild) {
                inChild();
            }
            ::close(toChild[1]);
            ::close(fromChild[0]);
            ::execv(NOOKWISE_DRIVE_BINARY, argv.data());
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        _input = ::fdopen(toChild[1], "w");
        _output = ::fdopen(fromChild[0], "r");
    }

    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    ~DriverProcess() {
        if (_input != nullptr) {
            std::fclose(_input);
        }
        if (_output != nullptr) {
            std::fclose(_output);
        }
        if (_pid > 0 && !_waited) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    /// The driver's process id, for tests that signal it from another thread; -1 when it did not start.
    pid_t Pid() const { return _pid; }

    /// Sends one command and reads its answer; null when the driver answered nothing (it has ended).
    nlohmann::json Ask(const std::string& command) {
        if (_input == nullptr || _output == nullptr) {
            return {};
        }
        std::fprintf(_input, "%s\n", command.c_str());
        std::fflush(_input);
        std::string line;
        for (int c = std::fgetc(_output); c != EOF && c != '\n'; c = std::fgetc(_output)) {
            line.push_back(static_cast<char>(c));
        }
        return line.empty() ? nlohmann::json() : nlohmann::json::parse(line);
    }

    /// Runs `frames` frames.
    void Step(int frames) { Ask("step " + std::to_string(frames)); }

    /// The save record as it would be written now; null when the driver did not answer.
    nlohmann::json Record() { return Ask("record").value("value", nlohmann::json()); }

    /// Errors and exceptions logged so far; -1 when the driver did not answer.
    int Errors() { return Ask("stats").value("errors", -1); }

    /// The objects of `find TYPE`, an empty list when none.
    nlohmann::json Find(const std::string& type) {
        return Ask("find " + type).value("objects", nlohmann::json::array());
    }

    bool ResultShows() { return !Find("ResultScreen").empty(); }

    /// Steps until the level's stage runs, at most `frames` frames (its scene loads on a worker, so the count
    /// varies); whether it runs.
    bool StepUntilTheLevelRuns(int frames) {
        for (int waited = 0; waited < frames; waited += StepChunk) {
            for (const nlohmann::json& stage : Find("StowlyStage")) {
                if (stage.value("active", false)) {
                    Step(StepChunk);
                    return true;
                }
            }
            Step(StepChunk);
        }
        return false;
    }

    /// A new player starts in the city: the touch player takes an order there (`play order`) and its level starts;
    /// whether it did.
    bool TakeAnOrder() { return Ask("play order").value("ok", false); }

    /// A touch of finger 0 at `x`, `y` held for two frames.
    void Touch(double x, double y) {
        Ask("down 0 " + std::to_string(x) + " " + std::to_string(y));
        Step(2);
        Ask("up 0");
        Step(1);
    }

    /// Taps the interface button whose path ends in `name`; false when no touch reaches one.
    bool Tap(const std::string& name) {
        for (const nlohmann::json& button : Ask("buttons").value("objects", nlohmann::json::array())) {
            const std::string path = button.value("path", "");
            if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) {
                Touch(button["screen"][0].get<double>(), button["screen"][1].get<double>());
                return true;
            }
        }
        return false;
    }

    /// Ends the run after `signal`, or after its input ends when `signal` is 0; the exit status, -1 when it was
    /// killed otherwise.
    int Finish(int signal = 0) {
        if (signal != 0) {
            ::kill(_pid, signal);
        } else if (_input != nullptr) {
            std::fclose(_input);
            _input = nullptr;
        }
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Quits the game as the player would and waits for the process; its exit status.
    int Quit() {
        Ask("quit");
        return Finish();
    }

private:
    pid_t _pid = -1;
    FILE* _input = nullptr;
    FILE* _output = nullptr;
    bool _waited = false;
};

} // namespace nookwise::testing
