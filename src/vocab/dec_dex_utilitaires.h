// Values not given: clear variables to the marker of their type, set a
// variable once, apply a default to what is still not given.
//
// Markers: VALEUR_VIDE for a real, 0 for an integer or keyword code, a blank
// text, true for a logical. A reader clears its outputs, sets what the data
// gives (set-once), then applies its defaults. A set-once on a target that is
// no longer the marker records 1004110 in the run's error state and leaves
// the target unchanged; the reader goes on and sees the error in that state.
#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <string>

#include "dec_dec_decodeur.h"
#include "valeur_vide.h"

namespace kob {

// A value given twice.
inline constexpr int err_value_given_twice = 1004110;
// A real that no 32-bit integer holds, offered to an integer target.
inline constexpr int err_bad_number = 1004030;
// A clear takes one variable and up to this many more.
inline constexpr std::size_t max_extra_cleared = 8;

template <std::same_as<double>... More>
void GEN_VIDER_D(double& variable, More&... more) {
    static_assert(sizeof...(More) <= max_extra_cleared);
    variable = VALEUR_VIDE;
    ((more = VALEUR_VIDE), ...);
}

template <std::same_as<int>... More>
void GEN_VIDER_I(int& variable, More&... more) {
    static_assert(sizeof...(More) <= max_extra_cleared);
    variable = 0;
    ((more = 0), ...);
}

template <std::same_as<bool>... More>
void GEN_VIDER_L(bool& variable, More&... more) {
    static_assert(sizeof...(More) <= max_extra_cleared);
    variable = true;
    ((more = true), ...);
}

// Each text becomes blanks over its whole length.
template <std::same_as<std::string>... More>
void GEN_VIDER_C(std::string& texte, More&... more) {
    static_assert(sizeof...(More) <= max_extra_cleared);
    texte.assign(texte.size(), ' ');
    ((more.assign(more.size(), ' ')), ...);
}

template <std::convertible_to<std::span<double>>... More>
void GEN_VIDER_TAB_D(std::span<double> tableau, More&&... more) {
    static_assert(sizeof...(More) <= max_extra_cleared);
    for (std::span<double> t : {tableau, std::span<double>(more)...}) {
        for (double& x : t) x = VALEUR_VIDE;
    }
}

template <std::convertible_to<std::span<int>>... More>
void GEN_VIDER_TAB_I(std::span<int> tableau, More&&... more) {
    static_assert(sizeof...(More) <= max_extra_cleared);
    for (std::span<int> t : {tableau, std::span<int>(more)...}) {
        for (int& x : t) x = 0;
    }
}

// Set once: the target takes the value only while it holds its marker.
void GEN_ALLOC_M_M(int valeur, int& cible);
void GEN_ALLOC_D_D(double valeur, double& cible);
void GEN_ALLOC_L_L(bool valeur, bool& cible);
// Stores the value truncated towards zero. A value that no 32-bit integer
// holds (NaN included) records 1004030 and leaves the target unchanged.
void GEN_ALLOC_D_I(double valeur, int& cible);
// Records 1004110 when any element is given, then fills every element still
// not given with the value (taken before any element changes).
void GEN_ALLOC_D_TAB_D(double valeur, std::span<double> cible);

// Default: the target takes the value only while it holds its marker; never
// an error.
void GEN_DEFAUT_M_M(int valeur, int& cible);
void GEN_DEFAUT_D_D(double valeur, double& cible);
void GEN_DEFAUT_L_L(bool valeur, bool& cible);
void GEN_DEFAUT_D_TAB_D(double valeur, std::span<double> cible);

// Checks of the block readers over the keyword file's cursor.

// Takes the next term as a quoted string into TEXTE (empty when it is none:
// 1004100). A TEXTE already given records 1004110.
void DEC_DEX_SORTIR_CHAINE(std::string& texte);
// When the run has an error that no line has reported yet, writes it with
// the current file line; IERR receives the run's error code.
void DEC_DEX_RETOUR_ERREUR(int* ierr = nullptr);
// Records a syntax error (1004100).
void DEC_DEX_SYNTAXE();
// Records 1004100 when the current line holds a further term.
void DEC_DEX_VERIFIER_FIN_LIGNE();
// Whether the loaded block is named by the code (its header becomes the
// current line). Not so, with a status asked for: 1004120 is recorded and
// written without a line number.
void DEC_DEX_VERIFIER_BLOC(int code, bool& trouve, int* ierr = nullptr);
// Loads the first block of the name and checks its header: nothing after the
// name, or a quoted title when TITRE is asked for (1004100 otherwise). OK when
// the block is there and the run has no error.
void DEC_DEX_BLOC_NOM(int code, bool& ok, bool* present = nullptr, std::string* titre = nullptr);
// Makes current the block of the name whose header number (the value of its
// name, truncated) is NUMERO; none: CODE_ERREUR is recorded. Ends with
// DEC_DEX_RETOUR_ERREUR.
void DEC_DEX_BLOC_NUMERO(int code, int numero, int code_erreur, int* ierr = nullptr);

}  // namespace kob
