#include "engine/render/ShaderSource.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

// The shader's own file is depth 0, so a chain may go 8 files below it; an include line in a file
// at depth 8 fails.
constexpr int MaxIncludeDepth = 8;
// GLSL requires the version line before everything else, so defines can only follow this text. The
// precision lines are needed because GLSL ES gives fragment floats and shadow samplers no default
// precision.
constexpr std::string_view StagePreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                           "precision lowp sampler2DShadow;\n";

// Binary mode keeps the bytes as they are, including the '\r' of Windows line ends, which Trim
// removes from directives.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ShaderError(fmt::format("{}: cannot read the shader file", path.string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// Collects the result of one shader. The body, state, defaults and set of included names are
// shared by the nested runs, so use a new object for each shader.
class Preprocessor {
public:
    explicit Preprocessor(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Each nested call counts its own lines, so messages name the included file and the line
    // within it.
    void Run(std::string_view text, std::string_view fileName, int depth) {
        int lineNumber = 0;
        while (!text.empty()) {
            // A last line without '\n' is still handled, and it gets one in the body, so the end
            // of an included file can't run into the line after the include.
            const std::size_t end = text.find('\n');
            const std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            ++lineNumber;
            const std::string_view trimmed = Trim(line);
            if (StartsWith(trimmed, "#include")) {
                Include(Trim(trimmed.substr(8)), fileName, lineNumber, depth);
            } else if (StartsWith(trimmed, "#pragma")) {
                Pragma(Trim(trimmed.substr(7)), fileName, lineNumber);
            } else {
                // Directive lines leave no blank line behind, so the line numbers in a driver's
                // message count the assembled text, not the file.
                body.append(line);
                body.push_back('\n');
            }
        }
    }

    std::string body;
    RenderState state;
    std::vector<ShaderSource::Default> defaults;

private:
    [[noreturn]] static void Fail(std::string_view fileName, int line, std::string_view what) {
        throw ShaderError(fmt::format("{}:{}: {}", fileName, line, what));
    }

    void Include(std::string_view argument, std::string_view fileName, int line, int depth) {
        // The size test catches a lone quote, which would otherwise count as both the opening and
        // the closing one.
        if (argument.size() < 2 || argument.front() != '"' || argument.back() != '"') {
            Fail(fileName, line, "#include takes a file name in double quotes");
        }
        const std::string_view name = argument.substr(1, argument.size() - 2);
        if (!ShaderSource::IsPlainName(name)) {
            Fail(fileName, line, fmt::format("\"{}\" is not a plain file name", name));
        }
        // Tested before the check for repeats, so at the limit even an include that would be
        // skipped is an error.
        if (depth >= MaxIncludeDepth) {
            Fail(fileName, line, "includes nest too deeply");
        }
        // The name is recorded before the file is run, so files that include each other stop at
        // the second visit instead of recursing.
        if (!_included.insert(std::string(name)).second) {
            return;
        }
        const std::filesystem::path path = _folder / std::string(name);
        // Opened here first so that the message can point to the include line; ReadFile knows only
        // the path.
        std::ifstream probe(path);
        if (!probe) {
            Fail(fileName, line, fmt::format("included file \"{}\" not found", name));
        }
        // The text is a temporary that lives until Run returns, which is long enough for the views
        // Run takes into it.
        Run(ReadFile(path), name, depth + 1);
    }

    // There is one state for all files, so the last line for a setting wins, even one from an
    // include. Property defaults go the other way: Shader keeps the first of each name.
    void Pragma(std::string_view argument, std::string_view fileName, int line) {
        const std::size_t space = argument.find(' ');
        const std::string_view key = argument.substr(0, space);
        // A key with no value gives an empty one, which the on/off, cull, blend, queue and
        // property branches all refuse.
        const std::string_view value = space == std::string_view::npos ? "" : Trim(argument.substr(space + 1));
        auto onOff = [&](bool& flag) {
            if (value != "on" && value != "off") {
                Fail(fileName, line, fmt::format("#pragma {} takes on or off", key));
            }
            flag = value == "on";
        };
        if (key == "cull") {
            if (value == "back") {
                state.cull = RenderState::Cull::Back;
            } else if (value == "front") {
                state.cull = RenderState::Cull::Front;
            } else if (value == "off") {
                state.cull = RenderState::Cull::Off;
            } else {
                Fail(fileName, line, "#pragma cull takes back, front or off");
            }
        } else if (key == "blend") {
            if (value == "off") {
                state.blend = RenderState::Blend::Off;
            } else if (value == "alpha") {
                state.blend = RenderState::Blend::Alpha;
            } else if (value == "premultiplied") {
                state.blend = RenderState::Blend::Premultiplied;
            } else if (value == "additive") {
                state.blend = RenderState::Blend::Additive;
            } else {
                Fail(fileName, line, "#pragma blend takes off, alpha, premultiplied or additive");
            }
        } else if (key == "zwrite") {
            onOff(state.depthWrite);
        } else if (key == "ztest") {
            onOff(state.depthTest);
        } else if (key == "shadows") {
            onOff(state.castsShadows);
        } else if (key == "batch") {
            onOff(state.batch);
        } else if (key == "untextured") {
            onOff(state.untextured);
        } else if (key == "queue") {
            int queue = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), queue);
            // The number must fill the whole value, so "3000x" and "30.5" fail, as does a number
            // too large for int. A minus sign is accepted.
            if (error != std::errc() || end != value.data() + value.size() || value.empty()) {
                Fail(fileName, line, "#pragma queue takes a whole number");
            }
            state.queue = queue;
        } else if (key == "property") {
            Property(value, fileName, line);
        } else {
            Fail(fileName, line, fmt::format("unknown #pragma {}", key));
        }
    }

    // The first word is the name and the rest are numbers, with unset components left at zero:
    // "_Tint 1 0.5" gives {1, 0.5, 0, 0}.
    void Property(std::string_view value, std::string_view fileName, int line) {
        ShaderSource::Default entry;
        std::size_t count = 0;
        bool first = true;
        while (!value.empty()) {
            const std::size_t space = value.find(' ');
            const std::string_view word = value.substr(0, space);
            // Trimming the remainder makes several spaces in a row count as one separator.
            value = space == std::string_view::npos ? std::string_view{} : Trim(value.substr(space + 1));
            if (first) {
                entry.name = std::string(word);
                first = false;
                continue;
            }
            float number = 0.0f;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
            // The count is tested before the write below, so a fifth number is an error and never
            // lands outside the array.
            if (error != std::errc() || end != word.data() + word.size() || count >= entry.value.size()) {
                Fail(fileName, line, "#pragma property takes a name and one to four numbers");
            }
            entry.value[count++] = number;
        }
        if (entry.name.empty() || count == 0) {
            Fail(fileName, line, "#pragma property takes a name and one to four numbers");
        }
        defaults.push_back(std::move(entry));
    }

    std::filesystem::path _folder;
    std::set<std::string> _included;
};

} // namespace

// Without slashes or a leading dot a name can't lead out of its folder: "../x" and "lib/x" are
// refused, while "noise-2.glsl" passes.
bool ShaderSource::IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

ShaderSource ShaderSource::Load(const std::filesystem::path& folder, std::string_view name) {
    // Checked before the name becomes part of a path. The name comes without its extension, which
    // is added below.
    if (!IsPlainName(name)) {
        throw ShaderError(fmt::format("\"{}\" is not a plain shader name", name));
    }
    const std::string fileName = std::string(name) + ".glsl";
    return Parse(ReadFile(folder / fileName), fileName, folder);
}

// The given text itself is never read from disk; only its includes are.
ShaderSource ShaderSource::Parse(std::string_view text, std::string_view fileName,
                                 const std::filesystem::path& folder) {
    Preprocessor preprocessor(folder);
    preprocessor.Run(text, fileName, 0);
    ShaderSource source;
    source._body = std::move(preprocessor.body);
    source._state = preprocessor.state;
    source._defaults = std::move(preprocessor.defaults);
    return source;
}

// The defines stand before the body so that its #ifdef lines can see them. The two stages differ
// only in the VERTEX or FRAGMENT define.
std::string ShaderSource::VertexText() const {
    return std::string(StagePreamble) + _defines + "#define VERTEX 1\n" + _body;
}

std::string ShaderSource::FragmentText() const {
    return std::string(StagePreamble) + _defines + "#define FRAGMENT 1\n" + _body;
}

// Works on a copy, so this source stays as it was. The stage texts are put together when asked
// for, which is why adding to the defines is enough; state and defaults carry over unchanged.
ShaderSource ShaderSource::WithDefine(std::string_view name) const {
    ShaderSource source = *this;
    source._defines += fmt::format("#define {} 1\n", name);
    return source;
}

} // namespace engine
