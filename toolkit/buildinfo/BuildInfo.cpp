/*
 * Supplies the version text and commit id from one build record. The getters and Edit() go through
 * Data(), which fills a static pointer on the first call and returns the same object afterwards,
 * so changes made through the editor show up in later reads.
 */
#include "toolkit/buildinfo/BuildInfo.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/types/Json.h"

namespace quillora {

// Written by the build into the generated source of the toolkit (see buildinfo/WriteBuildInfo.cmake).
extern const char* const BuildInfoResourceText;

namespace {

std::shared_ptr<BuildInfoData> StampedRecord() {
    auto record = std::make_shared<BuildInfoData>();
    try {
        engine::Json::Read(nlohmann::json::parse(BuildInfoResourceText), *record);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        // Reading may have filled some fields before it threw, so a new empty record is returned
        // instead of the partly filled one.
        return std::make_shared<BuildInfoData>();
    }
    return record;
}

} // namespace

BuildInfoData& BuildInfo::Data() {
    static std::shared_ptr<BuildInfoData> data;
    if (data == nullptr) {
        data = engine::Resources::Load<BuildInfoData>(BuildInfoData::DataAssetName);
    }
    if (data == nullptr) {
        data = StampedRecord();
    }
    return *data;
}

std::optional<Version> BuildInfo::GetVersion() {
    return Data().GetVersion();
}

std::string BuildInfo::FormatedVersion() {
    const std::optional<Version> version = GetVersion();
    return "v" + (version ? version->ToString() : std::string());
}

std::string BuildInfo::CommitId() {
    return Data().CommitId();
}

BuildInfo::Editor BuildInfo::Edit() {
    return Editor(Data());
}

} // namespace quillora
