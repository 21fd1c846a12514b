// The text units of a run and the codes recorded when their files cannot be
// opened: one place for the numbers the start-up, the driver and the run's
// error state and file operations share.
#pragma once

#include <array>
#include <cstddef>

namespace kob::run_units {

inline constexpr int unite_liste = 4;            // batch list of examples, read
inline constexpr int unite_jamais_ouverte = 98;   // opened by no part of the system
inline constexpr int unite_log = 99;              // log of the run
inline constexpr int unite_err_txt = 11;          // error file
inline constexpr int unite_err_html = 21;
inline constexpr int unite_ndc_txt = 12;          // general note
inline constexpr int unite_ndc_html = 22;
inline constexpr int unite_rap_txt = 101;         // data recall
inline constexpr int unite_rap_html = 102;

// Codes of the openings that fail.
inline constexpr int err_fichier_rap_txt = 1001030;
inline constexpr int err_fichier_err_txt = 1001040;
inline constexpr int err_fichier_ndc_txt = 1001050;
inline constexpr int err_fichier_rap_html = 1001100;
inline constexpr int err_fichier_err_html = 1001110;
inline constexpr int err_fichier_ndc_html = 1001120;

// Partial notes: four kinds (forces, criteria, sections, steel) for each of
// the design cases (1 static, 2 and 3 seismic).
inline constexpr int nombre_cas_max = 3;
inline constexpr int nombre_notes = 4;

// Unit of a partial note: text b + kind and HTML b + 10 + kind, with
// b = 13, 33, 53 for the cases 1, 2, 3 (kind from 0).
constexpr int note_unit(int cas, int kind, bool html) { return 13 + 20 * (cas - 1) + kind + (html ? 10 : 0); }

// Code of a partial note that cannot be opened: from the first code of its
// case and form, 10 apart by kind.
constexpr int note_code(int cas, int kind, bool html) {
    constexpr std::array<std::array<int, 2>, nombre_cas_max> first = {
        {{1001060, 1001130}, {1001170, 1001210}, {1001250, 1001290}}};
    return first[static_cast<std::size_t>(cas - 1)][html ? 1 : 0] + 10 * kind;
}

}  // namespace kob::run_units
