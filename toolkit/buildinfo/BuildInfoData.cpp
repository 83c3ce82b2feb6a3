/*
 * Stores the revision and commit id and combines the revision with the application's version on
 * demand. GetVersion() caches the result, and SetRevision() clears that cache so that the next
 * read combines again. Strict combining is tried once per object; lenient combining handles
 * whatever is still missing after that.
 */
#include "toolkit/buildinfo/BuildInfoData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/platform/Application.h"

namespace quillora {
namespace {

constexpr const char* ParseFailure = "Failed to parse the application version.";

} // namespace

void BuildInfoData::Describe(engine::TypeBuilder<BuildInfoData>& type) {
    type.Field("_revision", &BuildInfoData::_revision);
    type.Field("CommitId", &BuildInfoData::_commitId);
}

void BuildInfoData::SetRevision(int revision) {
    _revision = revision;
    _version.reset();
}

const std::optional<Version>& BuildInfoData::GetVersion() const {
    if (!_version && !_madeOnce) {
        _madeOnce = true;
        _version = CombineStrict(engine::Application::Version(), _revision);
    }
    // This also runs in the same call when the strict attempt fails: "1.2" with revision 7 logs a
    // warning, then becomes 1.2.0.7. Text that does not parse leaves the cache empty, so each read
    // tries and warns again.
    if (!_version) {
        _version = CombineLenient(engine::Application::Version(), _revision);
    }
    return _version;
}

std::optional<Version> BuildInfoData::CombineStrict(std::string_view applicationVersion, int revision) {
    const std::optional<Version> parsed = Version::Parse(applicationVersion);
    if (!parsed || parsed->Build < 0 || revision < 0) {
        engine::Log::Warning("{}", ParseFailure);
        return std::nullopt;
    }
    return Version{parsed->Major, parsed->Minor, parsed->Build, revision};
}

std::optional<Version> BuildInfoData::CombineLenient(std::string_view applicationVersion, int revision) {
    const std::optional<Version> parsed = Version::Parse(applicationVersion);
    if (!parsed) {
        engine::Log::Warning("{}", ParseFailure);
        return std::nullopt;
    }
    return Version{std::max(parsed->Major, 0), std::max(parsed->Minor, 0), std::max(parsed->Build, 0),
                   std::max(revision, 0)};
}

} // namespace quillora
