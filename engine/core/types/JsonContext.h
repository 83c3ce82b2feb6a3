#pragma once

#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"

namespace engine {

class Object;

/// A JSON value that could not be read into a field: the wrong kind of value, a number out of the field's range, an
/// unknown name, key or path. `Where` is the member chain inside the object being read ("_levels[2].Id"), empty for
/// the object itself.
class JsonValueError : public Error {
public:
    explicit JsonValueError(const std::string& message) : Error(message), _message(message) {}

    /// Puts a member name (or an "[index]") in front of the chain, as the error travels out of nested values.
    void Prepend(std::string_view member);

    const std::string& Where() const { return _where; }
    /// The bare reason, without the member chain.
    const std::string& Reason() const { return _message; }
    const char* what() const noexcept override { return _full.empty() ? _message.c_str() : _full.c_str(); }

private:
    std::string _message;
    std::string _where;
    std::string _full;
};

/// How `Ref` fields meet the objects around the value being read, written or copied. Scene files resolve paths
/// relative to the file's root; cloning maps originals to their copies. Without one, references are written as
/// null and only null reads.
class ObjectReferences {
public:
    virtual ~ObjectReferences() = default;

    /// What a reference field wants from a path: an object, its transform, or a component that `accepts` takes.
    enum class Wanted { Object, Transform, Component };
    using Acceptor = bool (*)(const Object& candidate);

    /// The object or component at `path` ("Room/Shelf" or "Room/Shelf:GridShelf"); throws `JsonValueError` naming
    /// the path when nothing there fits. For `Transform`, the object is returned.
    virtual Object& Resolve(std::string_view path, Wanted wanted, Acceptor accepts) = 0;
    /// The path under which `target` (an object or a component) is written; empty when it lies outside.
    virtual std::string PathOf(const Object& target) = 0;
    /// The copy of `target` when it lies inside what is being cloned, else null.
    virtual Object* Remap(const Object& target) = 0;
};

/// State of one JSON read. Strict reads (scene files) take an unknown key as an error; lenient ones (records, the
/// remote overlay) skip it.
struct JsonReader {
    bool strict = false;
    ObjectReferences* references = nullptr;
    /// A null for a shared record is a value of the wrong kind instead of "none": the remote overlay must not empty
    /// a record that the game takes to be there.
    bool refuseNullRecords = false;
};

/// State of one JSON write. `enumsAsNumbers` is set by a field whose stored form must be a number.
struct JsonWriter {
    ObjectReferences* references = nullptr;
    bool enumsAsNumbers = false;
};

/// State of one deep copy: where references inside the copied values go.
struct Cloner {
    ObjectReferences* references = nullptr;
};

/// The scene object that carries a transform, and the transform of a scene object, for `Ref<Transform>` fields.
/// Defined with the scene, which knows both classes.
const Object& OwnerOfTransform(const class Transform& transform);
Transform& TransformOfObject(Object& sceneObject);
/// The life of an engine object, for building a `Ref` to one of its interfaces.
LifetimeId LifetimeOf(const Object& object);

} // namespace engine
