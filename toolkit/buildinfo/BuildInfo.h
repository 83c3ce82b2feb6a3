#pragma once

#include <memory>
#include <optional>
#include <string>

#include "toolkit/buildinfo/BuildInfoData.h"

namespace quillora {

/// The version text that the settings screen and the developer console show. The record is the resource
/// "BuildInfoData": an asset of that name when the content has one, else the record that the build stamped into the
/// program, else an empty one. Main thread only.
class BuildInfo {
public:
    BuildInfo() = delete;

    /// Changes the record for build tooling; every setter returns the editor so that calls chain.
    class Editor {
    public:
        explicit Editor(BuildInfoData& data) : _data(data) {}
        Editor& SetRevision(int revision) {
            _data.SetRevision(revision);
            return *this;
        }
        Editor& SetCommitId(std::string commitId) {
            _data.SetCommitId(std::move(commitId));
            return *this;
        }
        /// Nothing at run time: the record lives in the program.
        void Save() {}

    private:
        BuildInfoData& _data;
    };

    static std::optional<Version> GetVersion();
    /// "v" directly followed by the version ("v0.1.0.52"); "v" alone without a version.
    static std::string FormatedVersion();
    static std::string CommitId();
    static Editor Edit();

    /// The record, loaded once.
    static BuildInfoData& Data();
};

} // namespace quillora
