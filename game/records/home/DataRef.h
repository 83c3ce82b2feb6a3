#pragma once

#include <map>
#include <string>
#include <utility>

namespace stowly::home {

/// A lazy handle on one entry of one of a home record's maps (zones, objects, skins, action scripts), for code that
/// reads an entry often and creates it only when it first writes. It keeps pointers into the map: the map is
/// node-based, so entries keep their addresses while others come and go, and the handle must not outlive the
/// record. Main thread only.
template <class T>
class DataRef {
public:
    /// Looks the entry up at once without creating it.
    DataRef(std::map<std::string, T>& dictionary, std::string id) : _dictionary(&dictionary), _id(std::move(id)) {
        _entry = Find();
    }

    const std::string& Id() const { return _id; }

    /// The entry, or null while the map has none; never creates one.
    const T* Read() {
        if (_entry == nullptr) {
            _entry = Find();
        }
        return _entry;
    }
    /// The entry, created with its defaults when the map has none.
    T& Write() {
        if (_entry == nullptr) {
            _entry = &(*_dictionary)[_id];
        }
        return *_entry;
    }
    /// True while no entry has been found or made through this handle.
    bool IsNull() const { return _entry == nullptr; }
    /// Forgets the entry and removes it from the map.
    void Clear() {
        _entry = nullptr;
        _dictionary->erase(_id);
    }

private:
    T* Find() const {
        const auto found = _dictionary->find(_id);
        return found != _dictionary->end() ? &found->second : nullptr;
    }

    std::map<std::string, T>* _dictionary;
    std::string _id;
    T* _entry = nullptr;
};

} // namespace stowly::home
