#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Errors.h"

namespace engine {

/// Content that can't be used as written: broken JSON, an unknown field, type, template or path. The message names
/// the file, the line where known, and the place in it.
class ContentError : public Error {
public:
    using Error::Error;
};

/// One commented JSON file under the assets folder, parsed, with the line of every value it holds.
class ContentFile {
public:
    /// The file at `relativePath` ("scenes/Bedroom.json"), or null when it doesn't exist. Broken JSON throws
    /// `ContentError` naming the file and line.
    static std::shared_ptr<const ContentFile> Load(std::string_view relativePath);
    /// A file made from text (tests, generated content); throws like `Load`.
    static std::shared_ptr<const ContentFile> Parse(std::string name, std::string_view text);

    ContentFile(std::string name, std::unique_ptr<nlohmann::json> root, std::map<std::string, int> lines);
    ~ContentFile();

    /// The path under the assets folder, as messages show it.
    const std::string& Name() const { return _name; }
    const nlohmann::json& Root() const { return *_root; }
    /// The line (from 1) on which the value at a JSON pointer ("/objects/0/name") starts; 0 when unknown.
    int LineOf(const std::string& pointer) const;
    /// A key as one step of a JSON pointer ("~" and "/" escaped).
    static std::string PointerStep(std::string_view key);

    /// "scenes/Bedroom.json:14" for the value at `pointer`, or the bare name when its line is unknown.
    std::string Where(const std::string& pointer) const;

private:
    std::string _name;
    std::unique_ptr<nlohmann::json> _root;
    std::map<std::string, int> _lines;
};

} // namespace engine
