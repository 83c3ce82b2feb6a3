#pragma once

#include "game/home/actions/PurchaseObjectAction.h"

namespace stowly::home {

class MapPoint;

/// The skin shop of one object: the camera focuses on it, the shop opens; the object's first skin earns its
/// experience and plays the step's "after" conversation beside it. The first purchase script the player ever runs
/// ends with the stars tutorial.
class PurchaseObjectDefaultAction final : public PurchaseObjectAction {
public:
    /// Units from the customer point beyond which the camera follows the player there.
    static constexpr float FollowDistance = 1.0f;

    engine::Routine Run() override;

protected:
    /// Where the player stands for the conversation: the object's customer point.
    virtual MapPoint* PlayerPoint() const;

private:
    engine::Routine AfterFirstPurchase();
    static engine::Routine ShowStarsTutorial();
};

} // namespace stowly::home
