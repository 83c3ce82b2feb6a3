#include "framework/core/TypeNameHelper.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace vantor {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled != nullptr ? std::string(demangled.get()) : std::string(mangled);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The index just past the template argument that starts at `from`, at the comma or closing bracket that ends it.
std::size_t EndOfArgument(const std::string& text, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<' || c == '(' || c == '[') {
            ++depth;
        } else if (c == '>' || c == ')' || c == ']') {
            if (depth == 0) {
                return i;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            return i;
        }
    }
    return text.size();
}

// Drops every template argument that starts with one of the standard library's defaulted helpers.
void DropDefaultArguments(std::string& text) {
    static constexpr std::string_view Defaults[] = {", std::allocator<", ", std::char_traits<",
                                                    ", std::less<",      ", std::default_delete<",
                                                    ", std::hash<",      ", std::equal_to<"};
    for (std::string_view prefix : Defaults) {
        for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
            text.erase(at, EndOfArgument(text, at + 2) - at);
        }
    }
}

bool IsIdentifierCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Removes every qualifier ("a::b::") in front of a name, at every level of template arguments.
std::string StripQualifiers(const std::string& text) {
    std::string result;
    std::size_t start = 0; // where the name being read began in `result`
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "::") == 0) {
            result.erase(start);
            ++i;
            continue;
        }
        if (text.compare(i, 21, "(anonymous namespace)") == 0) {
            start = result.size();
            result += "(anonymous namespace)";
            i += 20;
            continue;
        }
        if (!IsIdentifierCharacter(text[i])) {
            result += text[i];
            start = result.size();
            continue;
        }
        result += text[i];
    }
    return result;
}

} // namespace

std::string TypeNameHelper::GetTypeDisplayName(const std::type_info& type, bool fullName) {
    std::string name = Demangle(type.name());
    ReplaceAll(name, "std::__cxx11::", "std::");
    ReplaceAll(name, "std::__1::", "std::");
    ReplaceAll(name, "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
    DropDefaultArguments(name);
    for (std::size_t at = name.find("> >"); at != std::string::npos; at = name.find("> >")) {
        name.erase(at + 1, 1);
    }
    return fullName ? name : StripQualifiers(name);
}

} // namespace vantor
