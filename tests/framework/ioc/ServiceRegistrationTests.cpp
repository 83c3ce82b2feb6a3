/*
 * Covers what a container accepts at registration and what it then answers. Tests chain fluent
 * calls on a service, finish with AsSingleton to enter it, and then query the container for one
 * service, a list, or the mere presence of an abstraction. Refusals are compared by their full
 * message, and the container is queried afterwards to see that a refused registration left no
 * binding. Each test builds its own container, so registrations do not carry over.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "framework/ioc/ServiceContainer.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "tests/framework/ioc/ServiceFixtures.h"

namespace vantor::ioc {
namespace {

using namespace vantor::fixtures;

// Turns a thrown engine error into its text, so one comparison checks both that the action failed
// and why. Exceptions of other types pass through and fail the test.
template <class F>
std::string MessageOf(F&& action) {
    try {
        action();
    } catch (const engine::Error& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(ServiceRegistrationTest, FreshContainerAnswersForItself) {
    ServiceContainer container;
    EXPECT_TRUE(ContainsAbstraction<IServiceProvider>(container));
    EXPECT_TRUE(ContainsAbstraction<IServiceContainer>(container));
    EXPECT_TRUE(ContainsAbstraction<IServiceScopeFactory>(container));
    EXPECT_FALSE(ContainsAbstraction<IAlpha>(container));
    EXPECT_NE(GetService<IServiceContainer>(container), nullptr);
    EXPECT_NE(GetService<IServiceProvider>(container), nullptr);
}

TEST(ServiceRegistrationTest, LastBindingAnswersOneAndAllBindingsAnswerTheList) {
    ServiceContainer container;
    // The order of these two registrations matters: the later one answers a request for a single
    // service, while the list keeps both in the order they were entered.
    CreateService<Alpha>(container).BindTo<IAlpha>().AsSingleton();
    CreateService<OtherAlpha>(container).BindTo<IAlpha>().AsSingleton();
    EXPECT_EQ(GetRequiredService<IAlpha>(container)->Name(), "other");
    const std::shared_ptr<ServiceList<IAlpha>> all = GetService<ServiceList<IAlpha>>(container);
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0]->Name(), "alpha");
    EXPECT_EQ((*all)[1]->Name(), "other");
    // An abstraction without bindings gives a null list, not an empty one, so callers have to
    // check the pointer before using the size.
    EXPECT_EQ(GetService<ServiceList<IMissing>>(container), nullptr);
}

// Each interface sits at another address inside the object; every view must still be the one object.
TEST(ServiceRegistrationTest, OneObjectBoundToSeveralInterfacesIsOneInstance) {
    // Holds one way of registering Multi. The lambdas below capture nothing, which is what lets
    // them convert to a plain function pointer.
    struct Case {
        const char* name;
        void (*registerMulti)(ServiceContainer&);
    };
    const Case cases[] = {
        {"typed by type",
         [](ServiceContainer& c) {
             CreateService<Multi>(c).BindTo<IAlpha>().BindTo<IBeta>().BindTo<IGamma>().AsSingleton();
         }},
        {"typed instance",
         [](ServiceContainer& c) {
             CreateService<Multi>(c, std::make_shared<Multi>())
                 .BindTo<IAlpha>()
                 .BindTo<IBeta>()
                 .BindTo<IGamma>()
                 .AsSingleton();
         }},
        {"untyped type",
         [](ServiceContainer& c) {
             // The interfaces are bound here before the implementation type is named, while the
             // last case gives the instance first. Both orders must lead to the same object.
             CreateService(c)
                 .BindTo<IAlpha>()
                 .BindTo<IBeta>()
                 .BindTo<IGamma>()
                 .SetImplementationType<Multi>()
                 .AsSingleton();
         }},
        {"untyped instance",
         [](ServiceContainer& c) {
             CreateService(c)
                 .SetImplementationInstance(std::make_shared<Multi>())
                 .BindTo<IAlpha>()
                 .BindTo<IBeta>()
                 .BindTo<IGamma>()
                 .AsSingleton();
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ServiceContainer container;
        test.registerMulti(container);
        const auto alpha = GetRequiredService<IAlpha>(container);
        const auto beta = GetRequiredService<IBeta>(container);
        const auto gamma = GetRequiredService<IGamma>(container);
        EXPECT_EQ(alpha->Name(), "multi");
        // Pointers to different interfaces of one Multi can hold different addresses, so each is
        // cast back to Multi before comparing. Two failed casts would also compare equal as null;
        // the last check in the loop rules that out for all three.
        EXPECT_EQ(dynamic_cast<Multi*>(alpha.get()), dynamic_cast<Multi*>(beta.get()));
        EXPECT_EQ(dynamic_cast<Multi*>(gamma.get()), dynamic_cast<Multi*>(beta.get()));
        EXPECT_NE(dynamic_cast<Multi*>(gamma.get()), nullptr);
    }
}

TEST(ServiceRegistrationTest, UntypedBindingToAnUnrelatedAbstractionResolvesToNothing) {
    ServiceContainer container;
    CreateService(container).SetImplementationType<Alpha>().BindTo<IBeta>().AsSingleton();
    // The untyped form accepts the binding although Alpha is no IBeta. The mismatch shows only on
    // resolution, and then as null, not as an error.
    EXPECT_TRUE(ContainsAbstraction<IBeta>(container));
    EXPECT_EQ(GetService<IBeta>(container), nullptr);
}

TEST(ServiceRegistrationTest, ExclusiveAbstractionRefusesEveryLaterBindingAndLeavesNothingBehind) {
    ServiceContainer container;
    CreateService<Alpha>(container).ExclusivelyBindTo<IAlpha>().AsSingleton();
    const std::string taken =
        "Unable to make a binding between a service of type 'vantor::fixtures::Multi' and a service abstraction of "
        "type 'vantor::fixtures::IAlpha' because the abstraction is already reserved by another service and marked "
        "as exclusive.";
    // IBeta is free and named before IAlpha, so this registration fails at its second binding. The
    // IBeta binding must be dropped with it, which the ContainsAbstraction check below confirms.
    EXPECT_EQ(MessageOf([&] { CreateService<Multi>(container).BindTo<IBeta>().BindTo<IAlpha>().AsSingleton(); }),
              taken);
    // Asking for exclusivity does not help against an existing exclusive holder, and gives the
    // same message as a plain binding.
    EXPECT_EQ(MessageOf([&] { CreateService<Multi>(container).ExclusivelyBindTo<IAlpha>().AsSingleton(); }), taken);
    EXPECT_FALSE(ContainsAbstraction<IBeta>(container));
    // Refused registrations were not entered, so the same implementation may still register elsewhere.
    CreateService<Multi>(container).BindTo<IGamma>().AsSingleton();
    EXPECT_EQ(GetRequiredService<IAlpha>(container)->Name(), "alpha");
}

TEST(ServiceRegistrationTest, ExclusiveBindingNeedsAFreeAbstraction) {
    ServiceContainer container;
    CreateService<Alpha>(container).BindTo<IAlpha>().AsSingleton();
    // The reverse of the previous test: the earlier binding is a plain one and the newcomer wants
    // exclusivity. The message therefore speaks of other services, not of a mark as exclusive.
    EXPECT_EQ(MessageOf([&] { CreateService<OtherAlpha>(container).ExclusivelyBindTo<IAlpha>().AsSingleton(); }),
              "Unable to make an exclusive binding between a service of type 'vantor::fixtures::OtherAlpha' and a "
              "service abstraction of type 'vantor::fixtures::IAlpha' because the abstraction is already reserved by "
              "other services.");
    EXPECT_EQ(GetRequiredService<IAlpha>(container)->Name(), "alpha");
}

// Every binding of one registration is checked against what was stored before it, not against its own earlier ones.
TEST(ServiceRegistrationTest, AbstractionNamedTwiceByOneRegistrationHoldsItOnce) {
    ServiceContainer container;
    CreateService<Alpha>(container).ExclusivelyBindTo<IAlpha>().ExclusivelyBindTo<IAlpha>().AsSingleton();
    CreateService<Multi>(container).BindTo<IBeta>().BindTo<IBeta>().AsSingleton();
    EXPECT_EQ(GetRequiredService<IAlpha>(container)->Name(), "alpha");
    const std::shared_ptr<ServiceList<IBeta>> betas = GetService<ServiceList<IBeta>>(container);
    ASSERT_NE(betas, nullptr);
    // Two bindings to IBeta in one registration end up as a single list entry, so the list holds
    // one Multi and not the same object twice.
    EXPECT_EQ(betas->size(), 1u);
    // Naming IAlpha twice did not weaken the reservation: once the registration is stored, another
    // service is refused.
    EXPECT_THROW(CreateService<OtherAlpha>(container).BindTo<IAlpha>().AsSingleton(), engine::InvalidOperationError);
}

TEST(ServiceRegistrationTest, SameImplementationTypeRegistersOnce) {
    ServiceContainer container;
    CreateService<Alpha>(container).BindTo<IAlpha>().AsSingleton();
    // The clash is over the implementation type, not the abstraction. IGamma is still free, yet a
    // second Alpha is refused, even through the untyped form, and IGamma stays unbound.
    EXPECT_EQ(
        MessageOf([&] { CreateService(container).SetImplementationType<Alpha>().BindTo<IGamma>().AsSingleton(); }),
        "Unable to add a new service of type 'vantor::fixtures::Alpha'. The service container already contains "
        "a service with the same type.");
    EXPECT_FALSE(ContainsAbstraction<IGamma>(container));
}

TEST(ServiceRegistrationTest, DescriptorsNameTheirImplementationType) {
    ServiceContainer container;
    ServiceFluentDescriptor untyped = CreateService(container).SetImplementationInstance(std::make_shared<Multi>());
    // Neither descriptor in this test is finished with a lifetime call. Build is called directly,
    // so that the descriptor itself can be examined.
    untyped.Build();
    EXPECT_EQ(untyped.ImplementationType(), &Type::Of<Multi>());

    ServiceFluentDescriptorOf<IAlpha> typed = CreateService<IAlpha>(container, std::make_shared<Alpha>());
    typed.Build();
    // The typed form reports its type argument, IAlpha, and not the Alpha object behind the
    // pointer. The lifetime was never set here and comes out as singleton.
    EXPECT_EQ(typed.ImplementationType(), &Type::Of<IAlpha>());
    EXPECT_EQ(typed.Lifetime(), ServiceLifetime::Singleton);
}

TEST(ServiceRegistrationTest, ContainerRefusesUnknownModesAndRegistrationAfterDisposal) {
    const ServiceContainerOptions unknown(static_cast<ServiceContainerMode>(3), false, false);
    // The options object takes the cast value 3 without complaint; it is the container's
    // constructor that refuses it. The text and the error type are checked separately, since
    // MessageOf gives only the text.
    EXPECT_EQ(MessageOf([&] { ServiceContainer container(unknown); }), "Mode");
    EXPECT_THROW(ServiceContainer container(unknown), engine::NotSupportedError);

    ServiceContainer container;
    container.Dispose();
    // Disposal closes the container for registration as well as for lookup, even though nothing
    // had been registered before it.
    EXPECT_THROW(CreateService<Alpha>(container).BindTo<IAlpha>().AsSingleton(), engine::ObjectDisposedError);
    EXPECT_EQ(MessageOf([&] { GetService<IAlpha>(container); }), "IServiceContainer");
}

} // namespace
} // namespace vantor::ioc
