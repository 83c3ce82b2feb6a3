// The layering of the source tree: each top folder includes only what lies below it, and the heavy libraries stay
// behind the engine's own headers.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

/// The top folders, highest first: a file may include from its own folder and from those after it.
const std::vector<std::string> Layers = {"app", "game", "devconsole", "ui", "toolkit", "framework", "pelora", "engine"};

/// The small targets that tie layers together, and the higher folders each may reach.
struct Tie {
    const char* folder;
    const char* reaches;
};
constexpr Tie Ties[] = {
    {"devconsole/game", "game"}, // the game's own console windows
    {"toolkit/plugin", "ui"},    // the toolkit's plugin opens screens
    {"toolkit/alerts", "ui"},    // and its alerts are screens
};

fs::path SourceRoot() {
    const char* root = std::getenv("NOOKWISE_SOURCE_DIR");
    return root != nullptr ? fs::path(root) : fs::current_path();
}

bool IsSource(const fs::path& path) {
    return path.extension() == ".h" || path.extension() == ".cpp";
}

/// Each `#include "..."` of a file, with the line it stands on.
std::vector<std::pair<std::string, int>> QuotedIncludes(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::pair<std::string, int>> found;
    std::ifstream stream(file);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, include)) {
            found.emplace_back(match[1], number);
        }
    }
    return found;
}

std::ptrdiff_t RankOf(const std::string& folder) {
    const auto at = std::find(Layers.begin(), Layers.end(), folder);
    return at == Layers.end() ? -1 : at - Layers.begin();
}

bool TieAllows(const std::string& relative, const std::string& target) {
    return std::any_of(std::begin(Ties), std::end(Ties), [&](const Tie& tie) {
        return relative.starts_with(std::string(tie.folder) + "/") && target == tie.reaches;
    });
}

TEST(IncludeDirection, IncludesPointDownTheLayersOnly) {
    const fs::path root = SourceRoot();
    std::vector<std::string> upward;
    for (const std::string& layer : Layers) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) {
                continue;
            }
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            for (const auto& [include, line] : QuotedIncludes(entry.path())) {
                const std::string target = include.substr(0, include.find('/'));
                const std::ptrdiff_t rank = RankOf(target);
                if (rank >= 0 && rank < RankOf(layer) && !TieAllows(relative, target)) {
                    upward.push_back(relative + ":" + std::to_string(line) + " includes " + include);
                }
            }
        }
    }
    EXPECT_TRUE(upward.empty()) << upward.size() << " includes point up, the first: " << upward.front();
    EXPECT_GT(RankOf("engine"), RankOf("game")) << "the layer list itself";
}

TEST(IncludeDirection, HeavyLibraryHeadersStayInTheEnginesSourceFiles) {
    static const std::regex heavy(
        R"(^\s*#\s*include\s*[<"](SDL|GLES|EGL/|bullet/|btBullet|BulletCollision|BulletDynamics|ft2build|freetype/|hb\.h|hb-|harfbuzz/|sqlite3|unicode/|recastnavigation/|Recast|Detour|fontconfig/))");
    const fs::path root = SourceRoot();
    std::vector<std::string> misplaced;
    for (const std::string& layer : Layers) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) {
                continue;
            }
            const bool allowed = layer == "engine" && entry.path().extension() == ".cpp";
            std::ifstream stream(entry.path());
            std::string line;
            for (int number = 1; std::getline(stream, line); ++number) {
                if (!allowed && std::regex_search(line, heavy)) {
                    misplaced.push_back(fs::relative(entry.path(), root).generic_string() + ":" +
                                        std::to_string(number) + " " + line);
                }
            }
        }
    }
    EXPECT_TRUE(misplaced.empty()) << misplaced.size() << " misplaced, the first: " << misplaced.front();
}

} // namespace
