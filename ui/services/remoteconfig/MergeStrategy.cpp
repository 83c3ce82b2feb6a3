#include "ui/services/remoteconfig/MergeStrategy.h"

namespace quillora::remote_config {

std::string_view MergeStrategyName(MergeStrategy strategy) {
    switch (strategy) {
    case MergeStrategy::Join:
        return "Join";
    case MergeStrategy::Replace:
        return "Replace";
    case MergeStrategy::Append:
        return "Append";
    case MergeStrategy::None:
        break;
    }
    return "None";
}

} // namespace quillora::remote_config
