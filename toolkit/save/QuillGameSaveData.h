#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "toolkit/save/IGameData.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora {

/// Base of the game's save record: the members the toolkit itself owns (sound and haptics switches, the first-launch
/// flag, currency amounts by index) and the one save instance of the process. The game derives its record through
/// `QuillGameSaveDataOf<T>`. Changing members only changes the record in memory; saving is the store's business.
/// Main thread only.
class QuillGameSaveData : public IGameData {
public:
    /// Stored under "MuteMusic", "MuteSfx", "IsHapticEnabled", "_isFirstLaunch" and "_currencies".
    static void Describe(engine::TypeBuilder<QuillGameSaveData>& type);

    ~QuillGameSaveData() override;

    bool MuteMusic() const { return _muteMusic; }
    void SetMuteMusic(bool mute) { _muteMusic = mute; }
    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool mute) { _muteSfx = mute; }
    bool IsHapticEnabled() const { return _isHapticEnabled; }
    void SetIsHapticEnabled(bool enabled) { _isHapticEnabled = enabled; }
    /// Whether this run is the one in which the record was first made (or remade after an unreadable text).
    bool IsFirstLaunch() const { return _isFirstLaunchThisRun; }

    /// The amount at `index`; 0 for a negative index or one beyond the list.
    int GetCurrency(int index) const;
    /// Replaces the amount at `index`, padding the list with zeros when it is shorter, and raises `CurrencyChanged`
    /// with the difference (also when it is 0). A negative index changes and raises nothing and returns false.
    bool SetCurrency(int index, int value, const std::string& placement);
    /// Adds `diff` to the amount (which may go below 0: callers check balances before spending) and returns the new
    /// amount; the sum stops at the limits of `int` instead of wrapping. A negative index returns `diff`.
    int ChangeCurrency(int index, int diff, const std::string& placement);

    /// (currency index, new amount, difference, placement), for every change of an amount.
    engine::Event<int, int, int, const std::string&> CurrencyChanged;

    /// Takes the stored first-launch flag for this run and clears it, so the next save records false. A derived
    /// record calls it first in its own override.
    void OnAfterLoad() override;
    void OnBeforeSave() override {}
    void OnApplicationClose() override {}

    /// Saves this record through the store when it has an identifier; nothing otherwise.
    void Save();
    /// The key the record is stored under, once it became the instance.
    const std::optional<std::string>& Identifier() const { return _identifier; }

    /// The one save record of the process, or null before it was loaded.
    static QuillGameSaveData* Instance();

protected:
    /// Installs the save instance; throws `engine::InvalidOperationError` when one exists already.
    static void SetInstance(std::shared_ptr<QuillGameSaveData> data, std::string identifier);
    /// Replaces the save instance without any check.
    static void ResetInstance(std::shared_ptr<QuillGameSaveData> data, std::string identifier);
    static const std::shared_ptr<QuillGameSaveData>& InstancePointer();

private:
    bool _muteMusic = false;
    bool _muteSfx = false;
    bool _isHapticEnabled = true;
    bool _isFirstLaunch = true;
    bool _isFirstLaunchThisRun = true;
    std::vector<int> _currencies;
    std::optional<std::string> _identifier;
};

} // namespace quillora
