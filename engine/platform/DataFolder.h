#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The player's data folder, held exclusively for the run: an advisory lock on a file inside it keeps a second
/// running game away. Every path inside it is made of plain names, so that a name that comes from outside (a level id,
/// a remote setting) can never reach beyond the folder.
class DataFolder {
public:
    /// The outcome of `Open`: a folder, or the one line that tells the player why there is none.
    struct OpenResult {
        std::unique_ptr<DataFolder> folder;
        std::string error; // empty when `folder` is set
    };

    /// `$XDG_DATA_HOME/nookwise`, or `~/.local/share/nookwise` when that is unset or not absolute.
    static std::filesystem::path DefaultPath();

    /// Creates `path` (and its parents) when missing, checks that it can be written and takes its lock. Fails, with
    /// a message naming the folder, when it can't be made or written or when a running game already holds it.
    static OpenResult Open(const std::filesystem::path& path);

    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// The path of `components` below the folder ("levels", "3.png"); none when any component is not a plain name.
    std::optional<std::filesystem::path> PathOf(std::initializer_list<std::string_view> components) const;

    /// Creates the folder `name` inside this one when missing; its path, or none when `name` is no plain name or the
    /// folder can't be made.
    std::optional<std::filesystem::path> CreateSubfolder(std::string_view name) const;

    /// Whether `name` is one file-name component: not empty, not "." or "..", and without "/" or NUL.
    static bool IsPlainName(std::string_view name);

    /// Replaces `target` with `data` so that a reader (or a crash) sees the old file or the new one, never a part:
    /// writes a temporary file beside it, flushes it to the disk and renames it over `target`. On failure the old
    /// file stays, the temporary one is removed, `error` (when given) tells why, and the result is false.
    static bool WriteFileAtomically(const std::filesystem::path& target, std::string_view data,
                                    std::string* error = nullptr);

    /// The name of the lock file inside the folder.
    static constexpr std::string_view LockFileName = ".lock";

private:
    DataFolder(std::filesystem::path path, int lockDescriptor);

    std::filesystem::path _path;
    int _lockDescriptor;
};

} // namespace engine
