#pragma once

#include <string>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "toolkit/singletons/ComponentModule.h"
#include "ui/controls/QuillButton.h"

namespace quillora::ads {
class IAdsImpressionResult;
}

namespace quillora::ui {

/// Makes a button play a rewarded video: twice a second of real time it asks the ads service whether a video is
/// available for its placement, shows its ready or loading look and enables the button accordingly, and a click plays
/// the video and reports how it ended. Owners pay their reward only when the video was watched: refusals come back at
/// once as unwatched. The check pauses while a video plays. Main thread only.
class RewardedVideoButtonModule : public ComponentModule<QuillButton> {
public:
    /// Seconds of real time between two availability checks.
    static constexpr float StatusUpdaterInterval = 0.5f;

    /// Stored under "_adsLoadingView", "_adsReadyView" and "_adsPlacement".
    static void Describe(engine::TypeBuilder<RewardedVideoButtonModule>& type);

    QuillButton* Button() const { return MainComponent(); }
    const std::string& AdsPlacement() const { return _adsPlacement; }
    /// A new placement restarts a running check at once; the same one does nothing.
    void SetAdsPlacement(std::string placement);
    /// The answer of the last check.
    bool IsAdsAvailable() const { return _isAdsAvailable; }
    void SetViews(engine::SceneObject* loading, engine::SceneObject* ready);

    /// The video is about to be asked for.
    engine::Event<RewardedVideoButtonModule&> AdsImpressionStarting;
    /// The impression ended, with its full result, and then with whether it was watched.
    engine::Event<RewardedVideoButtonModule&, const ads::IAdsImpressionResult&> AdImpressionCompleted;
    engine::Event<RewardedVideoButtonModule&, bool> AdImpressionComplete;

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;
    /// Interactable and looks follow the last check.
    virtual void UpdateView();
    virtual void OnButtonClicked();
    virtual void OnAdsImpressionStarting();
    virtual void OnAdImpressionComplete(const ads::IAdsImpressionResult& result);

private:
    void StartStatusUpdater();
    void StopStatusUpdater();
    void CheckAvailability();
    engine::Routine StatusUpdater();

    engine::Ref<engine::SceneObject> _adsLoadingView;
    engine::Ref<engine::SceneObject> _adsReadyView;
    bool _isAdsAvailable = false;
    std::string _adsPlacement;
    engine::RoutineHandle _adsStatusUpdaterRoutine;
};

/// A rewarded-video module under the name the video buttons use; it adds nothing.
class RewardedVideoQuillButtonModule final : public RewardedVideoButtonModule {
public:
    static void Describe(engine::TypeBuilder<RewardedVideoQuillButtonModule>& type);
};

} // namespace quillora::ui
