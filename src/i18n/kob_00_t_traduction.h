// Translation entry and language code of the run.
//
// Every message, label and heading passes through T_ on its way out; T_ gives
// it in the language of the run: French unchanged, English from the
// French-to-English table, and a fixed marker for Spanish, Italian and German.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kob {

// The language codes (CODE_LANGUE).
namespace code_langue {
inline constexpr int french = 29000;
inline constexpr int english = 29001;
inline constexpr int spanish = 29002;
inline constexpr int italian = 29003;
inline constexpr int german = 29004;
}  // namespace code_langue

// Width of a translated text (TEXTE_TRADUIT).
inline constexpr std::size_t texte_traduit_width = 400;

// GLB_CODE_LANGUE: 0 at load, set once by the start-up.
int glb_code_langue();
void set_glb_code_langue(int code);
// Back to the load value 0 (tests).
void reset_glb_code_langue();

// The text in the run's language, cut at 400 characters, without trailing
// blanks (leading blanks kept). A language code outside 29000..29004 writes
// "LANGUAGE ERROR" to the log and the console and stops the program.
std::string T_(std::string_view text);

// The language functions that T_ dispatches to (same result form).
std::string LOC_TRA_EN(std::string_view text);
std::string LOC_TRA_ES(std::string_view text);
std::string LOC_TRA_IT(std::string_view text);
std::string LOC_TRA_DE(std::string_view text);

// While a log is attached, an English run appends to it every non-blank text
// that has no key in the table (tests: every fixed text a document writes must
// be a key). Null detaches it.
void attach_untranslated_log(std::vector<std::string>* log);

// The English of a French key, exact equality without trailing blanks (case,
// accents, leading and inner blanks count); the first key wins. Null when the
// table does not hold the key.
const std::string_view* english_of(std::string_view french);

}  // namespace kob
