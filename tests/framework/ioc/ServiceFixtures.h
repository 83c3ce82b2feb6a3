#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/IDisposable.h"
#include "framework/core/Type.h"

// Small services for the container's tests. A named namespace, so that messages carry a stable type name.
namespace vantor::fixtures {

class IAlpha {
public:
    virtual ~IAlpha() = default;
    virtual std::string Name() const = 0;
};

class IBeta {
public:
    virtual ~IBeta() = default;
};

class IGamma {
public:
    virtual ~IGamma() = default;
};

class IDelta {
public:
    virtual ~IDelta() = default;
};

class IMissing {
public:
    virtual ~IMissing() = default;
};

class Alpha : public IAlpha {
public:
    std::string Name() const override { return "alpha"; }
};

class OtherAlpha : public IAlpha {
public:
    std::string Name() const override { return "other"; }
};

class Beta : public IBeta {};
class Gamma : public IGamma {};

/// One object behind three interfaces, each at its own address.
class Multi : public IBeta, public IAlpha, public IGamma {
public:
    std::string Name() const override { return "multi"; }
};

/// Records the order in which disposable services are disposed.
class DisposeLog {
public:
    static std::vector<std::string>& Entries() {
        static std::vector<std::string> entries;
        return entries;
    }
};

class DisposableBeta : public IBeta, public IDisposable {
public:
    void Dispose() override { DisposeLog::Entries().push_back("beta"); }
};

class DisposableGamma : public IGamma, public IDisposable {
public:
    void Dispose() override { DisposeLog::Entries().push_back("gamma"); }
};

/// Built from a beta, so created after it and disposed before it.
class DisposableAlpha : public IAlpha, public IDisposable {
public:
    using Constructors = vantor::Constructors<DisposableAlpha(std::shared_ptr<IBeta>)>;
    explicit DisposableAlpha(std::shared_ptr<IBeta> beta) : _beta(std::move(beta)) {}
    std::string Name() const override { return "disposable"; }
    void Dispose() override { DisposeLog::Entries().push_back("alpha"); }

private:
    std::shared_ptr<IBeta> _beta;
};

} // namespace vantor::fixtures
