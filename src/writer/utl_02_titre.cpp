// Titles, their hierarchical numbers, and the HTML tables of contents built
// from the titles recorded.
#include <fmt/format.h>

#include <algorithm>

#include "kob_00_t_traduction.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"
#include "utl_02_interne.h"
#include "utl_03_convertion_resu.h"

namespace kob {
namespace {

using namespace kob::literals;

// Length of the composed title (number, blank, title).
constexpr std::size_t longueur_titre_compose = 500;

std::string numero_lien;

// Level of entry `entry` (the row of its -1); 0 for the placeholder.
int level_of(const tableau_2d<int>& hierarchy, int entry) {
    for (int k = 1; k <= hierarchy.rows(); ++k)
        if (hierarchy(k, entry) == -1) return k;
    return 0;
}

struct contents_view {
    int taille = 0;
    int profondeur = 0;
    bool initialise = true;
    tableau_2d<int> hierarchie;
    std::vector<std::string> libelles;
};

contents_view read_contents() {
    contents_view v;
    const auto& record = LOC_SOMMAIRE();
    UTL_01_GET_SOMMAIRE(record, {.taille = &v.taille, .profondeur = &v.profondeur, .initialise = &v.initialise});
    v.hierarchie = tableau_2d<int>(v.profondeur, v.taille);
    v.libelles.assign(static_cast<std::size_t>(std::max(v.taille, 0)), std::string());
    UTL_01_GET_SOMMAIRE(record, {.hierarchie = &v.hierarchie, .libelles = &v.libelles});
    return v;
}

// Appends one entry. A level that the record cannot hold (below 1, or more
// than one level deeper than the deepest so far) is taken as the nearest it
// can hold, so the record keeps its invariants.
void LOC_MEMORISER_SOMMAIRE(std::string_view titre, int niveau) {
    auto& record = LOC_SOMMAIRE();
    const std::string label(cut(titre, LONGUEUR_TITRE));
    int taille = 0;
    bool initialise = true;
    UTL_01_GET_SOMMAIRE(record, {.taille = &taille, .initialise = &initialise});
    if (initialise) {
        UTL_01_SET_SOMMAIRE(record, {.taille = 1,
                                     .hierarchie = tableau_2d<int>(1, 1, -1),
                                     .libelles = std::vector<std::string>{label},
                                     .profondeur = 1,
                                     .initialise = false});
        return;
    }
    const contents_view old = read_contents();
    const int level = std::clamp(niveau, 1, old.profondeur + 1);
    const bool deeper = old.profondeur < level;
    const int depth = old.profondeur + (deeper ? 1 : 0);
    tableau_2d<int> hierarchy(depth, old.taille + 1, 0);
    for (int k = 1; k <= old.profondeur; ++k)
        for (int e = 1; e <= old.taille; ++e) hierarchy(k, e) = old.hierarchie(k, e);
    hierarchy(level, old.taille + 1) = -1;
    std::vector<std::string> labels = old.libelles;
    labels.push_back(label);
    UTL_01_SET_SOMMAIRE(record, {.taille = old.taille + 1,
                                 .hierarchie = std::move(hierarchy),
                                 .libelles = std::move(labels),
                                 .profondeur = depth,
                                 .initialise = false});
}

// Hierarchical number of the last entry: "2.1.3." counts, at each level, the
// entries since the parent one level up.
std::string LOC_RECUPERER_NUMERO_TITRE() {
    const contents_view v = read_contents();
    if (v.taille < 1) return {};
    const int depth_now = level_of(v.hierarchie, v.taille);
    if (depth_now < 1) return {};
    std::vector<int> component(static_cast<std::size_t>(depth_now) + 1, 0);
    int limit = v.taille;
    for (int k = depth_now; k >= 2; --k) {
        int parent = limit - 1;
        while (parent >= 1 && level_of(v.hierarchie, parent) != k - 1) --parent;
        int count = 0;
        for (int e = std::max(parent, 0) + 1; e <= limit; ++e)
            if (level_of(v.hierarchie, e) == k) ++count;
        component[static_cast<std::size_t>(k)] = count;
        limit = std::max(parent, 1);
    }
    int count = 0;
    for (int e = 1; e <= limit; ++e)
        if (level_of(v.hierarchie, e) == 1) ++count;
    component[1] = count;
    std::string number;
    for (int k = 1; k <= depth_now; ++k) number += std::to_string(component[static_cast<std::size_t>(k)]) + ".";
    return std::string(cut(number, LONGUEUR_TITRE));
}

// A fixed text of the contents and its menu, in English in an English
// document, escaped.
std::string fixed_text(std::string_view french) {
    std::string_view text = french;
    if (LOC_SETTINGS().LANGUE == "en")
        if (const auto* english = english_of(french)) text = rtrim(*english);
    return LOC_ECHAPPER(text, text.size());
}

std::string html_tag(int niveau) {
    if (niveau >= 0 && niveau <= 5) return "h" + std::to_string(niveau + 1);
    return "p";
}

// One line of the static or collapsible list.
void list_item(int unit, const std::string& label, int entry, bool toggle) {
    UTL_02_PUCE_HTML_OPTIONS item{.unite = unit, .numero_entree = entry};
    if (toggle) UTL_02_ECRIRE_PUCE_HTML_DYNAM(label, item);
    else UTL_02_ECRIRE_PUCE_HTML(label, item);
}

// The nested lists of a contents: the first entry opens the top list; an
// entry deeper than the one before opens one list per level (or a single
// sub-list when `one_sublist`); a shallower one closes lists, never the top
// one, so that every item stands in a list; the lists still open are closed
// after the last entry.
template <class Open, class Item>
void write_lists(const contents_view& v, int unit, bool one_sublist, Open open_list, Item item) {
    const int wanted = std::min(LOC_SETTINGS().SOMMAIRE_PROFONDEUR, v.profondeur);
    int open = 0;
    int previous = 1;
    for (int i = 1; i <= v.taille; ++i) {
        const int level = level_of(v.hierarchie, i);
        if (level < 1 || level > wanted) continue;  // the placeholder of an empty record
        if (open == 0) {
            open_list(true, i);
            open = 1;
        } else if (previous < level) {
            const int count = one_sublist ? 1 : level - previous;
            for (int k = 0; k < count; ++k) open_list(false, i);
            open += count;
        } else if (level < previous) {
            const int closing = std::min(previous - level, open - 1);
            for (int k = 0; k < closing; ++k) units::write_line(unit, "</ol>");
            open -= closing;
        }
        item(i, level);
        previous = level;
    }
    for (int k = 0; k < open; ++k) units::write_line(unit, "</ol>");
}

}  // namespace

std::string& LOC_NUMERO_LIEN() { return numero_lien; }
void LOC_RESET_TITRES() { numero_lien.clear(); }

void UTL_02_ECRIRE_TITRE(std::string_view titre, int niveau, const UTL_02_LIEN_OPTIONS& o) {
    const auto& s = LOC_SETTINGS();
    const int unit_txt = LOC_UNITE_TXT(o.unite_txt);
    const int unit_html = LOC_UNITE_HTML(o.unite_html);
    const bool recorded = s.SOMMAIRE_ACTIF && niveau <= s.SOMMAIRE_PROFONDEUR;
    if (recorded) {
        LOC_MEMORISER_SOMMAIRE(titre, niveau);
        numero_lien = std::to_string(LOC_SOMMAIRE().TAILLE_SOMMAIRE);
    }
    std::string composed(titre);
    if (niveau <= s.SOMMAIRE_PROFONDEUR && s.NUMEROTATION_TITRES) {
        const std::string number = recorded ? LOC_RECUPERER_NUMERO_TITRE() : std::string();
        composed = std::string(rtrim(number)) + " " + std::string(titre);
    }
    composed = std::string(cut(composed, longueur_titre_compose));

    if (s.ECRITURE_TXT) UTL_02_ECRIRE_TITRE_TXT(composed, niveau, unit_txt);
    if (s.ECRITURE_HTML) {
        UTL_02_LIEN_DEMI_OPTIONS html{.unite = unit_html};
        // Before any title was recorded there is no entry number to give.
        const std::optional<std::string> entry_id =
            numero_lien.empty() ? std::nullopt : std::optional<std::string>(numero_lien);
        if (s.SOMMAIRE_STATIQUE || s.SOMMAIRE_DYNAMIQUE) {
            html.id = entry_id;
        } else if (o.id) {
            html.id = o.id;
        } else if (s.SOMMAIRE_ACTIF && niveau < s.SOMMAIRE_PROFONDEUR) {
            html.id = entry_id;
        } else if (o.lien_ancre) {
            html.lien_ancre = o.lien_ancre;
            html.lien_fichier = o.lien_fichier;
        }
        UTL_02_ECRIRE_TITRE_HTML(composed, niveau, html);
    }
}

void UTL_02_ECRIRE_TITRE_TXT(std::string_view titre, int niveau, std::optional<int> unite) {
    const int unit = LOC_UNITE_TXT(unite);
    // A heading is kept whole: a long title with its number must not lose its end.
    const std::string copy(rtrim(titre));
    const auto n = std::max<std::size_t>(rtrim(titre).size(), 1);
    char above = ' ';
    char below = ' ';
    switch (niveau) {
        case 0: above = below = '*'; break;
        case 1: above = below = '-'; break;
        case 2: above = below = '.'; break;
        case 3: below = '*'; break;
        case 4: below = '-'; break;
        default: break;
    }
    const std::string suffix = niveau <= 4 ? "   " : " : ";
    auto rule = [&](char c) {
        LOC_ALINEA(unit, niveau);
        units::write_line(unit, std::string(n, c));
    };
    if (niveau <= 2) rule(above);
    LOC_ALINEA(unit, niveau);
    // At level 7 the line stays open for the text that completes it.
    if (niveau == 7) units::write_open(unit, copy + suffix);
    else units::write_line(unit, copy + suffix);
    if (niveau <= 4) rule(below);
    if (niveau <= 5) LOC_SAUT_LIGNE(unit, 1);
}

void UTL_02_ECRIRE_TITRE_HTML(std::string_view titre, int niveau, const UTL_02_LIEN_DEMI_OPTIONS& o) {
    const int unit = LOC_UNITE_HTML(o.unite);
    const std::string escaped = LOC_ECHAPPER(titre, titre.size());
    std::string balise = html_tag(niveau);
    // A heading's id loses its leading blanks too.
    const std::optional<std::string> id = o.id ? std::optional<std::string>(ltrim(*o.id)) : std::nullopt;
    const lien_html l = LOC_LIEN_HTML(id, o.lien_ancre);
    UTL_02_CODE_MOT_OPTIONS code;
    if (l.kind == ANCRE_LIEN && o.lien_fichier) code.lien_fichier = o.lien_fichier;
    std::string mot;
    UTL_02_ECRIRE_CODE_MOT_HTML(escaped, l.kind, l.label, balise, mot, code);
    if (niveau < 5) {
        units::write_line(unit, "<" + balise + mot + "</" + balise + ">");
    } else if (niveau == 5) {
        units::write_line(unit, "<" + balise + mot + " : </" + balise + ">");
    } else {
        units::write_line(unit, "<br>");
        units::write_open(unit, "<" + balise + mot + " : </" + balise + ">");
    }
}

void LOC_ECRIRE_SOMMAIRE_HTML(std::optional<int> unite) {
    const int unit = LOC_UNITE_HTML(unite);
    const contents_view v = read_contents();
    // Pushes the content down by 20 pixels an entry plus 25.
    const std::string shift = fmt::format("{:>20}", 20 * v.taille + 25);
    auto w = [unit](std::string_view text) { units::write_line(unit, text); };
    w("<style type=\"text/css\"  media=\"screen\">");
    w(" .content{ ");
    w(" margin-left : 25px;");
    w("  top :" + shift + "px;");
    w("  margin-bottom :" + shift + "px;");
    w("  z-index: 8;");
    w("  position: relative;");
    w("} ");
    w("</style> ");
    w("<div class = \"Tab_sommaire\" id= \"tab_sommaire\">");
    w("<h2>" + fixed_text("Sommaire") + "</h2>");
    write_lists(
        v, unit, false,
        [&](bool first, int) {
            w(first ? "<ol style=\"list-style-type:upper-roman;\">" : "<ol style=\"list-style-type:arabic-numbers;\">");
        },
        [&](int entry, int) { list_item(unit, v.libelles[static_cast<std::size_t>(entry - 1)], entry, false); });
    w("</div> <!-- fin du sommaire-->");
}

void LOC_ECRIRE_SOMMAIRE_DYNAMIQUE_HTML(std::optional<int> unite, std::optional<std::string> nom_base) {
    const int unit = LOC_UNITE_HTML(unite);
    const contents_view v = read_contents();
    auto w = [unit](std::string_view text) { units::write_line(unit, text); };

    // LOC_ECRIRE_MENU_BAR
    w(" <!--[if(!IE)|(gte IE 9)]><!--> ");
    w("  <div class=\"conteneur\">");
    w("  <div class=\"menu_bar\">");
    w("<ul>");
    if (nom_base)
        w("<li><div class=\"bouton\"> <a href=\"../" + url_encoded(rtrim(*nom_base)) +
          "_NDC.html\">Retour Accueil</a></div></li>");
    w("<li><div class=\"bouton\"><a href=\"\"> " + fixed_text("Retour haut de page") + "</a></div></li>");
    w("<li><div class=\"bouton\"  OnClick=\"location.reload() ; \"><a href=\"\" > " +
      fixed_text(latin1<"Réduire le sommaire">) + "</a></div></li>");
    w("<li><div class=\"bouton\"><a href=\"javascript:window.print()\">" + fixed_text("Imprimer") +
      "</a></div></li>");
    w("</ul>");
    w("</div> ");
    w("<div class = \"Tab_sommaire_dynam\" id= \"Tab_sommaire_dynam\">");
    w("<h2>" + fixed_text("Sommaire") + "</h2>");

    const int wanted = std::min(LOC_SETTINGS().SOMMAIRE_PROFONDEUR, v.profondeur);
    write_lists(
        v, unit, true,
        [&](bool first, int entry) {
            // LOC_ECRIRE_BALISE, then LOC_ECRIRE_BALISE_DYNAMIQUE: the sub-list that
            // the previous entry's toggle opens.
            if (first) w("<ol style=\"list-style-type:none;\">");
            else w("<ol class=\"switchcontent\" id=\"sc" + std::to_string(entry - 1) + "\" style=\"list-style-type:none;\">");
        },
        [&](int entry, int level) {
            // LOC_ECRIRE_PUCE_DYNAMIQUE: a toggle when the next entry is one level deeper.
            const bool children = level < wanted && entry < v.taille && level_of(v.hierarchie, entry + 1) == level + 1;
            list_item(unit, v.libelles[static_cast<std::size_t>(entry - 1)], entry, children);
        });
    w("<br>");
    w("</div> <!-- fin du sommaire dynamique-->");
    w("</div> ");
    w("<!--<![endif]-->");
}

}  // namespace kob
