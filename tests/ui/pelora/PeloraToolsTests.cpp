/*
 * Checks two small links to the SDK: the button that revokes consent, and the helper that reports
 * item events. AddButton starts the SDK with chosen settings and builds the button under a holder,
 * whose visibility then tells whether consent applies. What reached the SDK is read back from its
 * event file through Events, so the tests judge the recorded result and not the call.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "tests/ui/UiFixture.h"
#include "ui/controls/QuillButton.h"
#include "ui/pelora/PeloraAnalyticsHelper.h"
#include "ui/pelora/RevokeGdprConsentButtonModule.h"

namespace quillora::pelora_tools {
namespace {

/// A consent button inside a holder, on a scene of its own, with the SDK started by `settings`.
class ConsentButtonTest : public testing::UiTest {
protected:
    RevokeGdprConsentButtonModule& AddButton(const std::string& settings) {
        // The SDK and the host are up before the button object is activated, because the module
        // settles its visibility from the SDK's consent state.
        StartSdk(settings);
        AttachHost();
        engine::Scene& scene = engine::Scenes::Create("Consent");
        engine::Scenes::SetActive(scene);
        holder = &scene.CreateObject("Holder");
        engine::SceneObject& object = holder->CreateChild("Revoke");
        object.SetActive(false); // created on activation, as a screen's copy is
        object.AddComponent<engine::RectTransform>();
        button = &object.AddComponent<ui::QuillButton>();
        auto& module = object.AddComponent<RevokeGdprConsentButtonModule>();
        // The holder is set while the object is still inactive, so the module already has it when
        // activation wakes it.
        module.SetButtonHolder(holder);
        object.SetActive(true);
        return module;
    }

    // Reads the event file as one JSON document per line, in the order written. A file that does
    // not exist gives an empty list, and a malformed line throws.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        std::ifstream stream(folder / "pelora" / "events.jsonl");
        for (std::string line; std::getline(stream, line);) {
            events.push_back(nlohmann::json::parse(line));
        }
        return events;
    }

    engine::SceneObject* holder = nullptr;
    ui::QuillButton* button = nullptr;
};

TEST_F(ConsentButtonTest, WhereConsentAppliesAClickHidesTheButtonAndItsHolderAndRevokesOnce) {
    AddButton("{}");
    engine::SceneObject* holderObject = holder;
    EXPECT_TRUE(button->GetSceneObject().ActiveSelf());
    button->Press();
    EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(holderObject->ActiveSelf());
    EXPECT_TRUE(pelora::Pelora::IsConsentRevoked());
    // Pressing the hidden button again must not record a second revocation, which the count below
    // confirms.
    button->Press();
    int revoked = 0;
    for (const nlohmann::json& event : Events()) {
        revoked += event["event"] == "consent_revoked" ? 1 : 0;
    }
    EXPECT_EQ(revoked, 1);
}

TEST_F(ConsentButtonTest, WhereConsentDoesNotApplyTheButtonAndItsHolderStayHidden) {
    AddButton(R"({"consentApplies": false})");
    EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(holder->ActiveSelf());
    // Even a direct press on the hidden button must leave consent alone.
    button->Press();
    EXPECT_FALSE(pelora::Pelora::IsConsentRevoked());
}

TEST_F(ConsentButtonTest, TheSdksItemEventCarriesAmountSourceIdAndCategoryInThatOrder) {
    StartSdk("{}");
    // The helper takes the two strings first, but the SDK's event puts the numbers first: ("sofa",
    // "home", 4, 3) becomes [4, 3, "sofa", "home"].
    PeloraAnalyticsHelper::TrackItem("sofa", "home", 4, 3);
    const std::vector<nlohmann::json> events = Events();
    // A size of one also means that starting the SDK writes no event of its own.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], nlohmann::json::parse(R"({"event":"item","arguments":[4,3,"sofa","home"]})"));
}

} // namespace
} // namespace quillora::pelora_tools
