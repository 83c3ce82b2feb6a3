#include "game/records/home/HomeUtils.h"

#include <cmath>

#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeSettings.h"

namespace stowly::home {
namespace {

bool HasChosenSkin(const HomeData& data, const std::string& objectId) {
    const auto& objects = data.ObjectsData();
    const auto found = objects.find(objectId);
    return found != objects.end() && found->second.HasSelectedSkin();
}

} // namespace

int HomeUtils::CalculateExperiencePoints(const HomeData* data, const HomeSettings* settings) {
    if (data == nullptr || settings == nullptr) {
        return 0;
    }
    int points = 0;
    for (const ProgressionStep& step : settings->Progression()) {
        if (!step.ObjectId().empty() && HasChosenSkin(*data, step.ObjectId())) {
            points += step.ExperiencePoints();
        }
    }
    return points;
}

int HomeUtils::CalculateProgressionStepIndex(const HomeData* data, const HomeSettings* settings) {
    if (data == nullptr || settings == nullptr) {
        return 0;
    }
    const auto& progression = settings->Progression();
    for (std::size_t i = 0; i < progression.size(); ++i) {
        const std::string& objectId = progression[i].ObjectId();
        if (!objectId.empty() && !HasChosenSkin(*data, objectId)) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(progression.size());
}

int HomeUtils::CalculateExperiencePoints(const std::string& mapId) {
    return CalculateExperiencePoints(GameSaveData::Instance()->GetHomeData(mapId, false),
                                     &GameSettings::Instance()->GetHomeSettings(mapId));
}

int HomeUtils::CalculateProgressionStepIndex(const std::string& mapId) {
    return CalculateProgressionStepIndex(GameSaveData::Instance()->GetHomeData(mapId, false),
                                         &GameSettings::Instance()->GetHomeSettings(mapId));
}

int HomeUtils::RoundTo(float value, int unit) {
    const int step = unit < 1 ? 1 : unit;
    // nearbyint follows the default rounding mode, which takes halves to the even neighbour.
    const float units = std::nearbyint(value / static_cast<float>(step));
    return static_cast<int>(units) * step;
}

} // namespace stowly::home
