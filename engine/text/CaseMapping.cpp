/*
 * Changes the case of text through ICU's UTF-8 case mapping. Both public calls share Map, which
 * sanitises the input, resolves the language to a locale and retries once with a larger buffer if
 * needed. If ICU fails, the sanitised text comes back with its case unchanged.
 */
#include "engine/text/CaseMapping.h"

#include <unicode/ucasemap.h>
#include <unicode/uloc.h>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

using Mapper = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

std::string Map(std::string_view text, std::string_view language, Mapper mapper) {
    const std::string source = Utf8::Sanitize(text);
    if (source.empty()) {
        return source;
    }
    UErrorCode status = U_ZERO_ERROR;
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    const std::string tag(language);
    uloc_forLanguageTag(tag.c_str(), locale, sizeof(locale), nullptr, &status);
    if (U_FAILURE(status)) {
        locale[0] = '\0';
        // ICU functions do nothing when handed a failed status, so it is cleared before the next
        // call.
        status = U_ZERO_ERROR;
    }
    UCaseMap* caseMap = ucasemap_open(locale, 0, &status);
    if (U_FAILURE(status)) {
        return source;
    }
    std::string out(source.size(), '\0');
    const auto length = static_cast<int32_t>(source.size());
    int32_t needed = mapper(caseMap, out.data(), static_cast<int32_t>(out.size()), source.data(), length, &status);
    // Mapping can lengthen text: Turkish "i" takes one byte and its capital two. ICU then reports
    // the full size needed, so one retry is enough.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        out.resize(static_cast<std::size_t>(needed));
        needed = mapper(caseMap, out.data(), static_cast<int32_t>(out.size()), source.data(), length, &status);
    }
    ucasemap_close(caseMap);
    if (U_FAILURE(status)) {
        return source;
    }
    out.resize(static_cast<std::size_t>(needed));
    return out;
}

} // namespace

std::string CaseMapping::ToUpper(std::string_view text, std::string_view language) {
    return Map(text, language, ucasemap_utf8ToUpper);
}

std::string CaseMapping::ToLower(std::string_view text, std::string_view language) {
    return Map(text, language, ucasemap_utf8ToLower);
}

} // namespace engine
