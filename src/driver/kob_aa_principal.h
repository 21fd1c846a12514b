// The principal driver: one data file from its name to its documents.
#pragma once

#include <optional>
#include <string_view>

namespace kob {

// Runs the data file REPERTOIRE + NOM_BASE + ".kob". TYPE_EXEC 0 asks for the
// recall of the data only; absent means 1. Returns whether the run ended with
// an error; the error state is clear again on return.
bool KOB_AA_EXECUTER(std::string_view repertoire, std::string_view nom_base,
                     std::optional<int> type_exec = std::nullopt);

}  // namespace kob
