#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The names of one enumeration's values, in the order they were described.
class EnumDescription {
public:
    void Add(std::string name, std::int64_t value) { _values.emplace_back(std::move(name), value); }

    /// The first name described for `value`, or null when it has none.
    const std::string* NameOf(std::int64_t value) const {
        for (const auto& [name, described] : _values) {
            if (described == value) {
                return &name;
            }
        }
        return nullptr;
    }
    /// The value of `name` (exact, case-sensitive), or none.
    std::optional<std::int64_t> ValueOf(std::string_view name) const {
        for (const auto& [described, value] : _values) {
            if (described == name) {
                return value;
            }
        }
        return std::nullopt;
    }
    const std::vector<std::pair<std::string, std::int64_t>>& Values() const { return _values; }

private:
    std::vector<std::pair<std::string, std::int64_t>> _values;
};

/// Handed to `DescribeEnum(EnumBuilder<E>&)`, a free function declared beside the enumeration, which names each
/// value once: `type.Value("Gems", Currency::Gems)`.
template <class E>
    requires std::is_enum_v<E>
class EnumBuilder {
public:
    EnumBuilder& Value(std::string name, E value) {
        _description.Add(std::move(name), static_cast<std::int64_t>(value));
        return *this;
    }
    EnumDescription Build() && { return std::move(_description); }

private:
    EnumDescription _description;
};

/// An enumeration with a `DescribeEnum` beside it; JSON reads its names or numbers and writes its names.
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(EnumBuilder<E>& builder) { DescribeEnum(builder); };

/// The names of E, described on first use.
template <DescribedEnum E>
const EnumDescription& EnumOf() {
    static const EnumDescription description = [] {
        EnumBuilder<E> builder;
        DescribeEnum(builder);
        return std::move(builder).Build();
    }();
    return description;
}

/// The name of `value`, or its number as text when it has no name.
template <DescribedEnum E>
std::string EnumName(E value) {
    const auto number = static_cast<std::int64_t>(value);
    const std::string* name = EnumOf<E>().NameOf(number);
    return name != nullptr ? *name : std::to_string(number);
}

} // namespace engine
