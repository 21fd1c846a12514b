// The keyword table: every enumeration word of the data, keyword or synonym,
// with its integer code, looked up through a hashed dictionary that ignores
// the case of the ASCII letters and leading and trailing blanks.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "dec_mot_table.h"

namespace kob {

// Capacity of the code and label tables (GLB_TAB_CODES, GLB_TAB_LIBELLES).
inline constexpr int max_keyword_codes = 2000;

// Registration errors.
inline constexpr int err_blank_keyword = 1002010;
inline constexpr int err_long_keyword = 1002020;
inline constexpr int err_keyword_twice = 1002030;
inline constexpr int err_label_table_full = 1002040;
inline constexpr int err_code_twice = 1002050;

// Builds the table from scratch (a previous one is discarded) and registers
// every row, going on after an error. IERR: 0, or the run's error code after
// a registration error.
void DEC_MOT_INITIALISER(int& ierr);
// The code that the text names: ASCII a-z upper-cased, leading blanks
// removed, first 35 characters, trailing blanks ignored; 0 when none.
void DEC_MOT_CHERCHER(std::string_view texte, int& code);
// The label of a registered code (its first word, at most 35 characters,
// without trailing blanks); blank when the code is not registered.
std::string DEC_MOT_LIBELLE(int code);
// Registers one row: each word, then the code with the first word as its
// label. Errors go to the run's error state and the table status; a row
// without any word counts as a blank word.
void ADD(const keyword_row& row);
template <std::convertible_to<std::string_view>... Synonyms>
void ADD(int code, std::string_view mot_1, const Synonyms&... synonymes) {
    static_assert(sizeof...(Synonyms) < max_words_per_keyword, "a keyword has at most nine synonyms");
    ADD(keyword_row{.code = code, .words = {mot_1, std::string_view(synonymes)...}, .count = 1 + sizeof...(Synonyms)});
}

// Back to the load state: no table, lookups give 0 (tests).
void DEC_MOT_RESET_ETAT();
// A number that changes whenever a word's code may have changed (the table
// built, a row added, a reset): readers that keep codes found earlier compare it.
unsigned DEC_MOT_VERSION();

}  // namespace kob
