#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "ui/services/remoteconfig/MergeJsonConverter.h"
#include "ui/services/remoteconfig/RemoteConfigContractResolver.h"

namespace quillora::remote_config {

/// The contract of one member under a merge strategy: whether the remote value fills the existing value in place
/// (an object's keys overwrite, an array's items are appended) or a new value is built from it, and the converter
/// that merges it, if any.
struct MemberContract {
    bool reuseExisting = false;
    std::shared_ptr<const MergeJsonConverter> converter;
};

/// Turns merge strategies into member contracts: by default objects are joined and everything else is replaced;
/// a mark on a member chooses otherwise. The overlay itself fills members by the default rule (see
/// `RemoteConfigUtils`); these are the means of configuring a member differently.
class RemoteConfigRuntimeContractResolver : public RemoteConfigContractResolver {
public:
    /// `Join` for objects, `Replace` otherwise.
    static MergeStrategy DefaultStrategy(MemberKind kind);
    /// `Replace` builds anew, `Append` reuses, `Join` reuses through a `JoinMergeJsonConverter`; any other strategy
    /// throws `engine::NotSupportedError` with the strategy's name.
    static MemberContract ApplyStrategy(MergeStrategy strategy);
    /// A custom mark reuses through a `CustomMergeJsonConverter` of a new strategy; otherwise as its strategy.
    static MemberContract ApplyStrategy(const RemoteConfigMergeStrategyAttribute& attribute);
    /// The contract of `field` of `object` of `type`: by its mark when it has one, else by its default strategy.
    static MemberContract ContractOf(const engine::TypeDescription& type, const void* object,
                                     const engine::FieldDescription& field);
    /// The value a member takes under `contract`, from its current JSON form and the remote one.
    static nlohmann::json Merge(const MemberContract& contract, const nlohmann::json& existing,
                                const nlohmann::json& remote, std::string_view path);
};

} // namespace quillora::remote_config
