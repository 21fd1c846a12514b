// The principal driver: one data file from its name to its documents.
#pragma once

#include <optional>
#include <string_view>

namespace kob {

// How a run ended.
enum class run_outcome { ended_without_error, ended_with_error };

// Runs the data file REPERTOIRE + NOM_BASE + ".kob". TYPE_EXEC 0 asks for the
// recall of the data only; absent means 1. The error state is clear again on
// return.
run_outcome KOB_AA_EXECUTER(std::string_view repertoire, std::string_view nom_base,
                            std::optional<int> type_exec = std::nullopt);

}  // namespace kob
