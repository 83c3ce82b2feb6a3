/*
 * Parses commented JSON and pairs the resulting tree with a table of lines, so that later errors
 * can point into the text. `Parse` runs the JSON parser first and the line scanner second, because
 * the scanner does no checking of its own. Both must agree on keys: the scanner builds its JSON
 * pointers with `PointerStep`, and callers that look up a line must build theirs the same way.
 */
#include "engine/assets/ContentFile.h"

#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

/// Walks JSON text (with comments) once and notes the line on which each value starts, by JSON pointer. It trusts
/// the text to be valid: the parser has already accepted it.
class LineScanner {
public:
    explicit LineScanner(std::string_view text) : _text(text) {}

    std::map<std::string, int> Scan() {
        SkipSpace();
        Value("");
        return std::move(_lines);
    }

private:
    void Value(const std::string& pointer) {
        _lines.emplace(pointer, _line);
        if (AtEnd()) {
            return;
        }
        const char c = _text[_at];
        if (c == '{') {
            Members(pointer);
        } else if (c == '[') {
            Items(pointer);
        } else if (c == '"') {
            String();
        } else {
            // A number or literal ends at a delimiter; "/" is among them because a comment may
            // follow directly, as in `12//x`.
            while (!AtEnd() && std::string_view(",]} \t\r\n/").find(_text[_at]) == std::string_view::npos) {
                ++_at;
            }
        }
    }
    void Members(const std::string& pointer) {
        ++_at;
        for (SkipSpace(); !AtEnd() && _text[_at] != '}'; SkipSpace()) {
            if (_text[_at] == ',') {
                ++_at;
                continue;
            }
            const std::string key = String();
            SkipSpace();
            ++_at; // the colon
            SkipSpace();
            Value(pointer + "/" + ContentFile::PointerStep(key));
        }
        ++_at;
    }
    void Items(const std::string& pointer) {
        ++_at;
        std::size_t index = 0;
        for (SkipSpace(); !AtEnd() && _text[_at] != ']'; SkipSpace()) {
            if (_text[_at] == ',') {
                ++_at;
                continue;
            }
            // The index advances per value and not per comma, so `[10, 20]` gives the steps 0 and
            // 1.
            Value(fmt::format("{}/{}", pointer, index++));
        }
        ++_at;
    }
    std::string String() {
        const std::size_t start = _at;
        for (++_at; !AtEnd() && _text[_at] != '"'; ++_at) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string.
            if (_text[_at] == '\\') {
                ++_at;
            }
        }
        ++_at;
        // Parsing the quoted slice decodes its escapes, so the key equals the one in the parsed
        // tree.
        return nlohmann::json::parse(_text.substr(start, _at - start)).get<std::string>();
    }
    void SkipSpace() {
        while (!AtEnd()) {
            const char c = _text[_at];
            if (c == '\n') {
                ++_line;
                ++_at;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++_at;
            } else if (_text.substr(_at, 2) == "//") {
                while (!AtEnd() && _text[_at] != '\n') {
                    ++_at;
                }
            } else if (_text.substr(_at, 2) == "/*") {
                for (_at += 2; !AtEnd() && _text.substr(_at, 2) != "*/"; ++_at) {
                    // Newlines inside a block comment count too, or every later value would get
                    // too low a line.
                    _line += _text[_at] == '\n' ? 1 : 0;
                }
                _at += 2;
            } else {
                return;
            }
        }
    }
    bool AtEnd() const { return _at >= _text.size(); }

    std::string_view _text;
    std::size_t _at = 0;
    int _line = 1;
    std::map<std::string, int> _lines;
};

int LineOfByte(std::string_view text, std::size_t byte) {
    int line = 1;
    for (std::size_t i = 0; i < text.size() && i + 1 < byte; ++i) {
        line += text[i] == '\n' ? 1 : 0;
    }
    return line;
}

} // namespace

ContentFile::ContentFile(std::string name, std::unique_ptr<nlohmann::json> root, std::map<std::string, int> lines)
    : _name(std::move(name)), _root(std::move(root)), _lines(std::move(lines)) {}

// Defined here because the header only forward-declares the JSON type, and deleting `_root` needs
// the complete one.
ContentFile::~ContentFile() = default;

std::shared_ptr<const ContentFile> ContentFile::Load(std::string_view relativePath) {
    std::optional<std::string> text = Assets::ReadText(relativePath);
    if (!text) {
        return nullptr;
    }
    return Parse(std::string(relativePath), *text);
}

std::shared_ptr<const ContentFile> ContentFile::Parse(std::string name, std::string_view text) {
    auto root = std::make_unique<nlohmann::json>();
    try {
        *root = nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(fmt::format("{}:{}: not valid JSON: {}", name, LineOfByte(text, error.byte), error.what()));
    }
    std::map<std::string, int> lines = LineScanner(text).Scan();
    return std::make_shared<const ContentFile>(std::move(name), std::move(root), std::move(lines));
}

std::string ContentFile::PointerStep(std::string_view key) {
    std::string step;
    for (const char c : key) {
        // Each character is replaced once, so a "~" that an escape brings in isn't escaped again:
        // "a/b~c" becomes "a~1b~0c".
        step += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    }
    return step;
}

int ContentFile::LineOf(const std::string& pointer) const {
    const auto found = _lines.find(pointer);
    return found != _lines.end() ? found->second : 0;
}

std::string ContentFile::Where(const std::string& pointer) const {
    const int line = LineOf(pointer);
    return line > 0 ? fmt::format("{}:{}", _name, line) : _name;
}

} // namespace engine
