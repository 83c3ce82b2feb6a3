/*
 * Forwards short calls to an `IHapticService`, filling in the feedback kind or packing loose
 * arguments into option structs. Nothing is checked or stored here: the switch, device support and
 * argument ranges are left to the service passed in. The structs are filled by position, so their
 * field order must match the argument order used here.
 */
#include "toolkit/haptics/HapticServiceExtensions.h"

#include <utility>

#include "toolkit/haptics/IHapticService.h"

namespace quillora {

void HapticServiceExtensions::DoFeedback(IHapticService& service) {
    service.DoFeedback(HapticFeedbackType::LightImpact);
}

void HapticServiceExtensions::DoSoftImpact(IHapticService& service, bool skipIfNotSupported) {
    // The two kinds differ only without emphasis support, where `CommonHapticService` drops the
    // first and plays the second as a light impact.
    service.DoFeedback(skipIfNotSupported ? HapticFeedbackType::SoftNoneImpact : HapticFeedbackType::SoftLightImpact);
}

void HapticServiceExtensions::DoLightImpact(IHapticService& service) {
    service.DoFeedback(HapticFeedbackType::LightImpact);
}
void HapticServiceExtensions::DoMediumImpact(IHapticService& service) {
    service.DoFeedback(HapticFeedbackType::MediumImpact);
}
void HapticServiceExtensions::DoHeavyImpact(IHapticService& service) {
    service.DoFeedback(HapticFeedbackType::HeavyImpact);
}
void HapticServiceExtensions::DoRigidImpact(IHapticService& service) {
    service.DoFeedback(HapticFeedbackType::RigidImpact);
}
void HapticServiceExtensions::DoSuccess(IHapticService& service) {
    service.DoFeedback(HapticFeedbackType::Success);
}
void HapticServiceExtensions::DoFailure(IHapticService& service) {
    service.DoFeedback(HapticFeedbackType::Failure);
}
void HapticServiceExtensions::DoSelection(IHapticService& service) {
    service.DoFeedback(HapticFeedbackType::Selection);
}

void HapticServiceExtensions::DoCustomFeedback(IHapticService& service, float amplitude, float frequency,
                                               HapticFeedbackType fallback) {
    service.DoCustomFeedback({amplitude, frequency}, fallback);
}

void HapticServiceExtensions::StartContinuousFeedback(IHapticService& service, float amplitude, float frequency,
                                                      float duration) {
    service.StartContinuousFeedback({amplitude, frequency, duration});
}

void HapticServiceExtensions::UpdateContinuousFeedback(IHapticService& service, float amplitude, float frequency) {
    // The caller gives no new duration for a vibration under way, so the field is passed as 0.
    service.UpdateContinuousFeedback({amplitude, frequency, 0.0f});
}

void HapticServiceExtensions::DoMultipleFeedback(IHapticService& service, HapticFeedbackType feedbackType, int count,
                                                 float interval, std::string tag) {
    // The tag is taken by value and moved on, so a temporary string isn't copied at this step.
    service.DoMultipleFeedback({feedbackType, count, interval, std::move(tag)});
}

void HapticServiceExtensions::DoInfiniteFeedback(IHapticService& service, HapticFeedbackType feedbackType,
                                                 float interval, std::string tag) {
    // A count of -1 means no end. The interval must be above 0, or `CommonHapticService` ignores
    // the request, the first pulse included.
    service.DoMultipleFeedback({feedbackType, -1, interval, std::move(tag)});
}

void HapticServiceExtensions::StopInfiniteFeedback(IHapticService& service, const std::string& tag) {
    // Matching goes by tag alone, so in `CommonHapticService` counted repetitions with the same
    // tag end as well, and the default empty tag ends all of them.
    service.StopMultipleFeedback(tag);
}

} // namespace quillora
