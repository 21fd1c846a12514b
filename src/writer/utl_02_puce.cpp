// Bullet lists: levels and items in both forms, and the item with the
// expander of the collapsible contents.
#include <array>

#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"
#include "utl_02_interne.h"

namespace kob {
namespace {

// Marks of levels 0 to 4; the indentation of level k is 2k blanks.
constexpr std::array<std::string_view, 5> marks = {"  ", "- ", "* ", "> ", ". "};
constexpr int niveau_puce_max = 4;
// Anchor labels are kept in 80 characters.
constexpr std::size_t longueur_label = 80;

constexpr std::string_view message_rang_5 =
    "ERREUR PROGRAMMATION UTL_ECRIRE_02 GLB_Tiret : rang de puce desire = 5 : NON GERE !";
constexpr std::string_view message_rang_moins_1 =
    "ERREUR PROGRAMMATION UTL_ECRIRE_02 GLB_Tiret : rang de puce desire = -1 : NON GERE !";

int mark_level(std::string_view mark) {
    for (std::size_t k = 0; k < marks.size(); ++k)
        if (marks[k] == mark) return static_cast<int>(k);
    return -1;
}

// Kind and label of an item: an id, then the entry number, then an anchor,
// each replacing the one before.
struct item_link {
    int kind = ANCRE_AUCUNE;
    std::string label;
    std::string number;
};

item_link link_of(const UTL_02_PUCE_HTML_OPTIONS& o) {
    item_link l;
    if (o.id) {
        l.kind = ANCRE_CIBLE;
        l.label = *o.id;
    }
    if (o.numero_entree) {
        l.kind = ANCRE_LIEN;
        l.number = std::to_string(*o.numero_entree);
        l.label = l.number;
    }
    if (o.lien_ancre) {
        l.kind = ANCRE_LIEN;
        l.label = *o.lien_ancre;
    }
    l.label = std::string(rtrim(cut(rtrim(l.label), longueur_label)));
    return l;
}

std::string item_line(const std::string& balise, const std::string& mot, int kind) {
    if (kind == ANCRE_LIEN) return "<" + balise + mot + "</" + balise + "></li>";
    return "<li" + mot + "</li>";
}

}  // namespace

void UTL_02_DEBUT_PUCE(const UTL_02_UNITES& u) {
    const auto& s = LOC_SETTINGS();
    if (s.ECRITURE_TXT) UTL_02_DEBUT_PUCE_TXT(LOC_UNITE_TXT(u.unite_txt));
    if (s.ECRITURE_HTML) UTL_02_DEBUT_PUCE_HTML(LOC_UNITE_HTML(u.unite_html));
}

void UTL_02_DEBUT_PUCE_TXT(std::optional<int>) {
    auto& b = LOC_BULLETS();
    const int level = mark_level(b.GLB_Tiret);
    if (level == niveau_puce_max) LOC_ERREUR_PROGRAMMATION(message_rang_5);
    if (level < 0) LOC_ERREUR_PROGRAMMATION("ERREUR PROGRAMMATION UTL_ECRIRE_02 GLB_Tiret");
    if (b.GLB_Espace_Puce == 2 * niveau_puce_max) LOC_ERREUR_PROGRAMMATION(message_rang_5);
    if (b.GLB_Espace_Puce < 0 || b.GLB_Espace_Puce > 2 * niveau_puce_max || b.GLB_Espace_Puce % 2 != 0)
        LOC_ERREUR_PROGRAMMATION("ERREUR PROGRAMMATION UTL_ECRIRE_02 GLB_Espace_Puce");
    b.GLB_Tiret = std::string(marks[static_cast<std::size_t>(level + 1)]);
    b.GLB_Espace_Puce += 2;
}

void UTL_02_DEBUT_PUCE_HTML(std::optional<int> unite) { units::write_line(LOC_UNITE_HTML(unite), "<ul>"); }

void UTL_02_FIN_PUCE(const UTL_02_UNITES& u) {
    const auto& s = LOC_SETTINGS();
    if (s.ECRITURE_TXT) UTL_02_FIN_PUCE_TXT(LOC_UNITE_TXT(u.unite_txt));
    if (s.ECRITURE_HTML) UTL_02_FIN_PUCE_HTML(LOC_UNITE_HTML(u.unite_html));
}

void UTL_02_FIN_PUCE_TXT(std::optional<int>) {
    auto& b = LOC_BULLETS();
    const int level = mark_level(b.GLB_Tiret);
    if (level == 0) LOC_ERREUR_PROGRAMMATION(message_rang_moins_1);
    if (level < 0) LOC_ERREUR_PROGRAMMATION("ERREUR PROGRAMMATION UTL_ECRIRE_02 GLB_Tiret");
    if (b.GLB_Espace_Puce == 0) LOC_ERREUR_PROGRAMMATION(message_rang_moins_1);
    if (b.GLB_Espace_Puce < 0 || b.GLB_Espace_Puce > 2 * niveau_puce_max || b.GLB_Espace_Puce % 2 != 0)
        LOC_ERREUR_PROGRAMMATION("ERREUR PROGRAMMATION UTL_ECRIRE_02 GLB_Espace_Puce");
    b.GLB_Tiret = std::string(marks[static_cast<std::size_t>(level - 1)]);
    b.GLB_Espace_Puce -= 2;
}

void UTL_02_FIN_PUCE_HTML(std::optional<int> unite) { units::write_line(LOC_UNITE_HTML(unite), "</ul>"); }

void UTL_02_ECRIRE_PUCE(std::string_view texte, const UTL_02_TEXTE_OPTIONS& o) {
    const auto& s = LOC_SETTINGS();
    if (s.ECRITURE_TXT) UTL_02_ECRIRE_PUCE_TXT(texte, LOC_UNITE_TXT(o.unite_txt));
    if (s.ECRITURE_HTML) {
        UTL_02_PUCE_HTML_OPTIONS html{.unite = LOC_UNITE_HTML(o.unite_html)};
        LOC_PASSER_LIEN(o.id, o.lien_ancre, o.lien_fichier, html);
        LOC_PASSER_STYLE(o.opt_style, o.plage, html);
        UTL_02_ECRIRE_PUCE_HTML(texte, html);
    }
}

void UTL_02_ECRIRE_PUCE_TXT(std::string_view texte, std::optional<int> unite) {
    const int unit = LOC_UNITE_TXT(unite);
    const auto& b = LOC_BULLETS();
    const int width = std::max(LOC_SETTINGS().LARGEUR_PAGE - b.GLB_Espace_Puce - 2, 1);
    const auto lines = LOC_LIGNES_COUPEES(texte, static_cast<std::size_t>(width));
    const std::string indent(static_cast<std::size_t>(std::max(b.GLB_Espace_Puce, 0)), ' ');
    for (std::size_t k = 0; k < lines.size(); ++k) {
        LOC_ALINEA(unit, 1);
        // The following lines align their text under the first one's.
        units::write_open(unit, indent + (k == 0 ? b.GLB_Tiret : std::string("  ")));
        units::write_line(unit, lines[k]);
    }
}

void UTL_02_ECRIRE_PUCE_HTML(std::string_view texte, const UTL_02_PUCE_HTML_OPTIONS& o) {
    const int unit = LOC_UNITE_HTML(o.unite);
    const std::string escaped = LOC_ECHAPPER(texte, LARGEUR_TRAVAIL_HTML);
    const item_link l = link_of(o);
    UTL_02_CODE_MOT_OPTIONS code;
    if (l.kind == ANCRE_LIEN && o.lien_fichier) code.lien_fichier = o.lien_fichier;
    LOC_PASSER_STYLE(o.opt_style_html, o.plage, code);
    std::string balise;
    std::string mot;
    UTL_02_ECRIRE_CODE_MOT_HTML(escaped, l.kind, l.label, balise, mot, code);
    units::write_line(unit, (l.kind == ANCRE_LIEN ? "<li>" : "") + item_line(balise, mot, l.kind));
}

void UTL_02_ECRIRE_PUCE_HTML_DYNAM(std::string_view texte, const UTL_02_PUCE_HTML_OPTIONS& o) {
    const int unit = LOC_UNITE_HTML(o.unite);
    const std::string escaped = LOC_ECHAPPER(texte, LARGEUR_TRAVAIL_HTML);
    const item_link l = link_of(o);
    UTL_02_CODE_MOT_OPTIONS code;
    if (l.kind == ANCRE_LIEN && o.lien_fichier) code.lien_fichier = o.lien_fichier;
    std::string balise;
    std::string mot;
    UTL_02_ECRIRE_CODE_MOT_HTML(escaped, l.kind, l.label, balise, mot, code);
    if (l.kind != ANCRE_LIEN) {
        units::write_line(unit, item_line(balise, mot, l.kind));
        return;
    }
    // Without an entry number the expander has no sub-list to open: its
    // number is the link's label.
    const std::string number = l.number.empty() ? l.label : l.number;
    units::write_line(unit, "<li><span onClick=\"expandcontent(this, 'sc" + number + "')\"" +
                                " style=\"cursor:hand; cursor:pointer\" class=\"showstate\"></span>" +
                                item_line(balise, mot, l.kind));
}

}  // namespace kob
