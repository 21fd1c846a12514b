// The kernel's error state and its error line.
//
// The state is the first error code recorded since the last reset (first error
// wins), the units that receive the error line and the echo to the log and the
// console. Every part of the kernel records its failures here and tests the
// state after each step.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kob_err_crit.h"

namespace kob {

// Width of a catalogue message. The error line (GLB_LIGNE_ERREUR) has none:
// it keeps every figure and value and wraps where it is shown.
inline constexpr std::size_t largeur_message_erreur = 180;

// Stores the twelve units (error file text, general note text, four partial
// notes text, then the same six in HTML) and the echo switch, and clears the
// recorded code. Only units 1, 2, 7 and 8 receive the error line.
void KOB_00_ERR_INITIALISER(int unite_err_txt, int unite_ndc_txt, int unite_efforts_txt, int unite_criteres_txt,
                            int unite_sections_txt, int unite_aciers_txt, int unite_err_html, int unite_ndc_html,
                            int unite_efforts_html, int unite_criteres_html, int unite_sections_html,
                            int unite_aciers_html, bool echo_log);

// IERR receives the recorded code (0 when none).
void KOB_00_ERR_VALEUR(int* ierr);
// Records CODE when no error is recorded and CODE > 0; IERR then receives the
// recorded code. CODE is read before IERR is written (they may alias).
void KOB_00_ERR_ACTUALISER(int code, int* ierr = nullptr);
// Records CODE like KOB_00_ERR_ACTUALISER, its lines already written: the
// refusals of the data told together, after which the state was cleared.
void KOB_00_ERR_ACTUALISER_DIT(int code, int* ierr = nullptr);
// True when an error is recorded.
bool KOB_00_ERR_EXISTE();
// True when an error is recorded and a line was written since it was
// recorded: a reader that reports the recorded error does it once.
bool KOB_00_ERR_LIGNE_ECRITE();
// Clears the recorded code and the error families of the wall and section
// libraries; units and echo stay.
void KOB_00_ERR_RAZ_ERREUR();

// A stop of the calculation that is one figure past its bound, given its
// figures (chiffres_arret): the first ones given are kept until the error
// is cleared.
void KOB_00_ERR_CHIFFRER(const chiffres_arret& chiffres);
// The figures kept with CODE, here or by the criteria family; none when the
// stop kept none, or they are another code's.
std::optional<chiffres_arret> KOB_00_ERR_CHIFFRES(int code);

// Records CODE like KOB_00_ERR_ACTUALISER and, when no error was recorded
// before, writes the error line. TEXTE_1 replaces the catalogue message;
// TEXTE_2 is appended after it.
void KOB_00_ERR_ACTU_EDIT(int code, int* ierr, std::optional<std::string_view> texte_1 = std::nullopt,
                          std::optional<std::string_view> texte_2 = std::nullopt);

struct KOB_00_ERR_EDIT_OPTIONS {
    int* ierr = nullptr;                          // receives the recorded code
    std::optional<int> num_ligne{};                 // line of an input text
    std::optional<std::string_view> texte_1{};      // replaces the message
    std::optional<std::string_view> texte_2{};      // appended to the message
};
// Writes one error line for CODE and records nothing.
void KOB_00_ERR_EDIT_SEULEMENT(int code, const KOB_00_ERR_EDIT_OPTIONS& options = {});

// "<absolute path> (<the system's reason>)", as a line naming a file or folder
// the system refused ends; "?" for a reason of 0 (none given).
std::string path_and_reason(const std::string& path, int reason);

// Code of a file that could not be written whole.
inline constexpr int err_fichier_non_ecrit = 1001400;
// Each file the text units found not written whole (and deleted) since the
// last call: one error line with its absolute path and the system's reason,
// the first recorded as the run's error when none is yet, the others told
// beside it. IERR then receives the recorded code. True when there was one.
bool report_file_not_written(int* ierr = nullptr);

// The message of a code (at most 180 characters, never blank): the kernel's
// catalogue, translated; else the wall library's, the XML loader's and the
// section library's catalogues, in French.
std::string KOB_00_ERR_CH_MESSAGE(int code);

// An error line without its head ("ERREUR : ", translated): the text of a
// line kept by KOB_00_ERR_RETENIR, to be written again under another code
// or quoted in another line. A line without that head is returned as it is.
std::string error_line_without_head(std::string_view line);

// The last error line written, without trailing blanks (tests).
const std::string& KOB_00_ERR_LIGNE();
// While LIGNES is not null, each error line goes into it and to no unit,
// log or console: a calculation run to test a wall keeps its stop to itself.
// Returns the vector set before, to be put back.
std::vector<std::string>* KOB_00_ERR_RETENIR(std::vector<std::string>* lignes);
// Back to the load state: no code, every unit 0, echo on (tests, driver).
void KOB_00_ERR_RESET_ETAT();

}  // namespace kob
