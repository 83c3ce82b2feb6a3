/*
 * Lists the byte offsets where a line may wrap, through ICU's line iterator or, when that cannot
 * be created, by a plain search for the ends of runs of spaces. The iterator and its UTF-8 handle
 * are kept between calls and pointed at each new range.
 */
#include "engine/text/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include "engine/core/Log.h"

namespace engine {

struct LineBreaker::State {
    std::unique_ptr<icu::BreakIterator> iterator;
    UText* text = nullptr;

    ~State() {
        if (text != nullptr) {
            utext_close(text);
        }
    }
};

LineBreaker::LineBreaker() : _state(std::make_unique<State>()) {
    UErrorCode status = U_ZERO_ERROR;
    _state->iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        _state->iterator.reset();
        Log::Warning("Line breaking rules are unavailable ({}); lines wrap at spaces only.", u_errorName(status));
    }
}

LineBreaker::~LineBreaker() = default;

void LineBreaker::Find(std::string_view text, std::size_t begin, std::size_t end, std::vector<BreakOpportunity>& out) {
    out.clear();
    const std::string_view range = text.substr(begin, end - begin);
    if (_state->iterator == nullptr) {
        for (std::size_t i = 1; i < range.size(); ++i) {
            // Only the end of a run of spaces counts: "ab  cd" gives offset 4 and not 3.
            if (range[i - 1] == ' ' && range[i] != ' ') {
                out.push_back(BreakOpportunity{begin + i});
            }
        }
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    // Passing the old handle lets ICU reuse it. It refers to the caller's bytes without copying
    // them, so they must stay in place during the loop below.
    _state->text = utext_openUTF8(_state->text, range.data(), static_cast<int64_t>(range.size()), &status);
    if (U_FAILURE(status)) {
        return;
    }
    _state->iterator->setText(_state->text, status);
    if (U_FAILURE(status)) {
        return;
    }
    for (int32_t at = _state->iterator->next(); at != icu::BreakIterator::DONE; at = _state->iterator->next()) {
        // ICU also reports the end of the range as a boundary, which is dropped here.
        if (static_cast<std::size_t>(at) < range.size()) {
            out.push_back(BreakOpportunity{begin + static_cast<std::size_t>(at)});
        }
    }
}

} // namespace engine
