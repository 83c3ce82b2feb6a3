/*
 * Follows a request through the container: choosing a constructor, resolving its parameters,
 * making the object, sharing it by lifetime and disposing of it. The fixture classes at the top
 * each provoke one outcome, such as a cycle, an ambiguity or a failing constructor, and list their
 * usable signatures in a Constructors alias where they have parameters to be resolved. Many faulty
 * setups are accepted at registration and reported on resolution, so the tests register first and
 * wrap the request in MessageOf. Some fixtures count in static members, which outlive any single
 * container.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "framework/core/TypeNameHelper.h"
#include "framework/ioc/ServiceContainer.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "tests/framework/ioc/ServiceFixtures.h"

namespace vantor::fixtures {

// Constructor choice: the widest constructor whose parameters all resolve, when it covers the others.
class Chooser : public IGamma {
public:
    using Constructors = vantor::Constructors<Chooser(std::shared_ptr<IAlpha>),
                                              Chooser(std::shared_ptr<IAlpha>, std::shared_ptr<IBeta>)>;
    explicit Chooser(std::shared_ptr<IAlpha> alpha) : parameters(1) {}
    Chooser(std::shared_ptr<IAlpha> alpha, std::shared_ptr<IBeta> beta) : parameters(2) {}
    // Holds the number of arguments of the constructor that ran, which is how the test sees the
    // container's choice.
    int parameters;
};

// Both constructors take two parameters, and neither parameter set contains the other. Once
// IAlpha, IBeta and IMissing are all bound, there is no widest constructor to prefer.
class Ambiguous : public IGamma {
public:
    using Constructors = vantor::Constructors<Ambiguous(std::shared_ptr<IAlpha>, std::shared_ptr<IBeta>),
                                              Ambiguous(std::shared_ptr<IAlpha>, std::shared_ptr<IMissing>)>;
    Ambiguous(std::shared_ptr<IAlpha>, std::shared_ptr<IBeta>) {}
    Ambiguous(std::shared_ptr<IAlpha>, std::shared_ptr<IMissing>) {}
};

class CycleB;
// Needs an IBeta, which CycleB provides, and CycleB in turn needs an IAlpha, which leads back
// here. The cycle closes only when a test registers both classes.
class CycleA : public IAlpha {
public:
    using Constructors = vantor::Constructors<CycleA(std::shared_ptr<IBeta>)>;
    explicit CycleA(std::shared_ptr<IBeta>) {}
    std::string Name() const override { return "cycle"; }
};
class CycleB : public IBeta {
public:
    using Constructors = vantor::Constructors<CycleB(std::shared_ptr<IAlpha>)>;
    explicit CycleB(std::shared_ptr<IAlpha>) {}
};

class NeedsMissing : public IGamma {
public:
    using Constructors = vantor::Constructors<NeedsMissing(std::shared_ptr<IMissing>)>;
    explicit NeedsMissing(std::shared_ptr<IMissing>) {}
};

// Declares no Constructors alias and has no default constructor, so the container finds no way to
// make it.
class NotDefaultConstructible : public IGamma {
public:
    explicit NotDefaultConstructible(int) {}
};

class Collector : public IGamma {
public:
    using Constructors = vantor::Constructors<Collector(ServiceList<IAlpha>)>;
    // Inside the initializer the parameter hides the member of the same name, so the move takes
    // from the parameter and fills the member.
    explicit Collector(ServiceList<IAlpha> alphas) : alphas(std::move(alphas)) {}
    ServiceList<IAlpha> alphas;
};

// Fails on its first construction only.
class Fragile : public IBeta {
public:
    Fragile() {
        // The counter goes up before the throw: the first construction sees 0 and fails, the
        // second sees 1 and succeeds.
        if (attempts++ == 0) {
            throw std::runtime_error("first construction fails");
        }
    }
    // Shared by the whole process and not reset, so the one failure is used up by the first
    // construction, whichever test makes it.
    static inline int attempts = 0;
};

class Counted : public IBeta {
public:
    Counted() { ++made; }
    // Atomic because the constructor may run on any of the threads that ask for the service. It is
    // not reset, so the expected total of 1 counts on no other test constructing this class.
    static inline std::atomic<int> made = 0;
};

} // namespace vantor::fixtures

namespace vantor::ioc {
namespace {

using namespace vantor::fixtures;

// The fallback text matches no expected message, so an action that unexpectedly succeeds shows up
// as a failed comparison.
template <class F>
std::string MessageOf(F&& action) {
    try {
        action();
    } catch (const engine::Error& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(ServiceResolutionTest, LifetimesDecideWhetherObjectsAreShared) {
    struct Case {
        ServiceLifetime lifetime;
        bool shared;
    };
    for (const Case test : {Case{ServiceLifetime::Singleton, true}, Case{ServiceLifetime::Scoped, true},
                            Case{ServiceLifetime::Transient, false}}) {
        SCOPED_TRACE(static_cast<int>(test.lifetime));
        ServiceContainer container;
        CreateService<Alpha>(container).BindTo<IAlpha>().SetLifetime(test.lifetime).Apply();
        // Both requests go to the container itself and not to a separate scope, which is why a
        // scoped service is shared here just like a singleton.
        EXPECT_EQ(GetService<IAlpha>(container) == GetService<IAlpha>(container), test.shared);
    }
}

TEST(ServiceResolutionTest, UnknownLifetimeIsRefusedAtFirstResolution) {
    ServiceContainer container;
    // Apply stores the cast value 7 unchecked. The error comes with the first request, and its
    // whole text is the word descriptorLifetime.
    CreateService<Alpha>(container).BindTo<IAlpha>().SetLifetime(static_cast<ServiceLifetime>(7)).Apply();
    EXPECT_EQ(MessageOf([&] { GetService<IAlpha>(container); }), "descriptorLifetime");
}

TEST(ServiceResolutionTest, WidestResolvableConstructorIsChosen) {
    for (const bool betaRegistered : {false, true}) {
        SCOPED_TRACE(betaRegistered);
        ServiceContainer container;
        CreateService<Alpha>(container).BindTo<IAlpha>().AsSingleton();
        if (betaRegistered) {
            CreateService<Beta>(container).BindTo<IBeta>().AsSingleton();
        }
        CreateService<Chooser>(container).BindTo<Chooser>().AsSingleton();
        // Without IBeta only the one-parameter constructor can be satisfied, giving 1. With it
        // both can, and the wider one also covers IAlpha, giving 2.
        EXPECT_EQ(GetRequiredService<Chooser>(container)->parameters, betaRegistered ? 2 : 1);
    }
}

TEST(ServiceResolutionTest, ConstructorFailuresCarryTheirMessages) {
    ServiceContainer container;
    CreateService<Alpha>(container).BindTo<IAlpha>().AsSingleton();
    CreateService<Beta>(container).BindTo<IBeta>().AsSingleton();
    // Multi is no IMissing: the binding makes constructors taking one usable, yet resolves to nothing.
    CreateService(container).SetImplementationType<Multi>().BindTo<IMissing>().AsSingleton();
    CreateService<Ambiguous>(container).BindTo<Ambiguous>().AsSingleton();
    CreateService<NeedsMissing>(container).BindTo<NeedsMissing>().AsSingleton();
    CreateService<NotDefaultConstructible>(container).BindTo<NotDefaultConstructible>().AsSingleton();
    // IAlpha is abstract, so no object of it can be made, yet it may be registered as an
    // implementation. The error waits until an instance is needed.
    CreateService(container).SetImplementationType<IAlpha>().BindTo<IGamma>().AsSingleton();
    CreateService(container).BindTo<IGamma>().BindTo<IDelta>().AsSingleton(); // neither instance nor type

    // The message gives the class its short name but each parameter its full one, and lists the
    // constructors in the order the class declares them.
    EXPECT_EQ(MessageOf([&] { GetService<Ambiguous>(container); }),
              "Unable to activate type 'vantor::fixtures::Ambiguous'. The following constructors are ambiguous:\n"
              "Ambiguous(vantor::fixtures::IAlpha, vantor::fixtures::IBeta)\n"
              "Ambiguous(vantor::fixtures::IAlpha, vantor::fixtures::IMissing)");
    EXPECT_EQ(MessageOf([&] { GetService<NotDefaultConstructible>(container); }),
              "A suitable constructor for type 'vantor::fixtures::NotDefaultConstructible' could not be located. "
              "Ensure the type is concrete and services are registered for all parameters of a public constructor.");
    // The list for IGamma takes in two broken registrations. The abstract IAlpha was entered
    // first, so its error is the one that surfaces; the one with neither instance nor type is
    // reached through IDelta below.
    EXPECT_EQ(MessageOf([&] { GetService<ServiceList<IGamma>>(container); }),
              "A suitable constructor for type 'vantor::fixtures::IAlpha' could not be located. Ensure the type is "
              "concrete and services are registered for all parameters of a public constructor.");
    EXPECT_EQ(MessageOf([&] { GetService<IDelta>(container); }), "Invalid service descriptor.");
}

TEST(ServiceResolutionTest, ConstructorWithAnUnregisteredParameterIsNotUsable) {
    ServiceContainer container;
    CreateService<NeedsMissing>(container).BindTo<NeedsMissing>().AsSingleton();
    EXPECT_EQ(MessageOf([&] { GetService<NeedsMissing>(container); }),
              "No constructor for type 'vantor::fixtures::NeedsMissing' can be instantiated using services from the "
              "service container and default values.");
    // A failed plan is not kept: once the dependency exists the same service resolves.
    CreateService(container).SetImplementationType<Multi>().BindTo<IMissing>().AsSingleton();
    // Multi does not implement IMissing, so the binding yields no object. Its presence alone makes
    // the constructor usable, and NeedsMissing is made all the same.
    EXPECT_NE(GetService<NeedsMissing>(container), nullptr);
}

TEST(ServiceResolutionTest, CycleIsReportedWithItsPathBeforeAnythingIsMade) {
    ServiceContainer container;
    CreateService<CycleA>(container).BindTo<IAlpha>().AsSingleton();
    CreateService<CycleB>(container).BindTo<IBeta>().AsSingleton();
    const std::string expected =
        "A circular dependency was detected for the service of type 'vantor::fixtures::CycleA'.\n"
        "vantor::fixtures::CycleA ->\n"
        "vantor::fixtures::CycleB ->\n"
        "vantor::fixtures::CycleA";
    EXPECT_EQ(MessageOf([&] { GetService<IAlpha>(container); }), expected);
    // Asked a second time to show that the failed attempt leaves nothing behind: the path is again
    // complete and starts at CycleA.
    EXPECT_EQ(MessageOf([&] { GetService<IAlpha>(container); }), expected);
}

TEST(ServiceResolutionTest, ListParameterReceivesEveryBindingInOrder) {
    ServiceContainer container;
    CreateService<Alpha>(container).BindTo<IAlpha>().AsSingleton();
    CreateService<OtherAlpha>(container).BindTo<IAlpha>().AsSingleton();
    CreateService<Collector>(container).BindTo<Collector>().AsSingleton();
    const auto collector = GetRequiredService<Collector>(container);
    ASSERT_EQ(collector->alphas.size(), 2u);
    EXPECT_EQ(collector->alphas[0]->Name(), "alpha");
    // The list entry and the single answer are the same OtherAlpha object, since the list
    // parameter draws on the shared singletons and makes no new ones.
    EXPECT_EQ(collector->alphas[1], GetService<IAlpha>(container));
}

TEST(ServiceResolutionTest, ServiceConstructorErrorsPassThroughAndAreNotCached) {
    ServiceContainer container;
    CreateService<Fragile>(container).BindTo<IBeta>().AsSingleton();
    // The constructor's exception arrives with its own type. It is rethrown as an engine::Error
    // because MessageOf catches nothing else, and the prefix proves that it passed through the
    // inner handler.
    EXPECT_EQ(MessageOf([&] {
                  try {
                      GetService<IBeta>(container);
                  } catch (const std::runtime_error& error) {
                      throw engine::Error(std::string("runtime: ") + error.what());
                  }
              }),
              "runtime: first construction fails");
    // This request runs the constructor again, now with success. From here on the object is kept,
    // as the equal pointer on the next request shows.
    const auto made = GetService<IBeta>(container);
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(GetService<IBeta>(container), made);
}

TEST(ServiceResolutionTest, RequiredServiceNamesTheMissingType) {
    ServiceContainer container;
    EXPECT_EQ(MessageOf([&] { GetRequiredService<IMissing>(container); }),
              "There is no service of type 'vantor::fixtures::IMissing'.");
}

TEST(ServiceResolutionTest, FactoriesReceiveTheResolvingScope) {
    ServiceContainer container;
    CreateService<Alpha>(container).BindTo<IAlpha>().AsSingleton();
    IServiceProvider* seen = nullptr;
    // Implements the descriptor interface directly, which lets the test hand over a factory. A
    // local struct cannot use the local variables of the function around it, so the address of the
    // outer pointer comes in through a member.
    struct FactoryDescriptor : IServiceDescriptor {
        IServiceProvider** seen;
        ServiceLifetime Lifetime() const override { return ServiceLifetime::Transient; }
        const Type* ImplementationType() const override { return &Type::Of<Beta>(); }
        std::vector<ServiceBinding> Bindings() const override {
            // The binding carries its own conversion from Beta to IBeta, because the container
            // sees the factory's result only as a ServiceObject.
            return {ServiceBinding{&Type::Of<IBeta>(), ServiceBindingOptions::None,
                                   &ServiceBinding::StaticUpcast<Beta, IBeta>}};
        }
        ServiceObject ImplementationInstance() const override { return {}; }
        ImplementationFactory GetImplementationFactory() const override {
            // Copied into a local so that the lambda captures the pointer by value and does not
            // depend on the descriptor object staying alive.
            IServiceProvider** out = seen;
            return [out](IServiceProvider& provider) {
                *out = &provider;
                // Resolving another service from inside the factory must work while the request
                // for IBeta is still in progress.
                EXPECT_NE(GetService<IAlpha>(provider), nullptr);
                return ServiceObject::Owned(std::make_shared<Beta>());
            };
        }
    } factory;
    factory.seen = &seen;
    container.AddService(factory);
    EXPECT_NE(GetService<IBeta>(container), nullptr);
    ASSERT_NE(seen, nullptr);
    container.Dispose();
    // The provider the factory was given is closed along with the container. Its error names
    // IServiceProvider, whereas a disposed container asked through GetService names
    // IServiceContainer.
    EXPECT_EQ(MessageOf([&] { seen->GetService(Type::Of<IAlpha>()); }), "IServiceProvider");
}

TEST(ServiceResolutionTest, DisposalDisposesCreatedServicesNewestFirstButNotInstances) {
    // The log is static and shared, so entries of earlier disposals have to go before exact
    // contents can be compared.
    DisposeLog::Entries().clear();
    auto instance = std::make_shared<DisposableGamma>();
    {
        ServiceContainer container;
        CreateService<DisposableBeta>(container).BindTo<IBeta>().AsSingleton();
        CreateService<DisposableAlpha>(container).BindTo<IAlpha>().SetLifetime(ServiceLifetime::Scoped).Apply();
        CreateService<IGamma>(container); // never applied
        CreateService(container).SetImplementationInstance(instance).BindTo<IGamma>().AsSingleton();
        // Only IAlpha is requested, but its constructor needs a beta, so the beta is made first
        // and the alpha second. Disposal in reverse gives alpha, then beta. The gamma was supplied
        // ready-made and leaves no entry.
        GetRequiredService<IAlpha>(container);
        container.Dispose();
        EXPECT_EQ(DisposeLog::Entries(), (std::vector<std::string>{"alpha", "beta"}));
        // Neither this repeated call nor the container's destructor at the end of the block may
        // dispose of anything again; the count after the block must still be 2.
        container.Dispose();
    }
    EXPECT_EQ(DisposeLog::Entries().size(), 2u);
}

TEST(ServiceResolutionTest, ConcurrentFirstRequestsMakeOneSingleton) {
    ServiceContainer container;
    CreateService<Counted>(container).BindTo<IBeta>().AsSingleton();
    std::vector<std::thread> threads;
    // Sized in advance, so each thread writes to an element of its own, with no reallocation and
    // no need for a lock.
    std::vector<std::shared_ptr<IBeta>> seen(8);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&container, &seen, i] { seen[i] = GetService<IBeta>(container); });
    }
    for (std::thread& thread : threads) {
        // Joining makes the writes of the threads visible here; the results must not be read
        // before it.
        thread.join();
    }
    EXPECT_EQ(Counted::made.load(), 1);
    for (const auto& service : seen) {
        EXPECT_EQ(service, seen.front());
    }
}

TEST(TypeNameHelperTest, NamesReadLikeTheSource) {
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<ServiceList<IAlpha>>(),
              "std::vector<std::shared_ptr<vantor::fixtures::IAlpha>>");
    // Passing false drops the namespaces at each level, in the template arguments as well as in
    // the outer name.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<ServiceList<IAlpha>>(false), "vector<shared_ptr<IAlpha>>");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<std::string>(), "std::string");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<int>(), "int");
    // The cast gives the null a pointer type, so that the call picks the overload that takes a
    // Type pointer.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(static_cast<const Type*>(nullptr)), "null");
    EXPECT_TRUE(IsServiceCollectionType(Type::Of<ServiceList<IAlpha>>()));
    // Being a vector is not enough to count as a service collection; a vector of int is rejected.
    EXPECT_FALSE(IsServiceCollectionType(Type::Of<std::vector<int>>()));
}

} // namespace
} // namespace vantor::ioc
