#pragma once

#include <string>
#include <vector>

#include "game/records/conversations/Conversation.h"

namespace stowly::home {

/// One step of a home's global progression: an object to buy (with the action that buys it), or, with an empty
/// object id, an action alone.
class ProgressionStep {
public:
    /// Experience points that every step is worth.
    static constexpr int StepExperiencePoints = 10;

    /// Stored as "_objectId", "_actionId" and "_conversations".
    static void Describe(engine::TypeBuilder<ProgressionStep>& type);

    ProgressionStep() = default;
    explicit ProgressionStep(std::string objectId);
    ProgressionStep(std::string objectId, std::string actionId, std::vector<Conversation> conversations);

    /// Zone id, "/", object name; empty for an action-only step.
    const std::string& ObjectId() const { return _objectId; }
    const std::string& ActionId() const { return _actionId; }
    const std::vector<Conversation>& Conversations() const { return _conversations; }
    int ExperiencePoints() const { return StepExperiencePoints; }

private:
    std::string _objectId;
    std::string _actionId;
    std::vector<Conversation> _conversations;
};

} // namespace stowly::home
