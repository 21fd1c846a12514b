// The French-to-English table of the documents and messages.
#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "kob_00_t_traduction.h"
#include "text.h"

namespace kob {
namespace {

using namespace kob::literals;

// (French key, English text), in the table's fixed order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 0> table_en{};

}  // namespace

const std::string_view* english_of(std::string_view french) {
    static const auto index = [] {
        std::unordered_map<std::string_view, const std::string_view*> map;
        for (const auto& [key, english] : table_en) {
            if (!rtrim(key).empty()) map.emplace(rtrim(key), &english);  // first key wins
        }
        return map;
    }();
    const auto it = index.find(rtrim(french));
    return it == index.end() ? nullptr : it->second;
}

}  // namespace kob
