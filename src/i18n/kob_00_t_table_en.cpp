// The French-to-English table of the documents and messages.
#include <cstddef>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "kob_00_t_traduction.h"
#include "text.h"

namespace kob {
namespace {

using namespace kob::literals;

// Number of rows of the French-to-English table.
constexpr std::size_t table_en_rows = 1537;

// (French key, English text), in the table's fixed order.
constexpr std::pair<std::string_view, std::string_view> table_en[] = {
#include "kob_00_t_table_en.inc"
};
static_assert(std::size(table_en) == table_en_rows);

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
