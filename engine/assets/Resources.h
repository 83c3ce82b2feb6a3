#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/types/TypeDescription.h"

namespace engine {

class Template;

/// Assets by path, each loaded once and kept for the run. A missing file gives null and throws nothing (callers log
/// their own warning); a broken one throws `ContentError` naming the file and the place in it. Main thread only.
class Resources {
public:
    /// The settings asset assets/resources/<path>.json: a JSON object of a described record's fields, of T or, when
    /// it has a "$type" key, of that registered type derived from T. Null when the file is missing or holds a type
    /// that is not a T. Every caller of one path shares the one object; a file without "$type" is made as the T of
    /// its first load, so an asset that base and derived callers share names its type.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        const TypeDescription& wanted = TypeOf<T>();
        std::shared_ptr<void> object = LoadRecord(path, wanted);
        if (object == nullptr) {
            return nullptr;
        }
        auto* cast = static_cast<T*>(CastRecord(path, object.get(), wanted));
        return cast != nullptr ? std::shared_ptr<T>(std::move(object), cast) : nullptr;
    }

    /// The template assets/templates/<path>.json, or null when it is missing.
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);

private:
    static std::shared_ptr<void> LoadRecord(std::string_view path, const TypeDescription& wanted);
    static void* CastRecord(std::string_view path, void* object, const TypeDescription& wanted);
};

} // namespace engine
