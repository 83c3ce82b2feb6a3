/*
 * Accepts every request to play and drops it, so callers need no null check.
 */
#include "toolkit/audio/DummyAudioService.h"

namespace quillora {

void DummyAudioService::PlayMusic(std::shared_ptr<engine::AudioClip>) {}
void DummyAudioService::PlayMusic(const std::string&) {}

void DummyAudioService::PlaySfx(std::shared_ptr<engine::AudioClip>) {}

} // namespace quillora
