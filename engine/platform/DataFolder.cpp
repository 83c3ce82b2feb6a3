/*
 * Finds, opens and locks the folder that holds the game's data, and writes files there so that a
 * crash leaves either the old or the new content. Open creates the folder, takes an exclusive lock
 * and hands the descriptor to the DataFolder, whose lifetime is the lock's. PathOf and
 * CreateSubfolder build paths below it from checked names. WriteFileAtomically needs no open
 * folder: it writes a temporary file, flushes it, renames it over the target and then flushes the
 * parent folder.
 */
#include "engine/platform/DataFolder.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr mode_t FileMode = 0644;
constexpr std::string_view FolderName = "nookwise";

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// A write may take only part of the data: of 10 bytes it may accept 6, and the loop goes on with
// the other 4. An interrupted call is repeated; on any other failure errno is left for the caller
// to report.
bool WriteAll(int descriptor, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(descriptor, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename only survives a power cut once the folder that holds the name is flushed too.
void SyncFolder(const std::filesystem::path& folder) {
    // Done as far as possible: by now the rename has succeeded, so a failure here is not reported.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// The name lies in the target's own folder, because a rename cannot cross file systems. Process id
// and counter keep writers apart: the first write of "save.json" in process 42 goes to
// ".save.json.tmp-42-0".
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() /
           fmt::format(".{}.tmp-{}-{}", target.filename().string(), ::getpid(), counter.fetch_add(1));
}

} // namespace

std::filesystem::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like a missing one. Without a usable HOME the path
    // starts at the working directory.
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / FolderName;
    }
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return base / ".local" / "share" / FolderName;
}

DataFolder::OpenResult DataFolder::Open(const std::filesystem::path& path) {
    std::error_code error;
    // A folder that already exists is no error.
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) {
        const std::string reason = error ? error.message() : "it is not a folder";
        return {nullptr, fmt::format("The data folder {} cannot be created: {}.", path.string(), reason)};
    }
    const std::filesystem::path lockPath = path / LockFileName;
    // The file exists only to be locked. O_CLOEXEC keeps programs started by the game from
    // inheriting the descriptor and holding the lock after the game ends.
    const int descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, FileMode);
    // An existing lock file may open even where the folder itself refuses new files, so the folder
    // is tested as well. The error number is saved before close can change it.
    if (descriptor < 0 || ::access(path.c_str(), W_OK) != 0) {
        const int saved = errno;
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        return {nullptr, fmt::format("The data folder {} cannot be written: {}.", path.string(), ErrnoText(saved))};
    }
    // Fails at once when another holder exists, without waiting. The system drops the lock when
    // the process ends, even by a crash, so a leftover lock file blocks nobody.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int saved = errno;
        ::close(descriptor);
        if (saved == EWOULDBLOCK) {
            return {nullptr, fmt::format("The data folder {} is in use by another running game.", path.string())};
        }
        return {nullptr, fmt::format("The data folder {} cannot be locked: {}.", path.string(), ErrnoText(saved))};
    }
    // From here the object owns the descriptor, and its destructor closes it.
    return {std::unique_ptr<DataFolder>(new DataFolder(path, descriptor)), {}};
}

DataFolder::DataFolder(std::filesystem::path path, int lockDescriptor)
    : _path(std::move(path)), _lockDescriptor(lockDescriptor) {}

DataFolder::~DataFolder() {
    ::close(_lockDescriptor); // releases the lock
}

// Only builds the path and does not look at the disk. One bad component voids the whole result; an
// empty list gives the folder itself.
std::optional<std::filesystem::path> DataFolder::PathOf(std::initializer_list<std::string_view> components) const {
    std::filesystem::path result = _path;
    for (const std::string_view component : components) {
        if (!IsPlainName(component)) {
            return std::nullopt;
        }
        result /= std::string(component);
    }
    return result;
}

std::optional<std::filesystem::path> DataFolder::CreateSubfolder(std::string_view name) const {
    std::optional<std::filesystem::path> path = PathOf({name});
    if (!path) {
        return std::nullopt;
    }
    std::error_code error;
    // Repeated calls succeed, as an existing folder is accepted.
    std::filesystem::create_directory(*path, error);
    if (error || !std::filesystem::is_directory(*path)) {
        return std::nullopt;
    }
    return path;
}

bool DataFolder::IsPlainName(std::string_view name) {
    // A slash or ".." could lead out of the folder, and system calls would cut the name at a null
    // character.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool DataFolder::WriteFileAtomically(const std::filesystem::path& target, std::string_view data, std::string* error) {
    const std::filesystem::path temporary = TemporaryNameFor(target);
    // O_EXCL refuses a name that already exists, so no other file is overwritten.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FileMode);
    if (descriptor < 0) {
        if (error != nullptr) {
            *error = fmt::format("{} cannot be written: {}", target.string(), ErrnoText(errno));
        }
        return false;
    }
    // Flushed before the rename; otherwise a power cut could leave the target's name on a file
    // whose data never reached the disk.
    const bool written = WriteAll(descriptor, data) && ::fsync(descriptor) == 0;
    // Kept before close can overwrite errno; it matters when the write or flush failed.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    // The rename runs only after a full write and a good close, so until then the target keeps its
    // old content. On any failure the temporary file is removed.
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        const int saved = written && closed ? errno : writeError;
        ::unlink(temporary.c_str());
        if (error != nullptr) {
            *error = fmt::format("{} cannot be written: {}", target.string(), ErrnoText(saved));
        }
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

} // namespace engine
