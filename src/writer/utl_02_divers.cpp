// Warnings, the default units' files, hyperlinks, page breaks and embedded
// objects.
#include <filesystem>

#include <fmt/format.h>

#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"
#include "utl_02_interne.h"

namespace kob {
namespace {

// Status codes of an opening.
constexpr int ouverture_ok = 0;
constexpr int ouverture_impossible = 1;
constexpr int ouverture_fichier_absent = 2;
constexpr int ouverture_fichier_existant = 3;
constexpr int ouverture_statut_inconnu = 4;

// Opens `unit` for writing on `path` as the open status asks: "OLD" needs an
// existing file, "NEW" a file that does not exist yet, "REPLACE" and
// "UNKNOWN" (the default) take either.
int open_unit(int unit, std::string_view path, const std::optional<std::string>& statut) {
    const std::string name(rtrim(path));
    std::string status = statut ? std::string(rtrim(*statut)) : std::string("UNKNOWN");
    for (char& c : status) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A document takes its name at its closing: reopened on its own unit, it
    // is closed first, so that it exists as the status reads it.
    if (units::path(unit) == name) units::close(unit);
    std::error_code ec;
    const bool exists = std::filesystem::exists(name, ec);
    if (status == "OLD" && !exists) return ouverture_fichier_absent;
    if (status == "NEW" && exists) return ouverture_fichier_existant;
    if (status != "OLD" && status != "NEW" && status != "REPLACE" && status != "UNKNOWN")
        return ouverture_statut_inconnu;
    return units::open_write(unit, name) ? ouverture_ok : ouverture_impossible;
}

// Width of the size texts of an embedded object.
constexpr int largeur_taille = 4;

}  // namespace

void UTL_02_ECRIRE_AVERTISSEMENT(std::string_view texte, const UTL_02_LIEN_OPTIONS& o) {
    const auto& s = LOC_SETTINGS();
    if (s.ECRITURE_TXT) UTL_02_ECRIRE_AVERTISSEMENT_TXT(texte, LOC_UNITE_TXT(o.unite_txt));
    if (s.ECRITURE_HTML) {
        UTL_02_LIEN_DEMI_OPTIONS html{.unite = LOC_UNITE_HTML(o.unite_html)};
        LOC_PASSER_LIEN(o.id, o.lien_ancre, o.lien_fichier, html);
        UTL_02_ECRIRE_AVERTISSEMENT_HTML(texte, html);
    }
}

void UTL_02_ECRIRE_AVERTISSEMENT_TXT(std::string_view texte, std::optional<int> unite) {
    UTL_02_ECRIRE_TEXTE_TXT(texte, LOC_UNITE_TXT(unite));
}

void UTL_02_ECRIRE_AVERTISSEMENT_HTML(std::string_view texte, const UTL_02_LIEN_DEMI_OPTIONS& o) {
    const int unit = LOC_UNITE_HTML(o.unite);
    const std::string escaped = LOC_ECHAPPER(texte, LARGEUR_TRAVAIL_HTML);
    const lien_html l = LOC_LIEN_HTML(o.id, o.lien_ancre);
    UTL_02_CODE_MOT_OPTIONS code;
    if (l.kind == ANCRE_LIEN && o.lien_fichier) code.lien_fichier = o.lien_fichier;
    std::string balise;
    std::string mot;
    UTL_02_ECRIRE_CODE_MOT_HTML(escaped, l.kind, l.label, balise, mot, code);
    if (l.kind == ANCRE_LIEN) units::write_line(unit, "<p class='avert'><" + balise + mot + "</" + balise + "></p><br>");
    else units::write_line(unit, "<p class='avert'" + mot + "</p>");
}

void UTL_02_OUVRIR_FICHIER(std::string_view nom_txt, const UTL_02_OUVRIR_OPTIONS& o, int& iostat) {
    const auto& s = LOC_SETTINGS();
    // A failure of the text file is not hidden by the HTML file's success.
    bool any = false;
    int status = ouverture_ok;
    if (s.ECRITURE_TXT) {
        status = open_unit(s.UNITE_TXT, nom_txt, o.statut);
        any = true;
    }
    if (s.ECRITURE_HTML) {
        const int html = o.nom_html ? open_unit(s.UNITE_HTML, *o.nom_html, o.statut) : ouverture_impossible;
        if (status == ouverture_ok) status = html;
        any = true;
    }
    if (any) iostat = status;
}

void UTL_02_FERMER_FICHIER() {
    const auto& s = LOC_SETTINGS();
    if (s.ECRITURE_TXT) units::close(s.UNITE_TXT);
    if (s.ECRITURE_HTML) units::close(s.UNITE_HTML);
}

void UTL_02_ECRIRE_LIEN_HYPERTEXTE(std::string_view cible, std::string_view texte, const UTL_02_UNITES& u) {
    const auto& s = LOC_SETTINGS();
    if (s.ECRITURE_TXT) UTL_02_ECRIRE_LIEN_HYPERTEXTE_TXT(cible, texte, LOC_UNITE_TXT(u.unite_txt));
    if (s.ECRITURE_HTML) UTL_02_ECRIRE_LIEN_HYPERTEXTE_HTML(cible, texte, LOC_UNITE_HTML(u.unite_html));
}

void UTL_02_ECRIRE_LIEN_HYPERTEXTE_TXT(std::string_view, std::string_view texte, std::optional<int> unite) {
    units::write_line(LOC_UNITE_TXT(unite), rtrim(texte));
}

void UTL_02_ECRIRE_LIEN_HYPERTEXTE_HTML(std::string_view cible, std::string_view texte, std::optional<int> unite) {
    const int unit = LOC_UNITE_HTML(unite);
    units::write_line(unit, "<a href='" + LOC_ECHAPPER(cible, LARGEUR_TRAVAIL_HTML) + "'>");
    units::write_line(unit, LOC_ECHAPPER(texte, LARGEUR_TRAVAIL_HTML));
    units::write_line(unit, "</a>");
}

void UTL_02_ECRIRE_SAUT_PAGE(const UTL_02_UNITES& u) {
    const auto& s = LOC_SETTINGS();
    if (s.ECRITURE_TXT) UTL_02_ECRIRE_SAUT_PAGE_TXT(LOC_UNITE_TXT(u.unite_txt));
    if (s.ECRITURE_HTML) UTL_02_ECRIRE_SAUT_PAGE_HTML(LOC_UNITE_HTML(u.unite_html));
}

void UTL_02_ECRIRE_SAUT_PAGE_TXT(std::optional<int> unite) {
    units::write_line(LOC_UNITE_TXT(unite), std::string(1, SAUT_PAGE));
}

void UTL_02_ECRIRE_SAUT_PAGE_HTML(std::optional<int> unite) {
    const int unit = LOC_UNITE_HTML(unite);
    units::write_line(unit, "<div class=\"saut\"></div>");
    units::write_line(unit, "");
}

void UTL_02_ECRIRE_INCLUSION_OBJET_HTML(std::string_view fichier, std::optional<std::array<int, 2>> taille,
                                        std::optional<int> unite) {
    const int unit = LOC_UNITE_HTML(unite);
    const std::array<int, 2> size = taille.value_or(std::array<int, 2>{10, 10});
    // Each size right-aligned in 4 characters, asterisks when it needs more.
    auto size_text = [](int v) {
        std::string t = fmt::format("{:>4}", v);
        return static_cast<int>(t.size()) > largeur_taille ? std::string(largeur_taille, '*') : t;
    };
    const std::string file = LOC_ECHAPPER(fichier, LARGEUR_TRAVAIL_HTML);
    const std::string width = size_text(size[0]);
    const std::string height = size_text(size[1]);
    auto object = [&] {
        units::write_line(unit, "<object data = '" + file + "'");
        units::write_line(unit, " width  = '" + width + "'  ");
        units::write_line(unit, " height = '" + height + "' >");
        units::write_line(unit, "</object>");
    };
    // One block that printing keeps whole and with what precedes it.
    units::write_line(unit, "<div class='dessin'>");
    units::write_line(unit, "<!--[if lt IE 8]>");
    units::write_line(unit, "<span class='ie' >Impossible d'afficher l'objet</span>");
    units::write_line(unit, "<![endif]-->");
    units::write_line(unit, " <!--[if gte IE 8]>");
    object();
    units::write_line(unit, "<![endif]-->");
    units::write_line(unit, " <!--[if !IE ]><!-->");
    object();
    units::write_line(unit, "<!--<![endif]-->");
    units::write_line(unit, "</div>");
}

}  // namespace kob
