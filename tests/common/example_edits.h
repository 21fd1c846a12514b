// Text edits of a shipped example's data file, for tests that run the
// program on a variant of it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kob::test_support {

// One edit of a data file: the first element TAG after the first element
// PARENT (from the start when PARENT is empty) gets VALUE, or, with an empty
// TAG, the text FROM becomes VALUE.
struct edit {
    std::string parent;
    std::string tag;
    std::string value;
    std::string from{};
};

inline std::string edited(std::string text, const std::vector<edit>& edits) {
    for (const edit& e : edits) {
        if (e.tag.empty()) {
            const std::size_t at = text.find(e.from);
            EXPECT_NE(at, std::string::npos) << e.from;
            if (at != std::string::npos) text.replace(at, e.from.size(), e.value);
            continue;
        }
        const std::size_t start = e.parent.empty() ? 0 : text.find("<" + e.parent + ">");
        const std::size_t open = text.find("<" + e.tag + ">", start);
        const std::size_t close = text.find("</" + e.tag + ">", open);
        EXPECT_TRUE(start != std::string::npos && open != std::string::npos && close != std::string::npos) << e.tag;
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::size_t from = open + e.tag.size() + 2;
        text.replace(from, close - from, e.value);
    }
    return text;
}

}  // namespace kob::test_support
