#pragma once

#include <memory>

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace stowly {

/// Base of the tutorial hands (the tapping and the sliding hand): a shown hand waits its delay on real time, then
/// plays its own animation until it is hidden. Any `Show` or `Hide` first resets the hand to hidden, so a second
/// `Show` before the first one's delay has passed shows only the second. Main thread only.
class Tutorial : public engine::Component {
public:
    /// What every hand is shown with; each hand derives its own record from it.
    struct BaseParams {
        virtual ~BaseParams() = default;
        float Delay = 0.0f; // seconds of real time before the hand appears
    };

    static void Describe(engine::TypeBuilder<Tutorial>& type);

    /// Hides at once, keeps `parameters` and starts the hand after their delay (at once for 0 or less); null is
    /// ignored.
    virtual void ShowWith(std::shared_ptr<BaseParams> parameters);
    /// The same as `HideImmediate`.
    virtual void Hide();
    /// Stops the pending show and the animation, deactivates the hand and drops the parameters.
    virtual void HideImmediate();

    /// The parameters of the current show; null while hidden.
    const std::shared_ptr<BaseParams>& Params() const { return _params; }

protected:
    /// The hand's own animation, started once the delay has passed.
    virtual void ShowImpl() = 0;

    void HandleDestroyed() override;

private:
    std::shared_ptr<BaseParams> _params;
};

/// A tutorial hand with its own parameter record `T` (derived from `Tutorial::BaseParams`).
template <class T>
class TutorialOf : public Tutorial {
public:
    /// `ShowWith` for this hand's record.
    void Show(std::shared_ptr<T> parameters) { ShowWith(std::move(parameters)); }
    /// The stored record as a `T`; null when there is none or it is another kind.
    std::shared_ptr<T> CurrentParams() const { return std::dynamic_pointer_cast<T>(Params()); }
};

} // namespace stowly
