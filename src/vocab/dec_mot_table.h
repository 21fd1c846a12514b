// The rows of the keyword table: a code and its words, the keyword first
// (the code's label) and then its synonyms.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kob {

// A keyword and up to nine synonyms per code.
inline constexpr std::size_t max_words_per_keyword = 10;

struct keyword_row {
    int code = 0;
    std::array<std::string_view, max_words_per_keyword> words{};
    std::size_t count = 0;

    std::span<const std::string_view> given() const { return {words.data(), std::min(count, words.size())}; }
};

// The 186 rows, in the order in which they are registered.
std::span<const keyword_row> keyword_rows();

}  // namespace kob
