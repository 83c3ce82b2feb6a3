#pragma once

namespace vantor {

/// Something that releases what it holds when told to, before it is destroyed. The service container disposes the
/// disposable services it created, in reverse order of creation, when it is disposed itself.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Releases the object's resources; a second call does nothing.
    virtual void Dispose() = 0;
};

} // namespace vantor
