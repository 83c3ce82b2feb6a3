#pragma once

namespace vantor::ioc {

/// How long a service object lives: one for the container's life, one per scope, or a new one at every resolution.
enum class ServiceLifetime : int { Singleton = 0, Scoped = 1, Transient = 2 };

/// How a service holds an abstraction: shared with others, or reserved for itself alone.
enum class ServiceBindingOptions : int { None = 0, Exclusive = 1, Default = 0 };

/// The threading model of a container; there is one.
enum class ServiceContainerMode : int { RuntimeMultiThread = 0 };

} // namespace vantor::ioc
