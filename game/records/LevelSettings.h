#pragma once

#include <string>

#include "game/records/LevelCategory.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// One level's catalogue entry in the tuning settings. The id is also the name of the level's scene, the key of the
/// save record's level sets and the file name of the room's photo. The VIP flag is not stored: the settings set it
/// while they build their level queues.
class LevelSettings {
public:
    /// Stored as "_id", "_name", "_size" and "_category".
    static void Describe(engine::TypeBuilder<LevelSettings>& type);

    LevelSettings() = default;
    LevelSettings(std::string id, std::string name, int size, LevelCategory category);

    const std::string& Id() const { return _id; }
    /// The scene that holds the level: its id.
    const std::string& Scene() const { return _id; }
    /// Localisation key of the room's display name.
    const std::string& Name() const { return _name; }
    /// Room size from 1 up: size icons, pin stars and the row of the reward table.
    int Size() const { return _size; }
    LevelCategory Category() const { return _category; }
    bool IsVip() const { return _isVip; }
    void SetVip(bool vip) { _isVip = vip; }

private:
    std::string _id;
    std::string _name;
    int _size = 1;
    LevelCategory _category = LevelCategory::Interior;
    bool _isVip = false;
};

} // namespace stowly
