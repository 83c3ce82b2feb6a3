#pragma once

#include <string>

#include "ui/services/localization/Culture.h"

namespace quillora::localization {

/// A provider's answer for a key: the text and the culture it is really in, which differs from the one asked for
/// when the provider fell back.
struct LocalizedStringResult {
    std::string Value;
    localization::Culture Culture;
};

} // namespace quillora::localization
