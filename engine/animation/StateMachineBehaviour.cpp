/*
 * Keeps a registry from type names to factories, through which state behaviours are checked and
 * created by name.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <map>

namespace engine {

namespace {

// The map is built at the first call, so registration works even during static initialisation.
// `std::less<>` allows lookups by `std::string_view` without building a string.
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> factories;
    return factories;
}

} // namespace

void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

void StateMachineBehaviour::Register(std::string typeName, Factory factory) {
    // Registering a name again replaces its factory.
    Factories()[std::move(typeName)] = factory;
}

bool StateMachineBehaviour::IsRegistered(std::string_view typeName) {
    return Factories().find(typeName) != Factories().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view typeName) {
    const auto found = Factories().find(typeName);
    // An unknown name gives null.
    return found == Factories().end() ? nullptr : found->second();
}

} // namespace engine
