#pragma once

#include <memory>
#include <string>

namespace engine {

class ContentFile;
class SceneObject;

/// A template file (assets/templates/<path>.json): one tree of objects that scene files place and game code copies
/// at run time. Loaded once through `Resources::LoadTemplate` and kept.
class Template {
public:
    explicit Template(std::string path, std::shared_ptr<const ContentFile> file)
        : _path(std::move(path)), _file(std::move(file)) {}

    /// The path it was loaded by ("furniture/Shelf").
    const std::string& Path() const { return _path; }
    const ContentFile& File() const { return *_file; }
    const std::shared_ptr<const ContentFile>& FilePointer() const { return _file; }

    /// A new copy of the tree under `parent` (null: a root of the active scene), fields and references in place,
    /// whose creation hooks run at once when it ends up active. An error in the template (an unknown type, field or
    /// path) throws `ContentError` and leaves nothing behind.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

private:
    std::string _path;
    std::shared_ptr<const ContentFile> _file;
};

} // namespace engine
