/*
 * Gives a test its own folder on disk, plus two free helpers that move whole files to and from
 * strings byte for byte. The object's lifetime is the folder's lifetime, so paths taken from it
 * are of use only while it exists.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine::testing {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer, which a path
        // does not offer.
        std::string pattern = (std::filesystem::temp_directory_path() / "nookwise-test-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// A file that cannot be opened reads as an empty string, so the result does not tell it from an
// empty file.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace engine::testing
