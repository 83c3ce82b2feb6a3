#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The device's key-value store: typed values (text, integer, float) by text key, kept in one SQLite file. Every set
/// is a committed transaction of its own, so a crash at any moment leaves each key with its old value or its new one.
/// A value read as another type converts as a phone's store does: an integer reads as a float; anything else read
/// as the wrong type gives the caller's default. Main thread only.
class KeyValueStore {
public:
    /// Opens `file`, creating it when missing. A file that is no database, or a damaged one, is moved aside to
    /// `<file>.damaged-<n>` (the first free n from 1; never deleted) with a warning and a fresh store is made, so
    /// that the game can start. Throws `Error` only when not even a fresh store can be made there.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);

    /// The store that the application installed; throws `InvalidOperationError` before `Install`.
    static KeyValueStore& Instance();
    /// Whether a store has been installed.
    static bool HasInstance();
    /// Makes `store` the process's store (replacing an earlier one); null uninstalls.
    static void Install(std::unique_ptr<KeyValueStore> store);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool Has(std::string_view key) const;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    /// Each set replaces whatever the key held, of any type. A write that fails (disk full, read-only) logs an error
    /// and returns false; the key keeps its earlier value.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);

    /// Removes the key; true also when it was absent. False (with an error logged) when the write fails.
    bool Delete(std::string_view key);
    /// Removes every key; false (with an error logged) when the write fails.
    bool DeleteAll();
    /// Writes pending changes to the disk: nothing to do, since every set is committed already. Always true.
    bool Save();

    const std::filesystem::path& File() const { return _file; }

private:
    struct Connection;

    KeyValueStore(std::filesystem::path file, std::unique_ptr<Connection> connection);

    std::filesystem::path _file;
    std::unique_ptr<Connection> _connection;
};

} // namespace engine
