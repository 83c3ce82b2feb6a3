#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/buildinfo/Version.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora {

/// The build's own facts: the revision and commit id that the build stamps (see toolkit/CMakeLists.txt), and the
/// four-part version made from the application's version and the revision. Main thread only.
class BuildInfoData {
public:
    /// Resource name of the record.
    static constexpr std::string_view DataAssetName = "BuildInfoData";

    /// Stored under "_revision" and "CommitId".
    static void Describe(engine::TypeBuilder<BuildInfoData>& type);

    int Revision() const { return _revision; }
    /// Stores the revision and forgets the version made from the old one.
    void SetRevision(int revision);
    const std::string& CommitId() const { return _commitId; }
    void SetCommitId(std::string commitId) { _commitId = std::move(commitId); }

    /// major.minor.build.revision of the application's version and `Revision()`; none (after the warning "Failed to
    /// parse the application version.") when the application's version text does not parse.
    const std::optional<quillora::Version>& GetVersion() const;

    /// The version of an application version text and a revision, as first made: none (with the warning) unless the
    /// text gives major, minor and build and the revision is at least 0.
    static std::optional<quillora::Version> CombineStrict(std::string_view applicationVersion, int revision);
    /// The version as made again on a read: parts that are missing or below 0 become 0; none (with the warning) only
    /// when the text does not parse.
    static std::optional<quillora::Version> CombineLenient(std::string_view applicationVersion, int revision);

private:
    int _revision = 0;
    std::string _commitId;
    mutable std::optional<quillora::Version> _version;
    mutable bool _madeOnce = false;
};

} // namespace quillora
