#include "kob_rap_rappel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "data_warnings.h"
#include "dec_lec_xml_lecture.h"
#include "error_family.h"
#include "format_codes.h"
#include "keyword_codes.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_cal_ferraillage.h"
#include "run_switches.h"
#include "text.h"
#include "utl_02_ecriture_resu.h"
#include "utl_03_convertion_resu.h"

namespace kob {

using namespace kob::literals;

namespace {

// Codes the recall sets itself (returned, never recorded).
constexpr int err_programmation = 1003010;
constexpr int err_bloc_programme = 1004130;
constexpr int err_nombre_incorrect = 1004030;  // a number of the recall is not finite
constexpr int err_trop_de_chargements = 1009190;

// Size in pixels of every drawing embedded in the HTML recall.
constexpr std::array<int, 2> taille_dessin{800, 500};

// Heights above which the geometry warnings apply (m), strict comparisons.
constexpr double hauteur_second_ordre = 9.0;
constexpr double hauteur_sismique = 10.0;
// Nmax is shown only above this value (0 is its default).
constexpr double n_max_negligeable = 1e-7;
// Permeability (m/s) above which the backfill is permeable under dynamic load.
constexpr double permeabilite_limite = 5e-4;

// Fields grow to fit, as in the notes: a value the data file may hold (a
// water level of -100 m, a batter of 100 %) never prints as asterisks.
// Past the widest fixed field a real goes to the exponent form.
constexpr int largeur_fixe_max = 20;

bool holds(const std::optional<std::string>& text) { return text && text->find('*') == std::string::npos; }

// A zero typed with its sign (-0) is recalled as the 0 it is (the tables
// drop the sign of a zero themselves).
double unsigned_zero(double value) { return value == 0.0 ? 0.0 : value; }

// A real right-aligned in Fw.d, w widened to the narrowest field that holds it.
std::string fixed(double value, int width, int decimals) {
    value = unsigned_zero(value);
    for (int w = width; w <= std::max(width, largeur_fixe_max); ++w) {
        const auto text =
            format_value("(F" + std::to_string(w) + "." + std::to_string(decimals) + ")", format_item{value});
        if (holds(text)) return *text;
    }
    const auto text = format_value("(E14.7)", format_item{value});
    return text ? *text : std::string(static_cast<std::size_t>(width), '*');
}

// An integer right-aligned in Iw, w widened to the narrowest field that holds it.
std::string integer(int value, int width) {
    for (int w = width; w <= std::max(width, 12); ++w) {
        const auto text = format_value("(I" + std::to_string(w) + ")", format_item{value});
        if (holds(text)) return *text;
    }
    return std::string(static_cast<std::size_t>(width), '*');
}

// Line forms shared by every paragraph. Labels are French keys of T_, whose
// result never ends in blanks.
void heading(std::string_view text, int level = 2) { UTL_02_ECRIRE_TITRE(rtrim(text), level); }
void paragraph(std::string_view text) { UTL_02_ECRIRE_TEXTE(rtrim(text)); }
void empty_paragraph() { UTL_02_ECRIRE_TEXTE(""); }
void text_line(std::string_view label) { paragraph("  " + T_(label)); }
void labelled_text(std::string_view label, std::string_view text) {
    paragraph("  " + T_(label) + " " + std::string(rtrim(text)));
}
void value_line(std::string_view label, double value, int width, int decimals) {
    paragraph("  " + T_(label) + " " + fixed(value, width, decimals));
}
// A dimension a search kept: all its decimals, DECIMALS at least, so that
// the figure recalled is the one calculated (a toe typed 0.8125 kept by a
// heel search).
void kept_line(std::string_view label, double value, int width, int decimals) {
    constexpr int most_decimals = 9;
    value_line(label, value, width, std::clamp(figure_decimals(shortest_fixed(value)), decimals, most_decimals));
}
void integer_line(std::string_view label, int value, int width) {
    paragraph("  " + T_(label) + " " + integer(value, width));
}
// A tangent the data do not give is the accessor's huge marker, which no
// field holds: the line says what the calculation takes instead.
void tangent_line(double tangente, int width) {
    constexpr std::string_view label = "Tangente de l'angle de diffusion transversale :";
    if (tangente == tangente_diffusion_non_donnee) {
        paragraph("  " + T_(label) + " " + T_("non donnee (angle de 90 degres)"));
    } else {
        value_line(label, tangente, width, 3);
    }
}
// A heading made of a translated prefix, one blank and a translated text.
std::string joined(std::string_view prefix, std::string_view text) { return T_(prefix) + " " + T_(text); }

bool any_given(const KOB_RAP_DIMENSIONS& d) {
    return d.patin || d.talon || d.largeur_semelle || d.fruit || d.largeur_base || d.epaisseur_haut;
}

// A header row above numbered rows of reals: the layout of the tables of
// sections, backfill segments and strip surcharges.
void write_numbered_table(const std::vector<std::string_view>& headers, const tableau_2d<int>& numbers,
                          const tableau_2d<double>& values) {
    const int columns = static_cast<int>(headers.size());
    tableau_texte header_cells(1, columns);
    for (int j = 1; j <= columns; ++j) header_cells(1, j) = std::string(cut(T_(headers[j - 1]), LONGUEUR_CELLULE));
    UTL_01_TYPE_TABLEAU header_block;
    UTL_01_SET_TABLEAU(header_block, {.tableau = header_cells, .dim = std::array<int, 2>{1, columns}});

    tableau_texte number_cells;
    UTL_03_CONVERTIR_TABLEAU_I_TXT(numbers, number_cells, 3);
    UTL_01_TYPE_TABLEAU number_block;
    UTL_01_SET_TABLEAU(number_block,
                       {.tableau = number_cells, .dim = std::array<int, 2>{numbers.rows(), numbers.cols()}});

    tableau_texte value_cells;
    UTL_03_CONVERTIR_TABLEAU_DP_TXT(values, value_cells, std::string("(F10.2)"));
    UTL_01_TYPE_TABLEAU value_block;
    UTL_01_SET_TABLEAU(value_block, {.tableau = value_cells, .dim = std::array<int, 2>{values.rows(), values.cols()}});

    UTL_01_TYPE_TABLEAU body;
    UTL_03_FUSION_LATERALE_TAB(number_block, value_block, body);
    UTL_01_TYPE_TABLEAU table;
    UTL_03_FUSION_HORIZONTALE_TAB(header_block, body, table, 2);
    UTL_02_ECRIRE_TABLEAU(table);
}

// Size of an array of N entries; a count below 0 gives none.
std::size_t entries(int n) { return static_cast<std::size_t>(n > 0 ? n : 0); }

tableau_2d<int> numbered_rows(int n) {
    tableau_2d<int> numbers(n, 1);
    for (int i = 1; i <= n; ++i) numbers(i, 1) = i;
    return numbers;
}

// The heading line of a loading: kind, number and title; false (and 1003010)
// for a kind the recall does not know, which gets no heading.
bool loading_heading(int type, int numero, std::string_view titre, int& ierr) {
    std::string kind;
    if (type == code_mot::VARIABLE) {
        kind = T_(latin1<"Chargement variable ">);
    } else if (type == code_mot::PERMANENT) {
        kind = T_(latin1<"Chargement permanent">);
    } else {
        ierr = err_programmation;
        return false;
    }
    heading("  " + kind + " " + integer(numero, 4) + " : " + std::string(cut(titre, longueur_texte_donnees)), 4);
    return true;
}

// Embeds the drawing of the loading of rank `rang` under `prefix`.
void loading_drawing(std::string_view prefix, int rang) {
    UTL_02_ECRIRE_INCLUSION_OBJET_HTML(std::string(prefix) + std::string(ltrim(integer(rang, 3))) + ".svg",
                                       taille_dessin);
}

// Table of the strip surcharges of the upstream-backfill loading of rank
// `rang`: number, start, end, density and inclination of each.
void LOC_RAPPEL_CHARGE(int rang, int& ierr) {
    int m = 0;
    KOB_AB_NBRE_CHARGES(rang, m, &ierr);
    if (ierr != 0) return;
    std::vector<int> numeros(entries(m));
    std::vector<double> x_debut(numeros.size()), x_fin(numeros.size()), densite(numeros.size()),
        inclinaison(numeros.size());
    KOB_AB_CHARGE(rang, numeros, x_debut, x_fin, densite, inclinaison, &ierr);
    if (ierr != 0) return;

    tableau_2d<int> numbers(m, 1);
    tableau_2d<double> values(m, 4);
    for (int i = 1; i <= m; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        numbers(i, 1) = numeros[k];
        values(i, 1) = x_debut[k];
        values(i, 2) = x_fin[k];
        values(i, 3) = densite[k];
        values(i, 4) = inclinaison[k];
    }
    write_numbered_table({"Charge", "X_debut", "X_fin", latin1<"Densité">, "Inclinaison"}, numbers, values);
    for (const std::string& ligne : KOB_AB_SURCHARGES_DEPUIS_PAREMENT(rang)) paragraph(ligne);

    // The calculation continues a surcharge that reaches the end of the
    // given backfill along the backfill produced: the reader is told so.
    int n_segments = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n_segments, &ierr);
    if (ierr != 0) return;
    std::vector<double> longueurs(entries(n_segments)), hauteurs(longueurs.size());
    KOB_AB_GEOM_REMBLAI(longueurs, hauteurs, &ierr);
    if (ierr != 0) return;
    double fin_remblai = 0.0;
    for (const double l : longueurs) fin_remblai += l;
    const auto atteint_la_fin = [&](std::size_t k) {
        return densite[k] != 0.0 && x_fin[k] > x_debut[k] && !bornes_donnees::below_limit(x_fin[k], fin_remblai);
    };
    for (std::size_t k = 0; k < numeros.size(); ++k) {
        if (!atteint_la_fin(k)) continue;
        paragraph(T_(latin1<"Une surcharge qui atteint la fin du remblai saisi se poursuit au-delà du dernier segment de remblai.">));
        break;
    }
}

// One member of the family of load-combination tables.
struct combination_table {
    void (*regle)(int&, int*);
    void (*nombre)(int&, int*);
    void (*num_titre)(int, int&, int&, std::string&, int*);
    void (*gammas)(int, GAMMAS_COMBINAISON&, int*);
    std::string_view prefix_eurocodes;  // heading prefix under rule 2150
    std::string_view prefix_other;      // under rules 2160 and 2170
    std::string_view titre;             // table title
    std::string_view format;            // factor format
    bool clears_seismic_french;         // rule 2160 clears GLB_SEISME
    bool seismic;                       // every row is typed ACCI
    bool sls;                           // types CARA, FREQ, QPERM; else FOND, ACCI
};

// The type text of a combination. A type that this table does not know (only
// a custom list can give one; the calculation refuses it later) gets a blank
// cell rather than the text of another row.
std::string type_text(const combination_table& member, int type) {
    if (member.seismic) return T_(latin1<"ACCI ">);
    if (member.sls) {
        if (type == code_mot::CARA) return T_(latin1<"CARA ">);
        if (type == code_mot::FREQ) return T_(latin1<"FREQ ">);
        if (type == code_mot::QPERM) return T_(latin1<"QPERM">);
    } else {
        if (type == code_mot::FOND) return T_(latin1<"FOND ">);
        if (type == code_mot::ACCI) return T_(latin1<"ACCI ">);
    }
    return {};
}

void write_combination_table(const combination_table& member, int& ierr) {
    int regle = 0, n_tete = 0, n_amont = 0, n_comb = 0;
    member.regle(regle, &ierr);
    if (ierr != 0) return;
    KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(n_tete, &ierr);
    if (ierr != 0) return;
    KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(n_amont, &ierr);
    if (ierr != 0) return;
    member.nombre(n_comb, &ierr);
    if (ierr != 0) return;

    std::string titre;
    if (regle == code_mot::EUROCODES) {
        titre = joined(member.prefix_eurocodes, latin1<"Règles Eurocodes">);
    } else if (regle == code_mot::FRANCAIS) {
        titre = joined(member.prefix_other, latin1<"Règles françaises">);
        if (member.clears_seismic_french) set_glb_seisme(false);
    } else if (regle == code_mot::PERSONNALISE) {
        titre = joined(member.prefix_other, latin1<"Règles personnalisées">);
    } else {
        ierr = err_programmation;
    }
    heading(titre);
    if (ierr != 0) return;
    // The factors of the loadings are held for 20 loadings at most.
    if (n_amont + n_tete > max_chargements) {
        ierr = err_trop_de_chargements;
        return;
    }

    const int n_cols = n_amont + n_tete + 8;
    tableau_texte text_cells(n_comb, 2);
    tableau_2d<double> factors(n_comb, n_cols - 2);
    for (int c = 1; c <= n_comb; ++c) {
        int numero = 0, type = 0;
        std::string titre_comb;
        member.num_titre(c, numero, type, titre_comb, &ierr);
        if (ierr != 0) return;
        GAMMAS_COMBINAISON g;
        member.gammas(c, g, &ierr);
        if (ierr != 0) return;
        factors(c, 1) = g.GAMMAS3;
        factors(c, 2) = g.GAMMAPOIDSKOB;
        factors(c, 3) = g.GAMMAPOIDSTERRE;
        factors(c, 4) = g.GAMMAPOUSSEETERRE;
        factors(c, 5) = g.GAMMAEAU;
        for (int j = 1; j <= n_amont; ++j) factors(c, 5 + j) = g.G_CHGMT_RMB_AMONT[static_cast<std::size_t>(j - 1)];
        for (int j = 1; j <= n_tete; ++j)
            factors(c, 5 + n_amont + j) = g.G_CHGMT_TETE_VOILE[static_cast<std::size_t>(j - 1)];
        factors(c, n_cols - 2) = g.GAMMACHARGEAVAL;
        text_cells(c, 1) = std::string(cut(titre_comb, LONGUEUR_CELLULE));
        text_cells(c, 2) = type_text(member, type);
    }

    tableau_texte header(1, n_cols);
    const std::array<std::string_view, 7> first = {"Combinaisons", latin1<"État Limite">, "S3", "Poids Kob",
                                                   "Poids Terres", latin1<"Poussée Terres">, "Eau"};
    for (int k = 1; k <= 7; ++k) header(1, k) = T_(first[static_cast<std::size_t>(k - 1)]);
    for (int j = 1; j <= n_amont; ++j) header(1, 7 + j) = T_("Chgmt Remblai Amont") + " " + integer(j, 2);
    for (int j = 1; j <= n_tete; ++j) header(1, 7 + n_amont + j) = T_("Chgmt Voile") + " " + integer(j, 2);
    header(1, n_cols) = T_("Charge Aval");

    UTL_01_TYPE_TABLEAU header_block, text_block, factor_block, body, table;
    UTL_01_SET_TABLEAU(header_block, {.tableau = header,
                                      .titre = std::string(cut(T_(member.titre), LONGUEUR_TITRE)),
                                      .dim = std::array<int, 2>{1, n_cols}});
    UTL_01_SET_TABLEAU(text_block, {.tableau = text_cells, .dim = std::array<int, 2>{n_comb, 2}});
    tableau_texte factor_cells;
    UTL_03_CONVERTIR_TABLEAU_DP_TXT(factors, factor_cells, std::string(member.format));
    UTL_01_SET_TABLEAU(factor_block, {.tableau = factor_cells, .dim = std::array<int, 2>{n_comb, n_cols - 2}});
    UTL_03_FUSION_LATERALE_TAB(text_block, factor_block, body);
    UTL_03_FUSION_HORIZONTALE_TAB(header_block, body, table, 2);
    UTL_02_ECRIRE_TABLEAU(table, {.n_colonnes_repetees = 1});
}

}  // namespace

// ---- General data ----

void KOB_RAP_PROGRAMME(int& ierr) {
    int type = 0;
    std::string version, calcul, suffixe, date, heure;
    KOB_AB_PROGRAMME(type, version, calcul, suffixe, date, heure, &ierr);
    if (ierr != 0) return;
    std::string titre;
    if (type == code_mot::KOB_TE) {
        titre = joined("PROGRAMME", latin1<"KOB EN TÉ">);
    } else if (type == code_mot::KOB_POIDS) {
        titre = joined("PROGRAMME", "KOB POIDS");
    } else {
        ierr = err_bloc_programme;
    }
    heading(titre);
    const std::array<std::pair<std::string_view, const std::string*>, 5> lines = {{{"Version IHM :", &version},
                                                                                   {"Calcul      :", &calcul},
                                                                                   {"Suffixe     :", &suffixe},
                                                                                   {"Date        :", &date},
                                                                                   {"Heure       :", &heure}}};
    for (const auto& [label, text] : lines)
        if (!is_blank(*text)) labelled_text(label, *text);
    empty_paragraph();
}

void KOB_RAP_UTILISATEUR(int& ierr) {
    std::string societe, responsable;
    KOB_AB_UTILISATEUR(societe, responsable, &ierr);
    if (ierr != 0) return;
    heading(T_("UTILISATEUR :"));
    labelled_text(latin1<"Société     :">, societe);
    labelled_text("Responsable :", responsable);
    empty_paragraph();
}

void KOB_RAP_PROJET(int& ierr) {
    std::string titre, maitre_oeuvre, maitre_ouvrage;
    KOB_AB_PROJET(titre, maitre_oeuvre, maitre_ouvrage, &ierr);
    if (ierr != 0) return;
    heading(T_("OUVRAGE :") + " " + std::string(rtrim(titre)));
    labelled_text(latin1<"Maître d'oeuvre  :">, maitre_oeuvre);
    labelled_text(latin1<"Maître d'ouvrage :">, maitre_ouvrage);
    empty_paragraph();
}

void KOB_RAP_OPTIMISATION(int& ierr, const KOB_RAP_DIMENSIONS& d) {
    int code = 0;
    KOB_AB_OPTIMISATION(code, &ierr);
    if (ierr != 0) return;
    std::string_view mode;
    switch (code) {
        case code_mot::SEMELLE: mode = latin1<"Semelle optimisée">; break;
        case code_mot::PATIN: mode = latin1<"Patin optimisé">; break;
        case code_mot::TALON: mode = latin1<"Talon optimisé">; break;
        case code_mot::BASE: mode = latin1<"Base optimisée">; break;
        case code_mot::FRUIT: mode = latin1<"Fruit optimisé">; break;
        case code_mot::NON: mode = "Calcul sans optimisation"; break;
        default: ierr = err_programmation; return;
    }
    if (d.echec && code != code_mot::NON) {
        // A failed search must not read as an optimised wall.
        heading(joined("OPTIMISATION :", "Echec de l'optimisation"));
        text_line(latin1<"La recherche n'a pas abouti (voir le fichier Erreur), le mur rappelé est celui des données">);
        empty_paragraph();
        return;
    }
    heading(joined("OPTIMISATION :", mode));
    if (code == code_mot::SEMELLE || code == code_mot::PATIN || code == code_mot::TALON) {
        if (d.largeur_semelle) kept_line(latin1<"Largeur de la semelle optimisée (m) :">, *d.largeur_semelle, 6, 3);
        if (d.patin) kept_line(latin1<"Largeur du patin optimisé (m)       :">, *d.patin, 6, 3);
        if (d.talon) {
            kept_line(latin1<"Largeur du talon optimisé (m)       :">, *d.talon, 6, 3);
            empty_paragraph();
        }
    } else if (code == code_mot::BASE || code == code_mot::FRUIT) {
        if (d.fruit) kept_line(latin1<"Fruit avant optimisé (pourcentage)    :">, *d.fruit, 6, 3);
        if (d.largeur_base && d.epaisseur_haut) {
            kept_line(latin1<"Largeur de la base optimisée      (m) :">, *d.largeur_base, 6, 3);
            kept_line(latin1<"Largeur du haut du voile optimisé (m) :">, *d.epaisseur_haut, 6, 3);
            empty_paragraph();
        }
    }
}

void KOB_RAP_SYSTEME_UNITE(int& ierr) {
    int code = 0;
    KOB_AB_SYSTEME_UNITE(code, &ierr);
    if (ierr != 0) return;
    if (code == code_mot::METRE_KN) {
        heading(joined(latin1<"SYSTÈME D'UNITÉ :">, latin1<"mètre et newton">));
    } else if (code == code_mot::METRE_T) {
        heading(joined(latin1<"SYSTÈME D'UNITÉ :">, latin1<"mètre et tonne">));
    } else {
        ierr = err_programmation;
    }
}

// ---- Wall geometry ----

void KOB_RAP_VOILE_KOB_TE(int& ierr) {
    heading(T_(latin1<"GEOMÉTRIE DU VOILE :">));
    double hauteur = 0, longueur = 0, haut = 0, bas = 0, fruit = 0;
    KOB_AB_VOILE_KOB_TE(hauteur, longueur, haut, bas, fruit, &ierr);
    if (ierr != 0) return;
    value_line("Hauteur du voile (m)               :", hauteur, 6, 3);
    value_line("Longueur transversale du plot (m)  :", longueur, 6, 3);
    value_line(latin1<"Épaisseur haute du voile (m)       :">, haut, 6, 3);
    value_line(latin1<"Épaisseur basse du voile (m)       :">, bas, 6, 3);
    value_line("Fruit avant du voile (pourcentage) :", fruit, 4, 1);
    empty_paragraph();
}

void KOB_RAP_SEMELLE(int& ierr, const KOB_RAP_DIMENSIONS& d) {
    heading(T_(latin1<"GEOMÉTRIE DE LA SEMELLE :">));
    double patin = 0, talon = 0, sous_voile = 0, avant_patin = 0, arriere_talon = 0;
    KOB_AB_SEMELLE(patin, talon, sous_voile, avant_patin, arriere_talon, &ierr);
    if (ierr != 0) return;
    if (d.patin && d.talon && d.largeur_semelle) {
        value_line("Longueur du patin initial                  (m) :", patin, 6, 3);
        kept_line(latin1<"Longueur du patin optimisé                 (m) :">, *d.patin, 6, 3);
        value_line("Longueur du talon initial                  (m) :", talon, 6, 3);
        kept_line(latin1<"Longueur du talon optimisé                 (m) :">, *d.talon, 6, 3);
        kept_line(latin1<"Longueur de la semelle optimisée           (m) :">, *d.largeur_semelle, 6, 3);
    } else {
        value_line("Longueur du patin                          (m) :", patin, 6, 3);
        value_line("Longueur du talon                          (m) :", talon, 6, 3);
    }
    value_line("Hauteur de la semelle sous voile           (m) :", sous_voile, 6, 3);
    value_line(latin1<"Hauteur de la semelle à l'avant du patin   (m) :">, avant_patin, 6, 3);
    value_line(latin1<"Hauteur de la semelle à l'arrière du talon (m) :">, arriere_talon, 6, 3);
    bool beche = false;
    double hauteur_beche = 0, largeur_beche = 0;
    KOB_AB_BECHE(beche, hauteur_beche, largeur_beche, &ierr);
    if (ierr != 0) return;
    if (beche) {
        value_line(latin1<"Longueur de la bêche (m) :">, largeur_beche, 6, 3);
        value_line(latin1<"Hauteur de la bêche  (m) :">, hauteur_beche, 6, 3);
    } else {
        text_line(latin1<"Semelle sans bêche">);
    }
    empty_paragraph();
}

void KOB_RAP_VOILE_KOB_POIDS(int& ierr, const KOB_RAP_DIMENSIONS& d) {
    heading(T_(latin1<"GEOMÉTRIE DU KOB :">));
    double hauteur = 0, longueur = 0, haut = 0, base = 0, denivele = 0, fruit = 0;
    KOB_AB_VOILE_KOB_POIDS(hauteur, longueur, haut, base, denivele, fruit, &ierr);
    if (ierr != 0) return;
    value_line("Hauteur du kob (m)                      :", hauteur, 6, 3);
    value_line("Longueur transversale du plot (m)       :", longueur, 6, 3);
    if (d.epaisseur_haut) {
        value_line(latin1<"Épaisseur haute du kob initiale (m)     :">, haut, 6, 3);
        kept_line(latin1<"Épaisseur haute du kob optimisé (m)     :">, *d.epaisseur_haut, 6, 3);
    } else {
        value_line(latin1<"Épaisseur haute du kob (m)              :">, haut, 6, 3);
    }
    if (d.largeur_base) {
        value_line(latin1<"Épaisseur basse du kob initiale  (m)    :">, base, 6, 3);
        kept_line(latin1<"Épaisseur basse du kob optimisée (m)    :">, *d.largeur_base, 6, 3);
    } else {
        value_line(latin1<"Épaisseur basse du kob (m)              :">, base, 6, 3);
    }
    value_line(latin1<"Dénivelé de l'arrière de la semelle (m) :">, denivele, 6, 3);
    if (d.fruit) {
        value_line("Fruit avant du kob initial  (pourcentage)   :", fruit, 4, 1);
        kept_line(latin1<"Fruit avant du kob optimisé (pourcentage)   :">, *d.fruit, 4, 1);
    } else {
        value_line("Fruit avant du kob (pourcentage)        :", fruit, 4, 1);
    }
    bool point = false;
    double hauteur_point = 0, abscisse_point = 0;
    KOB_AB_POINT_INTERMEDIAIRE(point, hauteur_point, abscisse_point, &ierr);
    if (ierr != 0) return;
    if (point) {
        value_line(latin1<"Abscisse du point intermédiaire (m) :">, abscisse_point, 6, 3);
        value_line(latin1<"Hauteur du point intermédiaire  (m) :">, hauteur_point, 6, 3);
    } else {
        text_line(latin1<"Semelle sans point intermédiaire">);
    }
    empty_paragraph();
}

void KOB_RAP_AVERTISSEMENT_GEOMETRIE(int type_programme, int& ierr) {
    double h = 0;
    if (type_programme == code_mot::KOB_TE) {
        double hauteur = 0, longueur = 0, haut = 0, bas = 0, fruit = 0;
        KOB_AB_VOILE_KOB_TE(hauteur, longueur, haut, bas, fruit, &ierr);
        double patin = 0, talon = 0, sous_voile = 0, avant = 0, arriere = 0;
        if (ierr == 0) KOB_AB_SEMELLE(patin, talon, sous_voile, avant, arriere, &ierr);
        h = hauteur + sous_voile;
    } else if (type_programme == code_mot::KOB_POIDS) {
        double longueur = 0, haut = 0, base = 0, denivele = 0, fruit = 0;
        KOB_AB_VOILE_KOB_POIDS(h, longueur, haut, base, denivele, fruit, &ierr);
    } else {
        ierr = err_bloc_programme;
    }
    // The seismic data are read in every case: this sets GLB_SEISME.
    double kh = 0, kv = 0, ag = 0, s = 0, n_max = 0;
    bool seisme = false, annexe_f = false;
    int ierr_seisme = 0;
    KOB_AB_SEISME(kh, kv, ag, s, seisme, n_max, annexe_f, &ierr_seisme);
    if (ierr == 0) ierr = ierr_seisme;
    if (ierr != 0) return;

    const bool second_ordre = h > hauteur_second_ordre;
    const bool sismique = h > hauteur_sismique && glb_seisme();
    if (!second_ordre) return;
    const std::string frame = "=========================";
    empty_paragraph();
    UTL_02_ECRIRE_PASSAGE_LIGNE_HTML();
    paragraph(frame);
    paragraph(sismique ? T_("===== AVERTISSEMENTS ====") : T_("===== AVERTISSEMENT ====="));
    paragraph(frame);
    empty_paragraph();
    UTL_02_ECRIRE_PASSAGE_LIGNE_HTML();
    if (sismique) {
        paragraph("  " + T_("La hauteur du kob est de :") + " " + fixed(h, 6, 3) + T_(" m."));
        paragraph(T_(latin1<"- Avertissement pour une hauteur du kob supérieure à 9 m :">));
    }
    paragraph(T_(latin1<"Pour une hauteur du kob supérieure à 9 m , les effets du second ordre doivent être pris en "
                 "compte dans le calcul.">));
    paragraph(T_(latin1<"Ceci n'est pas réalisé par le logiciel.">));
    if (sismique) {
        paragraph(T_(latin1<"- Avertissement pour une hauteur du kob supérieure à 10 m :">));
        paragraph(T_(latin1<"Selon le paragraphe 7.3.2.2 de la NF EN 1998-5, pour les kobs ne dépassant pas 10 m,">));
        paragraph(T_("le coefficient sismique doit etre pris constant sur toute la hauteur du kob."));
        paragraph(T_(latin1<"Pour une hauteur du kob supérieure à 10 m, la variabilité du coefficient sismique n'est pas "
                     "prise en compte.">));
    }
    empty_paragraph();
}

void KOB_RAP_SECTIONS_CALCUL(int& ierr) {
    heading(T_("SECTIONS DE CALCUL :"));
    int n = 0;
    KOB_AB_NBRE_SECTIONS_CALCUL(n, &ierr);
    if (ierr != 0) return;
    tableau_2d<double> ordonnees(n, 1);
    std::vector<double> values(entries(ordonnees.rows()));
    KOB_AB_SECTIONS_CALCUL(values, &ierr);
    if (ierr != 0) return;
    for (int i = 1; i <= ordonnees.rows(); ++i) ordonnees(i, 1) = values[static_cast<std::size_t>(i - 1)];
    write_numbered_table({latin1<"Numéro">, latin1<"Ordonnée">}, numbered_rows(ordonnees.rows()), ordonnees);
}

// ---- Levels, situation, backfill profile ----

void KOB_RAP_COTE_TERRE_ET_EAU(int& ierr) {
    heading(T_(latin1<"CÔTE DES TERRES ET DE L'EAU :">));
    double terre_aval = 0, terre_amont = 0, eau_aval = 0, eau_amont = 0;
    bool aval_donne = false, amont_donne = false;
    KOB_AB_COTE_TERRE(terre_aval, terre_amont, &ierr);
    if (ierr != 0) return;
    KOB_AB_COTE_EAU(aval_donne, amont_donne, eau_aval, eau_amont, &ierr);
    if (ierr != 0) return;
    value_line(latin1<"Côte des terres aval (m)          :">, terre_aval, 6, 3);
    value_line(latin1<"Côte des terres amont (talus) (m) :">, terre_amont, 6, 3);
    if (aval_donne)
        value_line(latin1<"Côte de l'eau aval (m)            :">, eau_aval, 6, 3);
    else
        text_line(latin1<"Pas de nappe à l'aval">);
    if (amont_donne)
        value_line(latin1<"Côte de l'eau amont (talus) (m)   :">, eau_amont, 6, 3);
    else
        text_line("Pas de nappe en amont");
    empty_paragraph();
}

void KOB_RAP_SITUATION(int& ierr) {
    int code = 0;
    KOB_AB_SITUATION(code, &ierr);
    if (ierr != 0) return;
    if (code == code_mot::SOL_DRAINE) {
        heading(joined("SITUATION :", latin1<"sol drainé (long terme)">));
    } else if (code == code_mot::SOL_NON_DRAINE) {
        heading(joined("SITUATION :", latin1<"sol non-drainé (court terme)">));
    } else {
        ierr = err_programmation;
    }
}

void KOB_RAP_GEOM_REMBLAI(int& ierr) {
    heading(T_(latin1<"GEOMÉTRIE DU REMBLAI :">));
    int n = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n, &ierr);
    if (ierr != 0) return;
    std::vector<double> longueurs(entries(n)), hauteurs(longueurs.size());
    KOB_AB_GEOM_REMBLAI(longueurs, hauteurs, &ierr);
    if (ierr != 0) return;
    tableau_2d<double> projections(n, 2);
    for (int i = 1; i <= n; ++i) {
        projections(i, 1) = longueurs[static_cast<std::size_t>(i - 1)];
        projections(i, 2) = hauteurs[static_cast<std::size_t>(i - 1)];
    }
    write_numbered_table({"Segment", "Delta_X", "Delta_Y"}, numbered_rows(n), projections);
}

// ---- Soils ----

void KOB_RAP_SOL_FONDATION(int& ierr) {
    heading(T_("SOL DE FONDATION :"));
    int type_sol = 0, type_fondation = 0;
    double phi = 0, c = 0, cu = 0, rupture = 0, gamma_rd = 0, gamma = 0, tau = 0;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, phi, c, cu, rupture, gamma_rd, gamma, tau, &ierr);
    if (ierr != 0) return;
    if (type_fondation == code_mot::FOND_COULEE_PLACE)
        text_line(latin1<"Type de fondation   : Coulée en place">);
    else if (type_fondation == code_mot::FOND_PREFA)
        text_line(latin1<"Type de fondation   : Préfabriquée">);
    if (type_sol == code_mot::SOL_FROTTANT)
        text_line("Type de sol   : Sol frottant");
    else if (type_sol == code_mot::SOL_COHERENT)
        text_line(latin1<"Type de sol   : Sol cohérent">);
    else if (type_sol == code_mot::SOL_COHERENT_FROTTANT)
        text_line(latin1<"Type de sol   : Sol cohérent et frottant">);
    else
        ierr = err_programmation;
    value_line(latin1<"Angle de frottement interne (degré) :">, phi, 8, 3);
    int unite = 0;
    int ierr_unite = 0;
    KOB_AB_SYSTEME_UNITE(unite, &ierr_unite);
    if (ierr_unite != 0) ierr = ierr_unite;
    if (ierr != 0) return;
    const bool frottant = type_sol == code_mot::SOL_FROTTANT;
    if (unite == code_mot::METRE_KN) {
        value_line(latin1<"Cohésion (kPa)                      :">, c, 8, 3);
        value_line(latin1<"Cohésion non drainée (kPa)          :">, cu, 8, 3);
        if (frottant) value_line(latin1<"Résistance au cisaillement cyclique non drainée (kPa) :">, tau, 8, 3);
        value_line("Contrainte de rupture (kPa)         :", rupture, 8, 3);
        value_line("Poids volumique du sol de fondation (kN/m3) :", gamma, 8, 3);
    } else if (unite == code_mot::METRE_T) {
        value_line(latin1<"Cohésion (t/m2)                     :">, c, 8, 3);
        value_line(latin1<"Cohésion non drainée (t/m2)         :">, cu, 8, 3);
        if (frottant) value_line(latin1<"Résistance au cisaillement cyclique non drainée (t/m2) :">, tau, 8, 3);
        value_line("Contrainte de rupture (t/m2)        :", rupture, 7, 3);
        value_line("Poids volumique du sol de fondation (t/m3) :", gamma, 7, 3);
    } else {
        ierr = err_programmation;
    }
    value_line(latin1<"Coefficient partiel de modèle       :">, gamma_rd, 8, 3);
    empty_paragraph();
}

void KOB_RAP_CARA_REMBLAIS(int& ierr) {
    heading(T_(latin1<"CARACTÉRISTIQUES DES REMBLAIS :">));
    double phi = 0, gamma = 0, dejauge = 0, sec = 0, delta0 = 0, butee = 0, k = 0;
    KOB_AB_CARA_REMBLAIS(phi, gamma, dejauge, sec, delta0, butee, k, &ierr);
    if (ierr != 0) return;
    value_line(latin1<"Angle de frottement interne (degré) :">, phi, 8, 3);
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite, &ierr);
    if (ierr != 0) return;
    if (unite == code_mot::METRE_KN) {
        value_line(latin1<"Poids spécifique (kN/m3)            :">, gamma, 8, 3);
        value_line(latin1<"Poids spécifique déjaugé (kN/m3)    :">, dejauge, 8, 3);
        value_line(latin1<"Poids spécifique du sol sec (kN/m3) :">, sec, 8, 3);
        value_line(latin1<"Inclinaison de la poussée (degre)   :">, delta0, 8, 3);
        value_line(latin1<"Coefficient de butée réduite        :">, butee, 8, 3);
    } else if (unite == code_mot::METRE_T) {
        value_line(latin1<"Poids spécifique (t/m3)             :">, gamma, 7, 3);
        value_line(latin1<"Poids spécifique déjaugé (t/m3)     :">, dejauge, 7, 3);
        value_line(latin1<"Poids spécifique du sol sec (t/m3)  :">, sec, 7, 3);
        value_line(latin1<"Inclinaison de la poussée (degre)   :">, delta0, 7, 3);
        value_line(latin1<"Coefficient de butée réduite        :">, butee, 7, 3);
    } else {
        ierr = err_programmation;
    }
    const std::string_view classe =
        k > permeabilite_limite ? latin1<" ; Sol situé sous nappe (très) perméable dans des conditions dynamiques">
                                : latin1<" ; Sol situé sous nappe imperméable dans des conditions dynamiques">;
    paragraph("  " + T_(latin1<"Perméabilité (10^(-6) m/s) :">) + " " + fixed(k * 1e6, 8, 3) + T_(classe));
    empty_paragraph();
}

// ---- Seismic data and note options ----

void KOB_RAP_SEISME(int& ierr) {
    double kh = 0, kv = 0, ag = 0, s = 0, n_max = 0;
    bool seisme = false, annexe_f = false;
    KOB_AB_SEISME(kh, kv, ag, s, seisme, n_max, annexe_f, &ierr);
    if (ierr != 0) return;
    if (seisme) {
        heading(T_(latin1<"DONNÉES LIÉES AU SÉISME :">));
        value_line("Coefficient sismique horizontal :", kh, 8, 3);
        value_line("Coefficient sismique vertical   :", kv, 8, 3);
        value_line(latin1<"Accélération de calcul (m/s2)   :">, ag, 8, 3);
        value_line(latin1<"Paramètre de sol                :">, s, 8, 3);
        if (n_max > n_max_negligeable) {
            int unite = 0;
            KOB_AB_SYSTEME_UNITE(unite, &ierr);
            if (ierr != 0) return;
            if (unite == code_mot::METRE_T)
                value_line(latin1<"Capacité portante ultime sous charge centrée (t)  :">, n_max, 8, 3);
            else
                value_line(latin1<"Capacité portante ultime sous charge centrée (kN) :">, n_max, 8, 3);
        }
        if (annexe_f) paragraph(T_(latin1<"Activation de l'annexe F de la norme EN1998-5 §F5">));
        // The data stay recalled as typed; the sentence says they are not used.
        if (const std::string_view pourquoi = seismic_cases_not_calculated(); !pourquoi.empty())
            paragraph(T_(pourquoi));
    }
    empty_paragraph();
}

std::string_view seismic_cases_not_calculated() {
    int ierr = 0;
    double kh = 0, kv = 0, ag = 0, s = 0, n_max = 0;
    bool seisme = false, annexe_f = false;
    // Reading the seismic data sets GLB_SEISME: the switch is left as it was.
    const bool switch_before = glb_seisme();
    KOB_AB_SEISME(kh, kv, ag, s, seisme, n_max, annexe_f, &ierr);
    set_glb_seisme(switch_before);
    if (ierr != 0 || !seisme) return {};
    int regle_elu = 0, regle_verification = 0;
    KOB_AB_REGLEMENT_PONDERATION_ELU(regle_elu, &ierr);
    if (ierr == 0) KOB_AB_REGLEMENT_VERIFICATION(regle_verification, &ierr);
    if (ierr != 0) return {};
    if (regle_elu == code_mot::FRANCAIS || regle_verification == code_mot::FRANCAIS)
        return latin1<"Cas sismiques demandés non calculés : le séisme n'est pas traité avec les règles françaises">;
    int type_sol = 0, type_fondation = 0;
    double phi = 0, cohesion = 0, cu = 0, qu = 0, gamma_rd = 0, gamma = 0, tau = 0;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, phi, cohesion, cu, qu, gamma_rd, gamma, tau, &ierr);
    if (ierr == 0 && type_sol == code_mot::SOL_COHERENT_FROTTANT)
        return latin1<"Cas sismiques demandés non calculés : le séisme n'est pas traité sur un sol de fondation cohérent et frottant">;
    return {};
}

void KOB_RAP_PARAMETRE_AVANCE_NDC(int& ierr) {
    heading(T_(latin1<"PARAMÈTRES AVANCÉS POUR LA NOTE DE CALCUL :">));
    SORTIES_NDC s;
    KOB_AB_PARAMETRE_AVANCE_NDC(s, &ierr);
    if (ierr != 0) return;
    // The eleventh switch (rdm_els) carries the text of the ULS results and the
    // twelfth that of the SLS results, as the keyword vocabulary pairs them.
    const std::array<std::pair<bool, std::string_view>, 13> switches = {{
        {s.rappel_donnees, latin1<"NDC sans le rappel des données">},
        {s.page_garde, "NDC sans la page de garde"},
        {s.sollicitations, latin1<"NDC sans les résultats des sollicitations">},
        {s.glissement, latin1<"NDC sans les résultats du glissement">},
        {s.renversement, latin1<"NDC sans les résultats du renversement">},
        {s.poinconnement, latin1<"NDC sans les résultats du poinçonnement ">},
        {s.cullman, latin1<"NDC sans les résultats de Cullman ">},
        {s.eau, latin1<"NDC sans les résultats de l'eau">},
        {s.chargements_exterieurs, latin1<"NDC sans les résultats des charges extérieures">},
        {s.sections, latin1<"NDC sans les résultats des sections">},
        {s.rdm_els, latin1<"NDC sans les résultats RDM à l'ELU">},
        {s.rdm_elu, latin1<"NDC sans les résultats RDM à l'ELS">},
        {s.theta, latin1<"NDC sans les résultats de l'inclinaison du parement fictif ">},
    }};
    bool all_on = true;
    for (const auto& [on, text] : switches) {
        if (on) continue;
        all_on = false;
        paragraph(T_(text));
    }
    if (all_on) paragraph(T_(latin1<"Tous les résultats sont écrits dans la NDC">));
    empty_paragraph();
}

void KOB_RAP_PARAMETRE_AVANCE_CALCUL(int& ierr) {
    heading(T_(latin1<"PARAMÈTRES AVANCÉS DE CALCUL :">));
    int points = 0;
    double largeur = 0, abscisse = 0, poids_eau = 0, peau = 0;
    bool comprimes = false, composee = false, fatigue = false;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(points, largeur, abscisse, poids_eau, peau, comprimes, composee, fatigue,
                                   &ierr);
    if (ierr != 0) return;
    // Without a density in the data: the one the calculation took, once known.
    if (const int pris = KOB_AB_POINTS_CULLMAN_PRIS(); pris > 0) points = pris;
    integer_line("Nombre de points de calcul sur le parement pour Cullman :", points, 4);
    value_line("Largeur de l'impact                                     :", largeur, 8, 3);
    value_line("Abscisse curviligne du point d'impact                   :", abscisse, 8, 3);
    value_line(latin1<"Quantité d'acier de peau règlementaire (cm²/ml largeur) :">, peau, 8, 3);
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite, &ierr);
    if (ierr != 0) return;
    if (unite == code_mot::METRE_KN)
        value_line("Poids volumique de l'eau (kN/m3)                        :", poids_eau, 8, 3);
    else if (unite == code_mot::METRE_T)
        value_line("Poids volumique de l'eau (t/m3)                         :", poids_eau, 7, 3);
    else
        ierr = err_programmation;
    if (comprimes)
        text_line(latin1<"Les aciers comprimés sont pris en compte lors du dimensionnement des sections">);
    if (composee) text_line(latin1<"La flexion composée est prise en compte lors du dimensionnement des sections">);
    if (fatigue)
        text_line(latin1<"Le critère de fatigue forfaitaire est pris en compte lors du dimensionnement des sections">);
    empty_paragraph();
}

// ---- Loadings ----

void KOB_RAP_CHARGEMENT_REMBLAI_AMONT(int& ierr) {
    heading(T_("RAPPEL DES CHARGEMENTS :"));
    heading(T_("REMBLAI AMONT :"), 3);
    int n = 0;
    KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(n, &ierr);
    if (ierr != 0) return;
    for (int i = 1; i <= n; ++i) {
        int numero = 0, type = 0;
        std::string titre;
        KOB_AB_NUM_CHARGEMENT_REMBLAI_AMONT(i, numero, &ierr);
        if (ierr != 0) return;
        KOB_AB_CHARGEMENT_REMBLAI_AMONT(i, type, titre, &ierr);
        if (ierr != 0) return;
        if (!loading_heading(type, numero, titre, ierr)) return;
        LOC_RAPPEL_CHARGE(i, ierr);
        if (ierr != 0) return;
        loading_drawing("svg/Chgmt_Rmb_Amont_", i);
    }
}

void KOB_RAP_CHARGEMENT_TETE_VOILE(int& ierr) {
    heading(T_(latin1<"TÊTE DE VOILE :">), 3);
    int n_tete = 0, n_amont = 0;
    KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(n_tete, &ierr);
    if (ierr != 0) return;
    KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(n_amont, &ierr);
    if (ierr != 0) return;
    if (n_tete + n_amont > max_chargements) {
        ierr = err_trop_de_chargements;
        return;
    }
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite, &ierr);
    if (ierr != 0) return;
    for (int i = 1; i <= n_tete; ++i) {
        int numero = 0, type = 0;
        std::string titre;
        double moment = 0, verticale = 0, horizontale = 0, tangente = 0;
        KOB_AB_NUM_CHARGEMENT_TETE_VOILE(i, numero, &ierr);
        if (ierr != 0) return;
        KOB_AB_CHARGEMENT_TETE_VOILE(i, type, titre, moment, verticale, horizontale, tangente, &ierr);
        if (ierr != 0) return;
        loading_heading(type, numero, titre, ierr);
        if (unite == code_mot::METRE_KN) {
            value_line("Moment (kN.m)                                 :", moment, 10, 3);
            value_line("Force verticale (kN)                          :", verticale, 10, 3);
            value_line("Force horizontale (kN)                        :", horizontale, 10, 3);
            tangent_line(tangente, 10);
        } else if (unite == code_mot::METRE_T) {
            value_line("Moment (t.m)                                  :", moment, 7, 3);
            value_line("Force verticale (t)                           :", verticale, 7, 3);
            value_line("Force horizontale (t)                         :", horizontale, 7, 3);
            tangent_line(tangente, 7);
        } else {
            ierr = err_programmation;
        }
        if (ierr == 0) loading_drawing("svg/Chgmt_Tete_Voile_", i);
        empty_paragraph();
        if (ierr != 0) return;
    }
}

void KOB_RAP_CHARGEMENT_REMBLAI_AVAL(int& ierr) {
    heading(T_("REMBLAI AVAL :"), 3);
    double densite = 0;
    KOB_AB_CHARGEMENT_REMBLAI_AVAL(densite, &ierr);
    if (ierr != 0) return;
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite, &ierr);
    if (ierr != 0) return;
    if (unite == code_mot::METRE_KN)
        value_line(latin1<"Densité de la surcharge sur le remblai aval (kPa) :">, densite, 8, 3);
    else if (unite == code_mot::METRE_T)
        value_line(latin1<"Densité de la surcharge sur le remblai aval (t/m2) :">, densite, 7, 3);
    else
        ierr = err_programmation;
    empty_paragraph();
}

// ---- Load-combination factors ----

void KOB_RAP_PONDERATION_ELS(int& ierr) {
    write_combination_table({.regle = KOB_AB_REGLEMENT_PONDERATION_ELS,
                             .nombre = KOB_AB_NBRE_COMB_PONDERATION_ELS,
                             .num_titre = KOB_AB_NUM_TITRE_COMB_ELS,
                             .gammas = KOB_AB_GAMMA_COMB_PONDERATION_ELS,
                             .prefix_eurocodes = latin1<"PONDÉRATIONS DES COMBINAISONS À L'ELS :">,
                             .prefix_other = latin1<"PONDÉRATIONS DES COMBINAISONS À L'ELS :">,
                             .titre = "Gamma ELS",
                             .format = "(F8.2)",
                             .clears_seismic_french = false,
                             .seismic = false,
                             .sls = true},
                            ierr);
}

void KOB_RAP_PONDERATION_ELU(int& ierr) {
    write_combination_table({.regle = KOB_AB_REGLEMENT_PONDERATION_ELU,
                             .nombre = KOB_AB_NBRE_COMB_PONDERATION_ELU,
                             .num_titre = KOB_AB_NUM_TITRE_COMB_ELU,
                             .gammas = KOB_AB_GAMMA_COMB_PONDERATION_ELU,
                             .prefix_eurocodes = latin1<"PONDÉRATIONS DES COMBINAISONS À L'ELU :">,
                             .prefix_other = latin1<"PONDÉRATIONS DES COMBINAISONS À L'ELU :">,
                             .titre = "Gamma ELU",
                             .format = "(F8.3)",
                             .clears_seismic_french = true,
                             .seismic = false,
                             .sls = false},
                            ierr);
}

void KOB_RAP_PONDERATION_ELU_SISMIQUE(int& ierr) {
    write_combination_table({.regle = KOB_AB_REGLEMENT_PONDERATION_ELU,
                             .nombre = KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE,
                             .num_titre = KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE,
                             .gammas = KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE,
                             .prefix_eurocodes = latin1<"PONDÉRATIONS DES COMBINAISONS À L'ELU SISMIQUE :">,
                             .prefix_other = latin1<"PONDÉRATIONS DES COMBINAISONS À L'ELU :">,
                             .titre = "Gamma ELU",
                             .format = "(F8.3)",
                             .clears_seismic_french = false,
                             .seismic = true,
                             .sls = false},
                            ierr);
}

// ---- Materials and safety factors ----

// The strengths in t/m2 run to tens of thousands: ten characters hold them
// where the seven of the other t lines cannot.
constexpr int largeur_resistance_t = 10;

void KOB_RAP_BETON(int& ierr) {
    heading(T_(latin1<"BÉTON :">));
    double fck = 0, poids = 0;
    KOB_AB_BETON(fck, poids, &ierr);
    if (ierr != 0) return;
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite, &ierr);
    if (ierr != 0) return;
    if (unite == code_mot::METRE_KN) {
        value_line(latin1<"Résistance caractéristique à la compression (MPa)  :">, fck, 8, 3);
        value_line("Poids volumique (kN/m3)                            :", poids, 8, 3);
    } else if (unite == code_mot::METRE_T) {
        value_line(latin1<"Résistance caractéristique à la compression (t/m2) :">, fck, largeur_resistance_t, 3);
        value_line("Poids volumique (t/m3)                             :", poids, 7, 3);
    } else {
        ierr = err_programmation;
    }
    empty_paragraph();
}

void KOB_RAP_ACIER_PASSIF(int& ierr) {
    heading(T_("ACIERS PASSIFS :"));
    double fyk = 0, diametre = 0, enrobage = 0, fatigue = 0, fissure = 0;
    KOB_AB_ACIER_PASSIF(fyk, diametre, enrobage, fatigue, fissure, &ierr);
    if (ierr != 0) return;
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite, &ierr);
    if (ierr != 0) return;
    // The cap the design applies, when it is not the criterion as given
    // (0.8 fyk, or 300 MPa under the lump-sum fatigue rule).
    int points = 0;
    double largeur = 0, abscisse = 0, poids_eau = 0, peau = 0;
    bool comprimes = false, composee = false, forfaitaire = false;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(points, largeur, abscisse, poids_eau, peau, comprimes, composee, forfaitaire,
                                   &ierr);
    if (ierr != 0) return;
    const double cap = limite_acier_caracteristique(fyk, fatigue, unite == code_mot::METRE_T ? 30000.0 : 300.0,
                                                    forfaitaire);
    if (unite == code_mot::METRE_KN) {
        value_line(latin1<"Limite élastique garantie (MPa)                            :">, fyk, 8, 3);
        value_line(latin1<"Contrainte admissible ELS Cara (MPa) (Critère de fatigue)  :">, fatigue, 8, 3);
        if (cap != fatigue) value_line(latin1<"Contrainte de l'acier retenue aux ELS Cara (MPa)           :">, cap, 8, 3);
        value_line(latin1<"Diamètre des armatures (m)                                 :">, diametre, 8, 3);
        value_line("Enrobage (m)                                               :", enrobage, 8, 3);
        value_line(latin1<"Ouverture de fissure maximale aux ELS fréquents (mm)       :">, fissure, 8, 3);
    } else if (unite == code_mot::METRE_T) {
        value_line(latin1<"Limite élastique garantie (t/m2)                           :">, fyk, largeur_resistance_t, 3);
        value_line(latin1<"Contrainte admissible ELS Cara (t/m2) (Critère de fatigue) :">, fatigue,
                   largeur_resistance_t, 3);
        if (cap != fatigue)
            value_line(latin1<"Contrainte de l'acier retenue aux ELS Cara (t/m2)          :">, cap, largeur_resistance_t, 3);
        value_line(latin1<"Diamètre des armatures (m)                                 :">, diametre, 7, 3);
        value_line("Enrobage (m)                                               :", enrobage, 7, 3);
        value_line(latin1<"Ouverture de fissure maximale aux ELS fréquents (mm)       :">, fissure, 7, 3);
    } else {
        ierr = err_programmation;
    }
    empty_paragraph();
}

void KOB_RAP_COEFF_SECURITE(int& ierr) {
    int regle = 0;
    KOB_AB_REGLEMENT_VERIFICATION(regle, &ierr);
    if (ierr != 0) return;
    std::string titre;
    if (regle == code_mot::EUROCODES) {
        titre = joined(latin1<"PARAMÈTRES AVANCÉS DE JUSTIFICATION :">, latin1<"Règles Eurocodes">);
    } else if (regle == code_mot::FRANCAIS) {
        titre = joined(latin1<"PARAMÈTRES AVANCÉS DE JUSTIFICATION :">, latin1<"Règles françaises">);
        // The seismic situations exist only under the Eurocodes.
        set_glb_seisme(false);
    } else {
        ierr = err_programmation;
    }
    heading(titre);
    if (regle == code_mot::EUROCODES) {
        std::array<double, nombre_coeff_ec> coeffs{};
        KOB_AB_COEFF_SECURITE_EC(coeffs, &ierr);
        if (ierr != 0) return;
        const std::array<std::string_view, nombre_coeff_ec> labels = {
            "Coeff. de secu portance ELS cara et QP                        :",
            "Coeff. de secu methode calcul portance ELS cara et QP         :",
            "Coeff. de secu limitation excentrement ELS cara               :",
            "Coeff. de secu portance ELU fond                              :",
            "Coeff. de secu portance ELU acci                              :",
            "Coeff. de secu methode calcul portance ELU fond et acci       :",
            "Coeff. de secu limitation excentrement ELU fond               :",
            "Coeff. de secu glissement ELU fond                            :",
            "Coeff. de secu methode estimation glissement ELU fond et acci :",
            "Coeff. de secu glissement ELU acci                            :"};
        for (std::size_t k = 0; k < labels.size(); ++k) value_line(labels[k], coeffs[k], 6, 3);
    } else if (regle == code_mot::FRANCAIS) {
        std::array<double, nombre_coeff_fr> coeffs{};
        KOB_AB_COEFF_SECURITE_FR(coeffs, &ierr);
        if (ierr != 0) return;
        const std::array<std::string_view, nombre_coeff_fr> labels = {
            latin1<"Coeff. de secu vertical   ELS cara (non-poinçonnement)  :">,
            latin1<"Coeff. de secu horizontal ELS cara (non-poinçonnement)  :">,
            "Coeff. de secu ELS qperm           (largeur de semelle) :",
            "Coeff. de secu ELS cara            (largeur de semelle) :",
            latin1<"Coeff. de secu vertical   ELU fond (non-poinçonnement)  :">,
            latin1<"Coeff. de secu horizontal ELU fond (non-poinçonnement)  :">,
            "Coeff. de secu phi frottement ELU fond (non-glissement) :",
            latin1<"Coeff. de secu cohésion       ELU fond (non-glissement) :">,
            "Coeff. de secu ELU fond            (largeur de semelle) :"};
        for (std::size_t k = 0; k < labels.size(); ++k) value_line(labels[k], coeffs[k], 6, 3);
    }
    empty_paragraph();
}

// ---- The document ----

namespace {

// Every warning of the data reading, as the console and the log gave it: the
// run went on with what the recall shows, and the reader must know why.
void data_reading_warnings_paragraph() {
    const std::vector<std::string>& lignes = data_reading_warnings();
    if (lignes.empty()) return;
    heading(T_(latin1<"AVERTISSEMENTS DE LA LECTURE DES DONNÉES :">));
    for (const std::string& ligne : lignes) paragraph("  " + std::string(ltrim(ligne)));
    empty_paragraph();
}

}  // namespace

void KOB_RAP_RAPPELLER(std::string_view nom_base, int mode_entete, int& ierr, const KOB_RAP_DIMENSIONS& d) {
    ierr = 0;
    SORTIES_NDC sorties;
    KOB_AB_PARAMETRE_AVANCE_NDC(sorties, &ierr);
    if (ierr != 0) return;
    const std::string langue = glb_code_langue() == code_langue::english ? "en" : "fr";
    const std::string titre(cut(T_(latin1<"Rappel des données">), LONGUEUR_TITRE));
    const std::string sous_titre(cut(T_("Logiciel KOB 3.10, VOSKARN"), LONGUEUR_TITRE));
    if (!sorties.rappel_donnees) return;

    UTL_02_INITIALISER({.unite_txt = UNITE_RAPPEL_TXT,
                        .unite_html = UNITE_RAPPEL_HTML,
                        .type_logiciel = 2,
                        .numerotation_titres = true,
                        .sommaire_dynamique = true,
                        .sommaire_profondeur = 5,
                        .langue = langue});
    if (mode_entete == 1 || mode_entete == 0)
        UTL_02_ECRIRE_ENTETE(mode_entete == 1 ? 1 : 0, {.titre = titre, .sous_titre = sous_titre});
    heading(T_(latin1<"RAPPEL DES DONNÉES">), 1);

    KOB_RAP_PROGRAMME(ierr);
    if (ierr == 0) KOB_RAP_UTILISATEUR(ierr);
    if (ierr == 0) KOB_RAP_PROJET(ierr);
    if (ierr == 0) KOB_RAP_OPTIMISATION(ierr, d);
    if (ierr == 0) KOB_RAP_SYSTEME_UNITE(ierr);
    if (ierr != 0) return;

    int type = 0;
    KOB_AB_PROGRAMME_SEUL(type, &ierr);
    if (ierr != 0) return;
    if (type == code_mot::KOB_TE) {
        KOB_RAP_VOILE_KOB_TE(ierr);
        KOB_RAP_DIMENSIONS semelle;
        if (d.patin && d.talon && d.largeur_semelle)
            semelle = {.patin = d.patin, .talon = d.talon, .largeur_semelle = d.largeur_semelle};
        if (ierr == 0) KOB_RAP_SEMELLE(ierr, semelle);
    } else if (type == code_mot::KOB_POIDS) {
        KOB_RAP_DIMENSIONS corps;
        if (d.fruit && d.largeur_base && d.epaisseur_haut)
            corps = {.fruit = d.fruit, .largeur_base = d.largeur_base, .epaisseur_haut = d.epaisseur_haut};
        KOB_RAP_VOILE_KOB_POIDS(ierr, corps);
    } else {
        ierr = err_bloc_programme;
    }
    if (ierr == 0) KOB_RAP_AVERTISSEMENT_GEOMETRIE(type, ierr);
    if (ierr == 0) KOB_RAP_SECTIONS_CALCUL(ierr);
    if (ierr == 0) KOB_RAP_COTE_TERRE_ET_EAU(ierr);
    if (ierr == 0) KOB_RAP_SITUATION(ierr);
    if (ierr == 0) KOB_RAP_GEOM_REMBLAI(ierr);
    if (ierr == 0) KOB_RAP_SOL_FONDATION(ierr);
    if (ierr == 0) KOB_RAP_CARA_REMBLAIS(ierr);
    if (ierr == 0) KOB_RAP_SEISME(ierr);
    if (ierr != 0) return;

    heading(any_given(d) ? T_(latin1<"DESSIN DU KOB OPTIMISÉ :">) : T_("DESSIN DU KOB :"));
    UTL_02_ECRIRE_INCLUSION_OBJET_HTML("svg/Geometrie.svg", taille_dessin);

    KOB_RAP_CHARGEMENT_REMBLAI_AMONT(ierr);
    if (ierr == 0) KOB_RAP_CHARGEMENT_TETE_VOILE(ierr);
    if (ierr == 0) KOB_RAP_CHARGEMENT_REMBLAI_AVAL(ierr);
    if (ierr == 0) KOB_RAP_PONDERATION_ELS(ierr);
    if (ierr == 0) KOB_RAP_PONDERATION_ELU(ierr);
    if (ierr == 0 && glb_seisme()) KOB_RAP_PONDERATION_ELU_SISMIQUE(ierr);
    if (ierr == 0) KOB_RAP_BETON(ierr);
    if (ierr == 0 && type == code_mot::KOB_TE) KOB_RAP_ACIER_PASSIF(ierr);
    if (ierr == 0) KOB_RAP_COEFF_SECURITE(ierr);
    if (ierr == 0) KOB_RAP_PARAMETRE_AVANCE_NDC(ierr);
    if (ierr == 0) KOB_RAP_PARAMETRE_AVANCE_CALCUL(ierr);
    if (ierr != 0) return;
    // Last: the loadings' paragraphs above meet the strips moved to the face.
    data_reading_warnings_paragraph();
    if (const auto table = UTL_02_NOMBRE_NON_FINI()) {
        KOB_00_ERR_ACTU_EDIT(err_nombre_incorrect, &ierr, std::nullopt,
                             ": " + std::string(rtrim(titre)) + (table->empty() ? "" : ", " + *table));
        return;
    }

    if (mode_entete == 1)
        UTL_02_FINALISER_HTML(std::string(nom_base));
    else if (mode_entete == 0)
        UTL_02_FINALISER_HTML();
}

}  // namespace kob
