#include "ui/services/remoteconfig/MergeJsonConverter.h"

#include "engine/core/Errors.h"

namespace quillora::remote_config {

void MergeJsonConverter::WriteJson() const {
    throw engine::NotSupportedError("A remote configuration converter does not write JSON.");
}

} // namespace quillora::remote_config
