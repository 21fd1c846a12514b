#include "utl_02_ecriture_resu.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "console.h"
#include "format_codes.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_interne.h"
#include "utl_03_convertion_resu.h"

namespace kob {
namespace {

OPTIONS_ECRITURE settings;
UTL_02_ETAT_PUCE bullets;
UTL_01_TYPE_SOMMAIRE sommaire_document;
// The renderer's count of non-finite numbers already accounted for, and the
// table that received the document's first one.
unsigned long non_finis_vus = 0;
std::optional<std::string> table_non_finie;

void oublier_non_finis() {
    non_finis_vus = non_finite_rendered();
    table_non_finie.reset();
}

std::string joined(std::string_view a, std::string_view b) {
    std::string out(a);
    out += b;
    return out;
}

// Checks the range against the text and completes it in place: a count of 0 or
// less, or one running past the text, stops at its last non-blank character.
bool LOC_EST_SUBSTRING_VALIDE(std::string_view texte, UTL_02_PLAGE& plage) {
    const int length = static_cast<int>(rtrim(texte).size());
    const bool valid = !(plage[0] <= 0 || plage[0] > length);
    if (plage[1] <= 0) plage[1] = length - plage[0] + 1;
    if (plage[0] + plage[1] - 1 > length) plage[1] = length - plage[0] + 1;
    return valid;
}

}  // namespace

OPTIONS_ECRITURE& LOC_SETTINGS() { return settings; }
UTL_02_ETAT_PUCE& LOC_BULLETS() { return bullets; }
UTL_01_TYPE_SOMMAIRE& LOC_SOMMAIRE() { return sommaire_document; }
const OPTIONS_ECRITURE& UTL_02_OPTIONS() { return settings; }
const UTL_02_ETAT_PUCE& UTL_02_PUCE() { return bullets; }
const UTL_01_TYPE_SOMMAIRE& UTL_02_SOMMAIRE_DOCUMENT() { return sommaire_document; }

void LOC_NOTER_NON_FINI(std::string_view titre) {
    if (non_finite_rendered() == non_finis_vus) return;
    non_finis_vus = non_finite_rendered();
    if (!table_non_finie) table_non_finie = std::string(ltrim(rtrim(titre)));
}

std::optional<std::string> UTL_02_NOMBRE_NON_FINI() {
    if (table_non_finie) return table_non_finie;
    if (non_finite_rendered() != non_finis_vus) return std::string();
    return std::nullopt;
}

int LOC_UNITE_TXT(std::optional<int> unite) { return unite.value_or(settings.UNITE_TXT); }
int LOC_UNITE_HTML(std::optional<int> unite) { return unite.value_or(settings.UNITE_HTML); }

lien_html LOC_LIEN_HTML(const std::optional<std::string>& id, const std::optional<std::string>& ancre) {
    lien_html l;
    if (id) {
        l.kind = ANCRE_CIBLE;
        l.label = std::string(rtrim(*id));
    }
    if (ancre) {
        l.kind = ANCRE_LIEN;
        l.label = std::string(rtrim(*ancre));
    }
    return l;
}

std::string LOC_ECHAPPER(std::string_view texte, std::size_t longueur) {
    std::string work(cut(texte, longueur));
    UTL_03_CARACTERE_INTERDIT_HTML(work);
    return work;
}

void LOC_ERREUR_PROGRAMMATION(std::string_view message) {
    console::write_line(" " + std::string(message));
    console::stop_program(1);
}

void UTL_02_RESET() {
    settings = OPTIONS_ECRITURE{};
    bullets = UTL_02_ETAT_PUCE{};
    sommaire_document = UTL_01_TYPE_SOMMAIRE{};
    LOC_RESET_TITRES();
    UTL_02_FIXER_ADRESSE_SITE_WEB("");
    oublier_non_finis();
}

void UTL_02_INITIALISER(const UTL_02_INITIALISER_OPTIONS& o) {
    settings = OPTIONS_ECRITURE{};
    bullets = UTL_02_ETAT_PUCE{};
    oublier_non_finis();
    if (o.unite_txt) settings.UNITE_TXT = *o.unite_txt;
    if (o.unite_html) settings.UNITE_HTML = *o.unite_html;
    if (o.ecriture_txt) settings.ECRITURE_TXT = *o.ecriture_txt;
    if (o.ecriture_html) settings.ECRITURE_HTML = *o.ecriture_html;
    if (o.espace_colonnes) settings.ESPACE_COLONNES = *o.espace_colonnes;
    if (o.type_logiciel) settings.TYPE_LOGICIEL = *o.type_logiciel;
    if (o.largeur_page) settings.LARGEUR_PAGE = *o.largeur_page;
    // Each of these switches, when on, makes the titles recorded.
    if (o.sommaire_statique) {
        settings.SOMMAIRE_STATIQUE = *o.sommaire_statique;
        settings.SOMMAIRE_ACTIF = settings.SOMMAIRE_ACTIF || *o.sommaire_statique;
    }
    if (o.sommaire_dynamique) {
        settings.SOMMAIRE_DYNAMIQUE = *o.sommaire_dynamique;
        settings.SOMMAIRE_ACTIF = settings.SOMMAIRE_ACTIF || *o.sommaire_dynamique;
    }
    if (o.numerotation_titres) {
        settings.NUMEROTATION_TITRES = *o.numerotation_titres;
        settings.SOMMAIRE_ACTIF = settings.SOMMAIRE_ACTIF || *o.numerotation_titres;
    }
    // A document without contents leaves the previous record as it was.
    if (settings.SOMMAIRE_ACTIF) UTL_01_INI_SOMMAIRE(sommaire_document);
    settings.SOMMAIRE_PROFONDEUR =
        o.sommaire_profondeur ? std::min(*o.sommaire_profondeur, PROFONDEUR_MAX_SOMMAIRE) : PROFONDEUR_MAX_SOMMAIRE;
    if (o.langue) settings.LANGUE = pad(*o.langue, 2);
}

void LOC_ALINEA(int unite, int count) {
    if (count <= 0 || count > 128) return;
    units::write_open(unite, std::string(static_cast<std::size_t>(2 * count), ' '));
}

void LOC_SAUT_LIGNE(int unite, int count) {
    for (int i = 0; i < count; ++i) units::write_line(unite, "");
}

namespace {

// True when the blank at POS of TEXT stands between a figure and its unit
// ("167.067 kN/m2"): a line never breaks there.
bool LOC_BLANC_AVANT_UNITE(std::string_view text, std::size_t pos) {
    if (pos == 0 || pos + 1 >= text.size()) return false;
    if (!std::isdigit(static_cast<unsigned char>(text[pos - 1]))) return false;
    std::string_view unit = text.substr(pos + 1);
    unit = unit.substr(0, unit.find(' '));
    while (!unit.empty() && std::string_view(",;:.)").find(unit.back()) != std::string_view::npos) unit.remove_suffix(1);
    constexpr std::string_view units[] = {"m", "mm", "cm", "m2", "m3", "cm2", "t", "kN", "MPa", "kPa", "%"};
    if (std::find(std::begin(units), std::end(units), unit) != std::end(units)) return true;
    // kN/m2, kN.m, t/m3, t.m, cm2/m, m/s2 ...
    return unit.size() > 1 && std::isalpha(static_cast<unsigned char>(unit[0])) &&
           unit.find_first_of("/.") != std::string_view::npos && unit.find_first_of("/.") <= 3;
}

// True when the blank at POS of TEXT binds what it separates: a figure to
// its unit, a word to the figure after it, a guillemet or a spaced
// punctuation mark to its text, a comparison sign to both its operands. A
// line breaks there only when it must.
bool LOC_BLANC_LIE(std::string_view text, std::size_t pos) {
    if (pos == 0 || pos + 1 >= text.size()) return false;
    if (LOC_BLANC_AVANT_UNITE(text, pos)) return true;
    // A sign of one or two of < > = standing alone from DEBUT.
    const auto signe = [&](std::size_t debut) {
        std::size_t fin = debut;
        while (fin < text.size() && std::string_view("<>=").find(text[fin]) != std::string_view::npos) ++fin;
        return fin > debut && fin - debut <= 2 && (fin == text.size() || text[fin] == ' ');
    };
    std::size_t mot_avant = pos;
    while (mot_avant > 0 && text[mot_avant - 1] != ' ') --mot_avant;
    if (signe(pos + 1) || (mot_avant < pos && signe(mot_avant))) return true;
    const auto chiffre = [&](std::size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    const char suivant = text[pos + 1];
    if (chiffre(pos + 1)) return true;
    if ((suivant == '-' || suivant == '+' || suivant == '.') && chiffre(pos + 2)) return true;
    // Single bytes: 0xAB and 0xBB are the guillemets.
    if (std::string_view(":;!?)\xBB").find(suivant) != std::string_view::npos) return true;
    const char precedent = text[pos - 1];
    return precedent == '\xAB' || precedent == '(';
}

}  // namespace

std::vector<std::string_view> LOC_LIGNES_COUPEES(std::string_view texte, std::size_t largeur) {
    const std::string_view text = rtrim(texte);
    const std::size_t width = std::max<std::size_t>(largeur, 1);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (text.size() - start > width) {
        const std::string_view window = text.substr(start, width);
        // The break is the last blank of the window that follows a non-blank
        // and parts no quantity ("ordonnée 1.57 m", "« 4.5 »"); failing one,
        // the last blank that follows a non-blank.
        const std::size_t first_word = window.find_first_not_of(' ');
        std::size_t brk = window.rfind(' ');
        while (brk != std::string_view::npos && brk > 0 && LOC_BLANC_LIE(text, start + brk))
            brk = window.rfind(' ', brk - 1);
        if (brk == std::string_view::npos || brk == 0 || brk < first_word) brk = window.rfind(' ');
        if (first_word == std::string_view::npos || brk == std::string_view::npos || brk < first_word) {
            // A word longer than the line is cut at the line width.
            lines.push_back(window);
            start += width;
        } else {
            lines.push_back(rtrim(window.substr(0, brk)));
            start += brk + 1;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

void UTL_02_ECRIRE_TEXTE_TXT(std::string_view texte, std::optional<int> unite) {
    const int unit = LOC_UNITE_TXT(unite);
    const int width = std::max(settings.LARGEUR_PAGE - 2, 1);
    const auto lines = LOC_LIGNES_COUPEES(texte, static_cast<std::size_t>(width));
    // Only a wrapped paragraph has its first line indented.
    if (lines.size() > 1) LOC_ALINEA(unit, 1);
    for (const auto line : lines) units::write_line(unit, line);
}

void UTL_02_ECRIRE_CODE_MOT_HTML(std::string_view texte_html, int type_ancre, std::string_view label,
                                 std::string& balise, std::string& mot_texte, const UTL_02_CODE_MOT_OPTIONS& o) {
    const std::string_view text = rtrim(texte_html);
    std::string content;
    if (o.opt_style_html) {
        const std::string tag(1, *o.opt_style_html);
        UTL_02_PLAGE plage{-1, -1};
        bool valid = false;
        if (o.plage) {
            plage = *o.plage;
            valid = LOC_EST_SUBSTRING_VALIDE(text, plage);
        }
        if (valid) {
            const auto first = static_cast<std::size_t>(plage[0] - 1);
            const auto count = static_cast<std::size_t>(std::max(plage[1], 0));
            content = joined(rtrim(text.substr(0, first)), "<" + tag + ">");
            content += rtrim(text.substr(first, count));
            content += "</" + tag + ">";
            content += rtrim(first + count < text.size() ? text.substr(first + count) : std::string_view{});
        } else {
            content = "<" + tag + ">" + std::string(text) + "</" + tag + ">";
        }
    } else {
        content = std::string(text);
    }

    switch (type_ancre) {
        case ANCRE_AUCUNE: mot_texte = ">" + content; break;
        case ANCRE_CIBLE: mot_texte = " id='" + std::string(rtrim(label)) + "'>" + content; break;
        case ANCRE_LIEN:
            mot_texte = o.lien_fichier ? " href='" + std::string(rtrim(*o.lien_fichier)) + "#" : std::string(" href='#");
            mot_texte += std::string(rtrim(label)) + "'>" + content;
            balise = "a";
            break;
        default: mot_texte = content; break;
    }
    mot_texte = std::string(rtrim(mot_texte));
}

void UTL_02_ECRIRE_TEXTE_HTML(std::string_view texte, const UTL_02_TEXTE_HTML_OPTIONS& o) {
    const int unit = LOC_UNITE_HTML(o.unite);
    const std::string work = LOC_ECHAPPER(texte, o.entier ? texte.size() : LARGEUR_TRAVAIL_HTML);

    const lien_html l = LOC_LIEN_HTML(o.id, o.lien_ancre);
    std::string balise;
    std::string mot_texte;
    UTL_02_CODE_MOT_OPTIONS code_mot;
    if (l.kind == ANCRE_LIEN && o.lien_fichier) code_mot.lien_fichier = o.lien_fichier;
    LOC_PASSER_STYLE(o.opt_style_html, o.plage, code_mot);
    UTL_02_ECRIRE_CODE_MOT_HTML(work, l.kind, l.label, balise, mot_texte, code_mot);

    if (l.kind == ANCRE_LIEN) {
        units::write_line(unit, "<" + balise + mot_texte + "</" + balise + "><br>");
    } else {
        units::write_line(unit, "<p" + mot_texte + "</p>");
    }
}

void UTL_02_ECRIRE_TEXTE(std::string_view texte, const UTL_02_TEXTE_OPTIONS& o) {
    if (settings.ECRITURE_TXT) UTL_02_ECRIRE_TEXTE_TXT(texte, o.unite_txt);
    if (settings.ECRITURE_HTML) {
        UTL_02_TEXTE_HTML_OPTIONS html{.unite = o.unite_html};
        LOC_PASSER_LIEN(o.id, o.lien_ancre, o.lien_fichier, html);
        LOC_PASSER_STYLE(o.opt_style, o.plage, html);
        UTL_02_ECRIRE_TEXTE_HTML(texte, html);
    }
}

void UTL_02_ECRIRE_NOTE(std::string_view texte, const UTL_02_UNITES& u) {
    if (settings.ECRITURE_TXT) UTL_02_ECRIRE_TEXTE_TXT(texte, u.unite_txt);
    if (settings.ECRITURE_HTML) UTL_02_ECRIRE_NOTE_HTML(texte, u.unite_html);
}

void UTL_02_ECRIRE_NOTE_HTML(std::string_view texte, std::optional<int> unite) {
    // The note keeps the blanks that fill its work text.
    const std::string work = LOC_ECHAPPER(texte, LARGEUR_TRAVAIL_HTML);
    units::write_line(LOC_UNITE_HTML(unite),
                      "<span class=\"surlign\">" + pad(work, std::max(work.size(), LARGEUR_TRAVAIL_HTML)) + "</span>");
}

void UTL_02_ECRIRE_PASSAGE_LIGNE_HTML(std::optional<int> unite) { units::write_line(LOC_UNITE_HTML(unite), "<br>"); }

void UTL_02_ECRIRE_CLEANER_HTML(std::optional<int> unite) {
    units::write_line(LOC_UNITE_HTML(unite), "<div class=\"cleaner\">&nbsp;</div>");
}

bool LOC_COPIER_FICHIER(const std::vector<std::string>& candidats, int unite_lecture, int unite) {
    for (const auto& path : candidats) {
        if (!units::open_read(unite_lecture, path)) continue;
        const auto width = static_cast<std::size_t>(std::max(settings.LARGEUR_PAGE, 0));
        for (std::string line; units::read_line(unite_lecture, line);) units::write_line(unite, rtrim(cut(line, width)));
        units::close(unite_lecture);
        return true;
    }
    return false;
}

}  // namespace kob
