#include "dec_mot_mots_cles.h"

#include <array>
#include <span>
#include <string>

#include "dec_mot_table.h"
#include "dic_alpha.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "text.h"

namespace kob {
namespace {

struct keyword_table {
    DICO dictionary;
    std::array<int, max_keyword_codes> GLB_TAB_CODES{};
    std::array<std::string, max_keyword_codes> GLB_TAB_LIBELLES{};
    int count = 0;
    int status = 0;
};

keyword_table table;
unsigned version = 0;

// Records CODE in the run's error state with its own line: the translated
// text, then one blank and the detail when there is one.
void report(int code, std::string_view french, std::string_view detail = {}) {
    std::string text = T_(french);
    if (!detail.empty()) text += ' ' + std::string(detail);
    KOB_00_ERR_ACTU_EDIT(code, &table.status, text);
}

void LOC_AJOUTER(std::string_view mot, int code) {
    bool present = false;
    int status = 0;
    DIC_AJOUTER_MOT(table.dictionary, mot, code, present, &status);
    if (status == blank_word_status) {
        report(err_blank_keyword, "DEC_MOT_MOTS_CLES : MOT VIDE");
    } else if (status == long_word_status) {
        report(err_long_keyword, "DEC_MOT_MOTS_CLES : MOT TROP LONG :", rtrim(mot));
    } else if (present) {
        report(err_keyword_twice, "DEC_MOT_MOTS_CLES : MOT AJOUTE 2 FOIS :", rtrim(mot));
    }
}

// Only the ASCII letters change: accented letters stay as they are.
void LOC_MAJUSCULES(std::string& texte) {
    for (char& ch : texte) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - ('a' - 'A'));
    }
}

}  // namespace

void DEC_MOT_INITIALISER(int& ierr) {
    ++version;
    DICO_CREER_DICO(table.dictionary);
    table.status = 0;
    table.count = 0;
    table.GLB_TAB_CODES.fill(0);
    table.GLB_TAB_LIBELLES.fill(std::string());
    for (const keyword_row& row : keyword_rows()) ADD(row);
    ierr = table.status;
}

void DEC_MOT_CHERCHER(std::string_view texte, int& code) {
    std::string copie(texte);
    LOC_MAJUSCULES(copie);
    bool trouve = false;
    DIC_CHERCHER_MOT(table.dictionary, copie, trouve, code);
}

std::string DEC_MOT_LIBELLE(int code) {
    for (int i = 0; i < table.count; ++i) {
        if (table.GLB_TAB_CODES[static_cast<std::size_t>(i)] == code) {
            return table.GLB_TAB_LIBELLES[static_cast<std::size_t>(i)];
        }
    }
    return {};
}

void ADD(const keyword_row& row) {
    ++version;
    const std::span<const std::string_view> mots = row.given();
    if (mots.empty()) {
        report(err_blank_keyword, "DEC_MOT_MOTS_CLES : MOT VIDE");
        return;
    }
    for (const std::string_view mot : mots) LOC_AJOUTER(mot, row.code);
    if (table.count >= max_keyword_codes) {
        report(err_label_table_full, "DEC_MOT_MOTS_CLES : TABLE DES LIBELLES SATUREE");
        return;
    }
    for (int i = 0; i < table.count; ++i) {
        if (table.GLB_TAB_CODES[static_cast<std::size_t>(i)] == row.code) {
            report(err_code_twice, "DEC_MOT_MOTS_CLES : CODE DICTIONNAIRE EN DOUBLE :", std::to_string(row.code));
            return;
        }
    }
    const auto slot = static_cast<std::size_t>(table.count++);
    table.GLB_TAB_CODES[slot] = row.code;
    // The label is the first word as written (not left-adjusted).
    table.GLB_TAB_LIBELLES[slot] = std::string(rtrim(cut(mots.front(), word_width)));
}

void DEC_MOT_RESET_ETAT() {
    ++version;
    DICO_SUPPRIMER_DICO(table.dictionary);
    table.status = 0;
    table.count = 0;
    table.GLB_TAB_CODES.fill(0);
    table.GLB_TAB_LIBELLES.fill(std::string());
}

unsigned DEC_MOT_VERSION() { return version; }

}  // namespace kob
