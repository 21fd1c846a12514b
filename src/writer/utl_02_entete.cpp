// Document header (title page, HTML head and page header) and document end.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "shipped_files.h"
#include "text.h"
#include "text_units.h"
#include "utl_00_parametres.h"
#include "utl_02_ecriture_resu.h"
#include "utl_02_interne.h"
#include "utl_03_convertion_resu.h"

namespace kob {
namespace {

using namespace kob::literals;

// Blank while no web address is set: the logos are then looked up beside the
// document and the footer has no site link.
std::string adresse_site_web;

// Folder of the logos, under the site address or beside the document.
constexpr std::string_view dossier_logos = "Images_Source_UTL/";
constexpr std::string_view logo_nordal = "logo nordal ZUBEN.jpg";

std::string logo_source(std::string_view image, const std::optional<std::string>& dossier) {
    const std::string base = adresse_site_web.empty() ? dossier.value_or("") : adresse_site_web + "/";
    return base + std::string(dossier_logos) + std::string(image);
}

// Reading units of the template and included files.
constexpr int unite_page_garde = 140;
constexpr int unite_page_chapitre = 150;
constexpr int unite_feuille_style = 160;
constexpr int unite_script = 170;

// Indentation of the title block of a chapter page.
constexpr std::size_t marge_chapitre = 37;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// One line: `lead` blanks, the text, and a blank after it when asked.
void write_indented(int unit, std::size_t lead, std::string_view text, bool trailing = false) {
    units::write_line(unit, blanks(lead) + std::string(text) + (trailing ? " " : ""));
}

// Title and subtitle of a header: those given, else the module's title from
// the module list and the default subtitle.
struct titres {
    std::string titre;
    std::string sous_titre;
};

titres settle_titles(int numero_module, const UTL_02_ENTETE_DEMI_OPTIONS& o) {
    titres t;
    if (o.titre) {
        t.titre = std::string(cut(*o.titre, LONGUEUR_TITRE));
    } else {
        UTL_00_LIRE_TITRE_MODULE(numero_module, t.titre);
    }
    const std::string product(rtrim(NOM_LOGICIEL(LOC_SETTINGS().TYPE_LOGICIEL)));
    if (o.sous_titre) {
        t.sous_titre = std::string(cut(*o.sous_titre, LONGUEUR_TITRE));
    } else if (numero_module != 0) {
        t.sous_titre = "Note de calcul " + product + " partielle, NORDAL QEL";
    } else {
        t.sous_titre = "Logiciel " + product + ", NORDAL QEL";
    }
    return t;
}

// The candidates of a file copied into the HTML head: the shipped folder,
// then the working folder.
std::vector<std::string> head_file_candidates(const std::string& name) { return {shipped_folder() + name, name}; }

// The candidates of a title-page or chapter template of FAMILY: for each
// maker word, the working folder, then the shipped folder.
std::vector<std::string> template_candidates(std::string_view family, bool english) {
    std::vector<std::string> candidates;
    const std::string folder = shipped_folder();
    for (const char* maker : {"NORDAL", "PLEVO"}) {
        const std::string name = std::string(family) + maker + (english ? "_EN" : "") + ".txt";
        candidates.push_back(name);
        candidates.push_back(folder + name);
    }
    return candidates;
}

// A file copied into the HTML head, from the shipped folder or the working
// folder, followed by a line of one blank and an empty line: a form feed there
// is a character that HTML parsers reject inside a script or a style sheet.
void include_file(const std::string& name, int unite_lecture, int unit) {
    if (LOC_COPIER_FICHIER(head_file_candidates(name), unite_lecture, unit)) {
        units::write_line(unit, " ");
        units::write_line(unit, "");
    }
}

struct logo {
    std::string_view alt;
    std::string_view image;
    std::string_view ending;
};

logo product_logo(int type_logiciel) {
    constexpr std::string_view tall = "\" height =\" 100px \" >";
    constexpr std::string_view plain = "\" height =\" 100px \">";
    switch (type_logiciel) {
        case 0: return {"LUTEVA-P", "LUTEVA-P.png", tall};
        case 1: return {"Logiciel RV9", "RV9.png", plain};
        case 2: return {"Logiciel KOB", "Icone KOB.png", plain};
        case 3: return {"Logiciel FIRNE", "FIRNE.png", plain};
        case 4: return {"Logiciel GRASP", "GRASP.png", plain};
        case 5: return {"Logiciel YTR", "YTR.png", plain};
        case 6: return {"LUTEVA-P", "TEMBRO.png", tall};
        default: return {"LUTEVA-P", "LUTEVA-P.png", plain};
    }
}

constexpr std::array<std::string_view, 8> banner_en = {
    "  XXXXX XX   XX XXXX        XX   XXXXXX    XXXXXXXX XX   XX XXXXX    XXXX     XX  ",
    "  XX    XXX  XX XX XX      X  X  XX        XXXXXXXX XX   XX XX       XX XX   X  X ",
    "  XX    XXX  XX XX  XX    XX  XX XX           XX    XX   XX XX       XX  XX XX  XX",
    "  XXXX  XX X XX XX  XX    XX  xx XXXX         XX    XXXXXXX XXXX     XX  XX XX    ",
    "  XX    XX X XX XX  XX    XX  xx XX           XX    XX   XX XX       XX  XX XX    ",
    "  XX    XX  XXX XX  XX    XX  XX XX           XX    XX   XX XX       XX  XX XX  XX",
    "  XX    XX  XXX XX XX      X  X  XX           XX    XX   XX XX       XX XX   X  X ",
    "  XXXXX XX   XX XXXX        XX   XX           XX    XX   XX XXXXX    XXXX     XX  ",
};
constexpr std::array<std::string_view, 8> banner_fr = {
    "  XXXXXX XX XX   XX    XXXX   XXXXX    XX     XXXX      XX   XX XXXX     XX  ",
    "  XX     XX XXX  XX    XX XX  XX       XX    XX  XX     XXX  XX XX XX   X  X ",
    "  XX     XX XXX  XX    XX  XX XX       XX    XX  XX     XXX  XX XX  XX XX  XX",
    "  XXXX   XX XX X XX    XX  XX XXXX     XX    XXXXXX     XX X XX XX  XX XX    ",
    "  XX     XX XX X XX    XX  XX XX       XX    XX  XX     XX X XX XX  XX XX    ",
    "  XX     XX XX  XXX    XX  XX XX       XX    XX  XX     XX  XXX XX  XX XX  XX",
    "  XX     XX XX  XXX    XX XX  XX       XX    XX  XX     XX  XXX XX XX   X  X ",
    "  XX     XX XX   XX    XXXX   XXXXX    XXXXX XX  XX     XX   XX XXXX     XX  ",
};

}  // namespace

void UTL_02_FIXER_ADRESSE_SITE_WEB(std::string_view adresse) { adresse_site_web = std::string(adresse); }
const std::string& UTL_02_ADRESSE_SITE_WEB() { return adresse_site_web; }

void UTL_02_COPIER_LOGOS(std::string_view dossier, int type_logiciel) {
    namespace fs = std::filesystem;
    const fs::path target = fs::path(std::string(rtrim(dossier))) / dossier_logos;
    std::error_code ec;
    // The run's own folder, made new in the notes folder the run made: one
    // that cannot be made is told as such, and no logo is copied into what
    // stands there.
    units::write_failure failure;
    if (!units::make_folder(target.string(), failure, true)) {
        units::record_failure(failure);
        return;
    }
    for (const std::string_view image : {logo_nordal, product_logo(type_logiciel).image}) {
        for (const fs::path& folder : {fs::path(shipped_folder()) / dossier_logos, fs::path(dossier_logos)}) {
            if (!fs::is_regular_file(folder / image, ec)) continue;
            // A copy not made whole is recorded, for the run to tell.
            units::copy_file((folder / image).string(), (target / image).string());
            break;
        }
    }
}

bool shipped_files_found(bool english) {
    const auto any_readable = [](const std::vector<std::string>& candidates) {
        std::error_code ec;
        for (const auto& path : candidates)
            if (std::filesystem::is_regular_file(path, ec)) return true;
        return false;
    };
    for (const char* name : {"default.css", "ajout_dyn.css", "print.css", "NDC.js"})
        if (!any_readable(head_file_candidates(name))) return false;
    return any_readable(template_candidates("Page_garde_", english));
}

std::string NOM_LOGICIEL(int type_logiciel) {
    switch (type_logiciel) {
        case 1: return "RV9";
        case 2: return "KOB";
        case 3: return "FIRNE";
        case 4: return "GRASP";
        case 5: return "YTR";
        case 6: return "TEMBRO";
        default: return "LUTEVA-P";
    }
}

void UTL_02_ECRIRE_ENTETE(int numero_module, const UTL_02_ENTETE_OPTIONS& o) {
    const auto& s = LOC_SETTINGS();
    UTL_02_ENTETE_DEMI_OPTIONS half{.titre = o.titre, .dossier_logos = o.dossier_logos};
    if (o.titre) half.sous_titre = o.sous_titre;  // a subtitle goes only with a title
    if (s.ECRITURE_TXT) {
        half.unite = LOC_UNITE_TXT(o.unite_txt);
        UTL_02_ECRIRE_ENTETE_TXT(numero_module, half);
    }
    if (s.ECRITURE_HTML) {
        half.unite = LOC_UNITE_HTML(o.unite_html);
        UTL_02_ECRIRE_ENTETE_HTML(numero_module, half);
    }
}

void UTL_02_ECRIRE_ENTETE_TXT(int numero_module, const UTL_02_ENTETE_DEMI_OPTIONS& o) {
    const int unit = LOC_UNITE_TXT(o.unite);
    const titres t = settle_titles(numero_module, o);
    const std::string family = numero_module == 0 ? "Page_garde_" : "Page_chapitre_";
    const int unite_lecture = numero_module == 0 ? unite_page_garde : unite_page_chapitre;
    if (LOC_COPIER_FICHIER(template_candidates(family, LOC_SETTINGS().LANGUE == "en"), unite_lecture, unit)) {
        units::write_line(unit, " ");
        if (numero_module == 0) units::write_line(unit, std::string(1, SAUT_PAGE));
    }
    if (numero_module == 0) return;
    for (int i = 0; i < 4; ++i) units::write_line(unit, blanks(marge_chapitre));
    units::write_line(unit, blanks(marge_chapitre) + std::string(rtrim(t.titre)));
    units::write_line(unit, blanks(marge_chapitre));
    units::write_line(unit, blanks(marge_chapitre) + std::string(rtrim(t.sous_titre)));
    for (int i = 0; i < 4; ++i) units::write_line(unit, blanks(marge_chapitre));
    units::write_line(unit, std::string(1, SAUT_PAGE));
}

void UTL_02_ECRIRE_ENTETE_HTML(int numero_module, const UTL_02_ENTETE_DEMI_OPTIONS& o) {
    const int unit = LOC_UNITE_HTML(o.unite);
    const auto& s = LOC_SETTINGS();
    titres t = settle_titles(numero_module, o);
    t.titre = LOC_ECHAPPER(t.titre, LONGUEUR_TITRE);
    t.sous_titre = LOC_ECHAPPER(t.sous_titre, LONGUEUR_TITRE);
    const logo lg = product_logo(s.TYPE_LOGICIEL);
    auto w = [unit](std::size_t lead, std::string_view text, bool trailing = false) {
        write_indented(unit, lead, text, trailing);
    };

    w(0, "<html>");
    // First in the file, where a browser looks for it.
    w(0, UTL_02_META_CHARSET);
    w(0, "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=9\"/>");
    // An included file between its opening and closing tags.
    auto block = [&](std::string_view open, const std::string& name, int unite_lecture, std::string_view close) {
        w(0, open);
        include_file(name, unite_lecture, unit);
        w(0, close);
    };
    constexpr std::string_view screen = "<style type=\"text/css\" media=\"screen\">";
    if (s.SOMMAIRE_DYNAMIQUE) block("<script type='text/javascript'>", "NDC.js", unite_script, "</script>");
    w(0, "<head>");
    block(screen, "default.css", unite_feuille_style, "</style>");
    if (s.SOMMAIRE_DYNAMIQUE) {
        w(0, "<!--[if(!IE)|(gte IE 9)]><!-->");
        block(screen, "ajout_dyn.css", unite_feuille_style, "</style>");
        w(0, "<!--<![endif]-->");
    }
    block("<style type=\"text/css\" media=\"print\">", "print.css", unite_feuille_style, "</style>");
    w(2, "<title>" + t.titre + "</title>");
    w(0, "</head>");
    w(0, "<body>");
    w(2, "<div class=\"header\">");
    w(4, "<TABLE class=\"tableau\" width=\"100%\">");
    w(8, "<TR>");
    w(8, "<TD align=\"left\" >");
    w(15, "<img class=\"logo_nordal\" alt=\"NORDAL QEL VARDE\"");
    w(1, "src =\"" + logo_source(logo_nordal, o.dossier_logos) + "\" height =\"110px \">");
    w(8, "</TD>");
    w(8, "<TD>");
    w(10, "<div class=\"texte\">");
    w(12, "<h1>" + t.titre + "</h1>");
    w(12, "<h3>" + t.sous_titre + "</h3>");
    w(10, "</div>");
    w(8, "</TD>");
    w(8, "<TD align=\"right\">");
    w(9, "<img class=\"logo_logiciel\" alt=\"" + std::string(lg.alt) + "\"");
    w(1, "src =\"" + logo_source(lg.image, o.dossier_logos) + std::string(lg.ending));
    w(8, "</TD>", true);
    w(6, "</TR>", true);
    w(4, "</TABLE>", true);
    w(2, "</div>", true);
    w(2, "<a name=\"up\"></a>", true);
    w(2, "<div class='main'>", true);
    w(2, "<div class='content1'>", true);
    w(2, "<!--[if lt IE 9]>", true);
    w(1, latin1<"<span class=\"ie\" >Vous utilisez Internet Explorer 8 comme navigateur par défault.">, true);
    w(1, latin1<"Il ne respecte pas encore l'ensemble des normes de developpement web,des problèmes">);
    w(1, latin1<"d'affichage et de fonctionnalités apparaîtront.">, true);
    w(1, latin1<"Nous vous conseillons de passer à un navigateur plus recent respectueux de ces normes">);
    w(1, latin1<"Vous pouvez retrouver la note de calcul au format texte dans le répertoire de sauvegarde du projet">, true);
    w(1, "</span>");
    w(0, "<![endif]-->");
    w(2, "<div class='content'>", true);
}

void UTL_02_FERMER_CONTENT_HTML(std::optional<int> unite) {
    units::write_line(LOC_UNITE_HTML(unite), "</div>  <!-- Fermeture du bloc content-->");
}

void UTL_02_ECRIRE_AVANT_PROPOS_HTML(std::optional<int> unite) {
    const int unit = LOC_UNITE_HTML(unite);
    static constexpr std::array<std::string_view, 5> paragraphs = {
        latin1<"La remise à un entrepreneur de la présente note de calcul n'atténue en riensa responsabilité et ne le "
        "dispense pas notamment des obligations qui lui incombent.">,
        latin1<"De même, sa remise à un bureau d'études ne décharge pas celui-ci de sa responsabilitéde concepteur,">,
        latin1<"notamment en ce qui concerne le choix des données et les adaptations éventuelles à son projet des "
        "résultats du calcul.">,
        latin1<"L'utilisateur reconnaît être en possession de toutes les informations concernant les caractéristiques, "
        "les performances et les conditions d'utilisation de la note de calcul.">,
        latin1<"L'utilisateur est seul responsable du choix du logiciel et de son aptitude à l'exécution  d'une "
        "prestation donnée ou à l'obtention de résultats escomptés ou pour des fins spécifiques.">,
    };
    // The paragraphs are held in 254 characters.
    auto paragraph = [unit](std::size_t k) { UTL_02_ECRIRE_TEXTE_HTML(cut(paragraphs[k], 254), {.unite = unit}); };
    units::write_line(unit, "<p class='avant_propos_titre'>Avant-Propos</p>");
    units::write_line(unit, "<br><div class='avant_propos'>");
    paragraph(0);
    units::write_line(unit, "<br>");
    paragraph(1);
    paragraph(2);
    units::write_line(unit, "<br>");
    paragraph(3);
    units::write_line(unit, "<br>");
    paragraph(4);
    units::write_line(unit, "</div>");
}

void UTL_02_FINALISER(const UTL_02_FINALISER_OPTIONS& o) {
    const auto& s = LOC_SETTINGS();
    if (s.ECRITURE_TXT) UTL_02_FINALISER_TXT(LOC_UNITE_TXT(o.unite_txt));
    if (s.ECRITURE_HTML) UTL_02_FINALISER_HTML(o.nom_base, LOC_UNITE_HTML(o.unite_html));
}

void UTL_02_FINALISER_TXT(std::optional<int> unite) {
    const int unit = LOC_UNITE_TXT(unite);
    const auto& b = LOC_BULLETS();
    if (!is_blank(b.GLB_Tiret) || b.GLB_Espace_Puce != 0)
        LOC_ERREUR_PROGRAMMATION(
            "ERREUR PROGRAMMATION : Nombre d'ouverture d'enumeration different du nombre de fermeture");
    LOC_SAUT_LIGNE(unit, 12);
    for (const auto line : LOC_SETTINGS().LANGUE == "en" ? banner_en : banner_fr) units::write_line(unit, line);
    LOC_SAUT_LIGNE(unit, 7);
}

void UTL_02_FINALISER_HTML(std::optional<std::string> nom_base, std::optional<int> unite) {
    const int unit = LOC_UNITE_HTML(unite);
    const auto& s = LOC_SETTINGS();
    auto w = [unit](std::size_t lead, std::string_view text, bool trailing = false) {
        write_indented(unit, lead, text, trailing);
    };
    UTL_02_FERMER_CONTENT_HTML(unit);
    if (s.SOMMAIRE_STATIQUE) LOC_ECRIRE_SOMMAIRE_HTML(unit);
    w(2, "</div><!-- close content1 -->");
    if (s.SOMMAIRE_DYNAMIQUE) LOC_ECRIRE_SOMMAIRE_DYNAMIQUE_HTML(unit, nom_base);
    w(2, "</div><!-- close main -->");
    w(1, "</body>");
    w(2, "<div class='footer'>");
    w(2, "<TABLE class='table_footer' width=100%>");
    w(4, "<TR>");
    w(6, "<TD width=25%>", true);
    w(6, "</TD>", true);
    w(6, "<TD align='center' width=40%>", true);
    if (s.SOMMAIRE_DYNAMIQUE) {
        units::write_line(unit, "");
    } else if (nom_base) {
        // The address spans three lines, as the documents have always had it.
        w(1, "<a href=\"../");
        w(0, url_encoded(rtrim(*nom_base)));
        w(0, "_NDC.html\">Retour Accueil</a>", true);
    }
    w(6, "</TD>", true);
    w(6, "<TD align='right' width=25%>", true);
    if (!adresse_site_web.empty()) w(8, "<a href='" + adresse_site_web + "/'>Site Web TOSK</a>");
    w(6, "</TD>", true);
    w(4, "</TR>", true);
    w(2, "</TABLE>", true);
    w(1, "</div>");
    w(0, "</html>");
}

}  // namespace kob
