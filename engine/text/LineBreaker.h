#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// A place where a line may end: before byte `offset`.
struct BreakOpportunity {
    std::size_t offset = 0;
};

/// Finds where a line of text may wrap, by the Unicode line-breaking rules (between words, between ideographs, never
/// before closing punctuation). Main thread only; one instance is reused for every query.
class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    /// Replaces `out` with the soft break opportunities strictly inside `text[begin, end)` (well-formed UTF-8
    /// holding no line feeds), ascending.
    void Find(std::string_view text, std::size_t begin, std::size_t end, std::vector<BreakOpportunity>& out);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace engine
