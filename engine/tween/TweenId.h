#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The key by which tweens are found again for killing, completing or pausing: nothing, an integer, a string or an
/// object's address (UI helpers tag a tween with the element it animates). Keys of different kinds never match.
class TweenId {
public:
    TweenId() = default;
    TweenId(int value) : _value(static_cast<std::int64_t>(value)) {}
    TweenId(std::int64_t value) : _value(value) {}
    TweenId(std::string value) : _value(std::move(value)) {}
    TweenId(std::string_view value) : _value(std::string(value)) {}
    TweenId(const char* value) : _value(std::string(value)) {}
    /// Any object's address; the object is never dereferenced.
    TweenId(const void* target) : _value(target) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(_value); }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, std::int64_t, std::string, const void*> _value;
};

} // namespace engine
