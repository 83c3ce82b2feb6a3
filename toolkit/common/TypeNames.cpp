/*
 * Builds readable type names: a registered name wins, otherwise the compiler's name is demangled
 * and its "::" turned into dots. The short name is cut from the full one, so both follow the same
 * source.
 */
#include "toolkit/common/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeindex>

#include "engine/core/types/Types.h"

namespace quillora {
namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence `std::free` as the deleter; on failure
    // the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name != nullptr ? std::string(name.get()) : std::string(type.name());
}

std::string WithDots(std::string name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

} // namespace

std::string TypeNames::FullName(const std::type_info& type) {
    if (const engine::TypeDescription* registered = engine::Types::Find(std::type_index(type))) {
        return registered->Name();
    }
    return WithDots(Demangled(type));
}

std::string TypeNames::ShortName(const std::type_info& type) {
    const std::string full = FullName(type);
    // Separators inside generic arguments belong to the arguments, not to the type's own namespaces.
    const std::size_t argumentsStart = full.find('<');
    // For "quillora.LazyValue<engine.Color>" the head is "quillora.LazyValue", its last dot is at
    // 8, and the result is "LazyValue<engine.Color>".
    const std::string head = full.substr(0, argumentsStart);
    const std::size_t lastDot = head.rfind('.');
    return lastDot == std::string::npos ? full : full.substr(lastDot + 1);
}

} // namespace quillora
