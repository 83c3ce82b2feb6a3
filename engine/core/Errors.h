#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Base of the engine's error kinds. Errors mark broken invariants: the framework never catches them, but the frame
/// loop logs one that escapes a hook, handler, routine or tween and goes on with the next.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An operation was called in a state that does not allow it (a second host, a busy loader).
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// A required argument was absent; the message is the argument's name.
class ArgumentNullError : public Error {
public:
    explicit ArgumentNullError(const std::string& argumentName) : Error(argumentName), _argumentName(argumentName) {}

    const std::string& ArgumentName() const { return _argumentName; }

private:
    std::string _argumentName;
};

/// An argument lay outside the values that the operation accepts.
class ArgumentOutOfRangeError : public Error {
public:
    using Error::Error;
};

/// The object was destroyed, or a `Ref` was dereferenced after its target died.
class ObjectDisposedError : public Error {
public:
    using Error::Error;
};

/// The operation is not offered by this implementation or this platform.
class NotSupportedError : public Error {
public:
    using Error::Error;
};

/// A cancellation token that the operation watched was cancelled.
class OperationCanceledError : public Error {
public:
    OperationCanceledError() : Error("The operation was canceled.") {}
    using Error::Error;
};

/// Data read from a file or resource is not in the format expected of it.
class FormatError : public Error {
public:
    using Error::Error;
};

} // namespace engine
