#include "kob_aa_principal.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "console.h"
#include "criteria_verdict.h"
#include "data_warnings.h"
#include "dec_lec_xml_lecture.h"
#include "footing_ways.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "com_pous_moyenne_mod.h"
#include "keyword_codes.h"
#include "kob1_err.h"
#include "kob2_err.h"
#include "kob2_sect.h"
#include "kob2_sem.h"
#include "kob2_stabi.h"
#include "kob2_teta.h"
#include "kob_00_obj_types.h"
#include "kob_ab_donnees.h"
#include "kob_cal_calculer.h"
#include "kob_cal_ferraillage.h"
#include "kob_calcul.h"
#include "kob_charg.h"
#include "kob_chgmt.h"
#include "kob_cullman1.h"
#include "kob_des_dessin_utl.h"
#include "kob_err_crit.h"
#include "kob_err_cullman.h"
#include "kob_kob.h"
#include "kob_ndc_ecrire.h"
#include "kob_opt_calculer.h"
#include "kob_parem.h"
#include "kob_parmnt.h"
#include "kob_rap_rappel.h"
#include "kob_remblai.h"
#include "kob_solam.h"
#include "kob_solav.h"
#include "kob_solfond.h"
#include "kob_stabi.h"
#include "run_switches.h"
#include "sc2_sections.h"
#include "shipped_files.h"
#include "stop_ways.h"
#include "point_ways.h"
#include "run_units.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"
#include "utl_03_convertion_resu.h"
#include "utl_04_dessin.h"

namespace kob {
namespace {

namespace fs = std::filesystem;

using namespace run_units;

// Kinds of partial notes, in the order of their units and codes.
constexpr std::array<std::string_view, nombre_notes> note_kinds = {"_NDC_Efforts", "_NDC_Criteres", "_NDC_Sections",
                                                                   "_NDC_Aciers"};
// Program type of the documents' headers.
constexpr int type_logiciel_kob = 2;
// Width of the general note's title and subtitle.
constexpr std::size_t largeur_titre_note = 130;

// The file names of a run, rebuilt at every run and never cut: two names cut
// at a fixed width could coincide and two units would write one file.
struct run_files {
    std::string dossier_ndc;  // notes folder, with its final slash
    std::string dossier_svg;  // svg folder, with its final slash
    std::string donnees;
    std::string err_txt, err_html;
    std::string rap_txt, rap_html;
    std::string ndc_txt, ndc_html;
    // Partial notes by case (1 to 3), kind (0 forces ... 3 steel) and form.
    std::array<std::array<std::string, 4>, nombre_cas_max> notes_txt;
    std::array<std::array<std::string, 4>, nombre_cas_max> notes_html;
    // The names of the design case under way, as the notes read them.
    KOB_00_TYPE_FICHIERS fichiers;
};

run_files files;
int GLB_NBRE_SITUATIONS = 1;

// Why the seismic cases the data ask for are not calculated; empty when they
// are, or when the data ask for none.
std::string seisme_non_calcule;

// The verdict of every design case calculated, kept for the general note:
// the result records of a case are replaced by the next case's.
struct case_verdict {
    int cas = 0;
    criteria_verdict criteres{};
    std::vector<section_verdict> sections{};
};
std::vector<case_verdict> verdicts;

void build_file_names(std::string_view repertoire, std::string_view nom_base) {
    const std::string data_stem = std::string(rtrim(repertoire)) + std::string(rtrim(nom_base));
    files = run_files{};
    files.dossier_ndc = data_stem + "_NDC_fichiers/";
    files.dossier_svg = files.dossier_ndc + "svg/";
    const std::string notes_stem = files.dossier_ndc + std::string(rtrim(nom_base));
    files.donnees = data_stem + ".kob";
    files.err_txt = notes_stem + "_ERR.txt";
    files.rap_txt = notes_stem + "_RAP.txt";
    files.ndc_txt = data_stem + "_NDC.txt";
    files.err_html = notes_stem + "_ERR.html";
    files.rap_html = notes_stem + "_RAP.html";
    files.ndc_html = data_stem + "_NDC.html";
    constexpr std::array<std::string_view, nombre_cas_max> case_suffix = {"", "_Seisme_Asc", "_Seisme_Dsc"};
    for (std::size_t c = 0; c < nombre_cas_max; ++c) {
        for (std::size_t k = 0; k < note_kinds.size(); ++k) {
            const std::string stem = notes_stem + std::string(note_kinds[k]) + std::string(case_suffix[c]);
            files.notes_txt[c][k] = stem + ".txt";
            files.notes_html[c][k] = stem + ".html";
        }
    }
}

// The partial-note name of a kind for a design case; any case other than 2 or
// 3 gives the static case's name.
const std::string& LOC_FIC_NDC(int kind, int cas, bool html) {
    const std::size_t c = (cas == 2 || cas == 3) ? static_cast<std::size_t>(cas - 1) : 0;
    const auto k = static_cast<std::size_t>(kind);
    return html ? files.notes_html[c][k] : files.notes_txt[c][k];
}

// Opens a document on its unit, replacing an earlier file. On failure the code
// is recorded and its line, with the absolute path the system refused (the
// file's, or its temporary's) and the system's reason, written if it is the
// first.
void LOC_OUVRIR_FICHIER(int unit, const std::string& name, int code, int& ierr) {
    errno = 0;
    ierr = units::open_write(unit, name) ? 0 : code;
    if (ierr == 0) return;
    const int reason = errno;
    KOB_00_ERR_ACTU_EDIT(code, &ierr, std::nullopt, path_and_reason(units::failed_path(), reason));
}

// Registers in the error state the units that are open on this run's files,
// the notes' units only WITH_NOTES: a unit still open on an earlier run's
// file, or not yet open, never receives this run's error line.
void register_error_units(bool with_notes) {
    const auto open = [](int unit) { return units::is_open(unit) ? unit : 0; };
    const auto note = [&](int unit) { return with_notes ? open(unit) : 0; };
    KOB_00_ERR_INITIALISER(open(unite_err_txt), note(unite_ndc_txt), note(note_unit(1, 0, false)),
                           note(note_unit(1, 1, false)), note(note_unit(1, 2, false)), note(note_unit(1, 3, false)),
                           open(unite_err_html), note(unite_ndc_html), note(note_unit(1, 0, true)),
                           note(note_unit(1, 1, true)), note(note_unit(1, 2, true)), note(note_unit(1, 3, true)),
                           true);
}

// Closes every document unit of the run, keeping the files, so that the next
// run of a batch starts with none of them open.
void close_run_units() {
    for (const int unit : {unite_ndc_txt, unite_ndc_html, unite_rap_txt, unite_rap_html}) units::close(unit);
    for (int cas = 1; cas <= nombre_cas_max; ++cas) {
        for (int kind = 0; kind < static_cast<int>(note_kinds.size()); ++kind) {
            units::close(note_unit(cas, kind, false));
            units::close(note_unit(cas, kind, true));
        }
    }
}

// Opens the eight partial notes of a design case, text then HTML.
void open_case_notes(int cas, int& ierr) {
    for (const bool html : {false, true}) {
        for (int kind = 0; kind < static_cast<int>(note_kinds.size()); ++kind) {
            LOC_OUVRIR_FICHIER(note_unit(cas, kind, html), LOC_FIC_NDC(kind, cas, html),
                               note_code(cas, kind, html), ierr);
            if (ierr != 0) return;
        }
    }
}

// Copies the pictures of the wall type (and of the seismic bearing formula)
// into the svg folder, each when present: from the working folder's Images,
// else from the Images of the shipped folder. A picture is a document the
// notes point to: a copy not made whole is recorded, for the run to tell.
void LOC_COPIE_FICHIER_SVG(const std::string& path_svg, int type_mur) {
    const auto copy_if_present = [&](std::string_view picture) {
        for (const fs::path& folder : {fs::path("Images"), fs::path(shipped_folder()) / "Images"}) {
            const fs::path source = folder / picture;
            std::error_code ec;
            if (!fs::is_regular_file(source, ec)) continue;
            units::copy_file(source.string(), (fs::path(path_svg) / picture).string());
            return;
        }
    };
    if (glb_seisme()) copy_if_present("Formule_Annexe_F_EN_1998_5.svg");
    if (type_mur == code_mot::KOB_POIDS) copy_if_present("Kob_Poids.svg");
    if (type_mur == code_mot::KOB_TE) copy_if_present("Kob_Te.svg");
}

// The seismic situations are calculated when the data ask for them, neither
// the ULS weighting rule nor the verification rule is the French rules, and
// the foundation soil is not cohesive-frictional. Decided here from the data,
// whatever the recall wrote.
void decide_seismic_switch(int type_sol, int& ierr) {
    double kh = 0, kv = 0, ag = 0, s = 0, n_max = 0;
    bool seisme = false, annexe_f = false;
    KOB_AB_SEISME(kh, kv, ag, s, seisme, n_max, annexe_f, &ierr);
    if (ierr != 0) return;
    int regle_elu = 0, regle_verification = 0;
    KOB_AB_REGLEMENT_PONDERATION_ELU(regle_elu, &ierr);
    if (ierr != 0) return;
    KOB_AB_REGLEMENT_VERIFICATION(regle_verification, &ierr);
    if (ierr != 0) return;
    set_glb_seisme(seisme && regle_elu != code_mot::FRANCAIS && regle_verification != code_mot::FRANCAIS &&
                   type_sol != code_mot::SOL_COHERENT_FROTTANT);
    seisme_non_calcule = std::string(seismic_cases_not_calculated());
}

// One line on the console and in the log.
void tell(const std::string& line) {
    console::write_line(line);
    units::write_line(unite_log, line);
}

// At the end of a design case: how many of its criteria read INSTABLE, the
// worst, and the count and worst of each table that fails, then each section
// that cannot be reinforced; nothing when every criterion reads Stable and
// every section was designed. The verdict is kept for the general note.
void announce_verdict(int cas, const KOB_00_TYPE_RESU_CRITERE& criteres, const KOB_00_TYPE_RESU_SECTION& sections) {
    int regle = 0, unite = 0;
    KOB_AB_REGLEMENT_VERIFICATION(regle);
    KOB_AB_SYSTEME_UNITE(unite);
    case_verdict verdict{.cas = cas,
                         .criteres = verdict_of_case(cas, criteres, regle == code_mot::FRANCAIS, unite),
                         .sections = unreinforceable_sections(sections)};
    for (const std::string& line : verdict_lines(cas, verdict.criteres)) tell(line);
    for (const section_verdict& s : verdict.sections) tell(" " + section_line(cas, s));
    verdicts.push_back(std::move(verdict));
}

// Without the style sheets, script and title page the documents are written
// unstyled and without menu: the user is told once, on the console and in the
// log, with the folder in which they were looked for.
void report_missing_shipped_files() {
    if (shipped_files_found(glb_code_langue() == code_langue::english)) return;
    std::error_code ec;
    std::string folder = fs::weakly_canonical(fs::absolute(shipped_folder(), ec), ec).string();
    if (ec) folder = shipped_folder();
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::string line =
        " " + std::string(rtrim(T_("Feuilles de style et page de garde introuvables dans :"))) + " " + folder;
    console::write_line(line);
    units::write_line(unite_log, line);
}

// Steps of the run up to the design cases; returns with IERR set at the
// first failure, its error line written.
void read_and_prepare(std::string_view nom_base, int type_exec, int& ierr) {
    report_missing_shipped_files();
    register_error_units(false);
    LOC_OUVRIR_FICHIER(unite_err_txt, files.err_txt, err_fichier_err_txt, ierr);
    if (ierr != 0) return;
    register_error_units(false);
    LOC_OUVRIR_FICHIER(unite_err_html, files.err_html, err_fichier_err_html, ierr);
    if (ierr != 0) return;
    units::write_line(unite_err_html, UTL_02_META_CHARSET);
    register_error_units(false);

    KOB_AB_INITIALISER(files.donnees, ierr);
    if (ierr != 0) {
        if (!KOB_00_ERR_LIGNE_ECRITE()) KOB_00_ERR_EDIT_SEULEMENT(ierr);
        return;
    }

    // From here an error line also reaches the general note, each unit once
    // it is open on this run's file.
    const auto open_note = [&](int unit, const std::string& name, int code) {
        if (ierr == 0) LOC_OUVRIR_FICHIER(unit, name, code, ierr);
        if (ierr == 0) register_error_units(true);
    };
    open_note(unite_ndc_txt, files.ndc_txt, err_fichier_ndc_txt);
    for (int kind = 0; kind < static_cast<int>(note_kinds.size()); ++kind)
        open_note(note_unit(1, kind, false), LOC_FIC_NDC(kind, 1, false), note_code(1, kind, false));
    open_note(unite_ndc_html, files.ndc_html, err_fichier_ndc_html);
    for (int kind = 0; kind < static_cast<int>(note_kinds.size()); ++kind)
        open_note(note_unit(1, kind, true), LOC_FIC_NDC(kind, 1, true), note_code(1, kind, true));
    if (ierr == 0) LOC_OUVRIR_FICHIER(unite_rap_txt, files.rap_txt, err_fichier_rap_txt, ierr);
    if (ierr == 0) LOC_OUVRIR_FICHIER(unite_rap_html, files.rap_html, err_fichier_rap_html, ierr);
    if (ierr != 0) return;

    // The logos that the HTML headers show, beside the documents of the notes folder.
    UTL_02_COPIER_LOGOS(files.dossier_ndc, type_logiciel_kob);
    KOB_RAP_RAPPELLER(nom_base, type_exec, ierr);
    if (ierr != 0) {
        // A data check that named its value has written its line already.
        if (!KOB_00_ERR_LIGNE_ECRITE()) KOB_00_ERR_EDIT_SEULEMENT(ierr);
        return;
    }

    int type_sol = 0, type_fondation = 0, ierr_sol = 0;
    double phi = 0, cohesion = 0, cu = 0, qu = 0, gamma_rd = 0, gamma = 0, tau = 0;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, phi, cohesion, cu, qu, gamma_rd, gamma, tau, &ierr_sol);
    if (type_sol == code_mot::SOL_COHERENT_FROTTANT) set_glb_seisme(false);
    units::close(unite_rap_txt);
    units::close(unite_rap_html);
    if (report_file_not_written(&ierr)) return;
    if (ierr_sol != 0) {
        ierr = ierr_sol;
        KOB_00_ERR_EDIT_SEULEMENT(ierr);
        return;
    }
    decide_seismic_switch(type_sol, ierr);
    if (ierr != 0) {
        KOB_00_ERR_EDIT_SEULEMENT(ierr);
        return;
    }

    GLB_NBRE_SITUATIONS = glb_seisme() ? 3 : 1;
    for (int cas = 2; ierr == 0 && cas <= GLB_NBRE_SITUATIONS; ++cas) open_case_notes(cas, ierr);
    if (ierr != 0) return;

    int type_mur = 0;
    KOB_AB_PROGRAMME_SEUL(type_mur);
    LOC_COPIE_FICHIER_SVG(files.dossier_svg, type_mur);
    if (report_file_not_written(&ierr)) return;

    KOB_DES_DESSINER_UTL(files.dossier_svg, ierr);
    if (ierr != 0 && !KOB_00_ERR_LIGNE_ECRITE()) KOB_00_ERR_EDIT_SEULEMENT(ierr);
}

// Fills the file-name record with the names of design case CAS.
void LOC_FICHIERS_DU_CAS(int cas) {
    KOB_00_OBJ_SET_FICHIERS(files.fichiers,
                            {.OPT_FIC_DONNEES = files.donnees,
                             .OPT_FIC_ERR_TXT = files.err_txt,
                             .OPT_FIC_RAP_TXT = files.rap_txt,
                             .OPT_FIC_NDC_TXT = files.ndc_txt,
                             .OPT_FIC_NDC_EFFORTS_TXT = LOC_FIC_NDC(0, cas, false),
                             .OPT_FIC_NDC_CRITERES_TXT = LOC_FIC_NDC(1, cas, false),
                             .OPT_FIC_NDC_SECTIONS_TXT = LOC_FIC_NDC(2, cas, false),
                             .OPT_FIC_NDC_ACIERS_TXT = LOC_FIC_NDC(3, cas, false),
                             .OPT_FIC_ERR_HTML = files.err_html,
                             .OPT_FIC_RAP_HTML = files.rap_html,
                             .OPT_FIC_NDC_HTML = files.ndc_html,
                             .OPT_FIC_NDC_EFFORTS_HTML = LOC_FIC_NDC(0, cas, true),
                             .OPT_FIC_NDC_CRITERES_HTML = LOC_FIC_NDC(1, cas, true),
                             .OPT_FIC_NDC_SECTIONS_HTML = LOC_FIC_NDC(2, cas, true),
                             .OPT_FIC_NDC_ACIERS_HTML = LOC_FIC_NDC(3, cas, true)});
}

// The dimensions found by an optimisation, for every case of the run.
struct dimensions_optimisees {
    double fruit = 0;           // %, gravity wall
    double base = 0;            // m, gravity wall
    double epaisseur_haut = 0;  // m, gravity wall
    double patin = 0;           // m, T-wall
    double talon = 0;           // m, T-wall
    double largeur = 0;         // m, T-wall footing
};

enum class optimisation { aucune, kob_poids, kob_te };

optimisation optimisation_demandee() {
    int code = 0;
    KOB_AB_OPTIMISATION(code);
    if (code == code_mot::BASE || code == code_mot::FRUIT) return optimisation::kob_poids;
    if (code == code_mot::SEMELLE || code == code_mot::PATIN || code == code_mot::TALON) return optimisation::kob_te;
    return optimisation::aucune;
}

// The optimisation over the N design cases. The four trial arrays live
// only for the search.
void optimiser(optimisation type, int n, double& theta, double& delta, dimensions_optimisees& dim, int& ierr) {
    const auto taille = static_cast<std::size_t>(n);
    std::vector<KOB_00_TYPE_RESU_EFFORT> els(taille), elu(taille);
    std::vector<KOB_00_TYPE_RESU_CRITERE> criteres(taille);
    std::vector<KOB_00_TYPE_RESU_SECTION> sections(taille);
    if (type == optimisation::kob_te) {
        KOB_OPT_CALCUL_KOB_TE(n, els, elu, criteres, sections, theta, delta, dim.patin, dim.talon, dim.largeur, ierr);
        // Its stop's lines written (a trial's slip line with its ways tried
        // as the user runs them, the search kept), what the other footing
        // searches find.
        if (ierr != 0) {
            ways::try_point_ways(n, {}, true);
            ways::write_footing_search_advice(n, ierr);
        }
    } else {
        KOB_OPT_CALCUL_KOB_POIDS(n, els, elu, criteres, sections, theta, delta, dim.fruit, dim.base,
                                 dim.epaisseur_haut, ierr);
    }
}

// Console only: the optimisation is over, the retained wall is calculated.
void banniere_calcul_complet() {
    const std::string diese(90, '#');
    console::write_line("");
    console::write_line(diese);
    console::write_line(
        T_(std::string(26, ' ') + "Lancement Calcul Complet de la Solution" + std::string(25, ' ')));
    console::write_line(diese);
}

// The recall written again from the start of its files, and the drawings,
// with the optimised wall. IERR set at the first failure, its error line
// written.
void rappel_et_dessins_optimises(std::string_view nom_base, int type_exec, optimisation type,
                                 const dimensions_optimisees& dim, int& ierr) {
    // The kept wall's documents are a set of their own: where one of them
    // is not written whole (whatever write fails), the typed wall's recall
    // and drawings still held aside never take their names beside them.
    units::hold_new_set();
    LOC_OUVRIR_FICHIER(unite_rap_txt, files.rap_txt, err_fichier_rap_txt, ierr);
    if (ierr == 0) LOC_OUVRIR_FICHIER(unite_rap_html, files.rap_html, err_fichier_rap_html, ierr);
    if (ierr != 0) {
        units::close(unite_rap_txt, false);
        units::discard_earlier_held_documents();
        return;
    }
    const bool te = type == optimisation::kob_te;
    const KOB_RAP_DIMENSIONS rappel =
        te ? KOB_RAP_DIMENSIONS{.patin = dim.patin, .talon = dim.talon, .largeur_semelle = dim.largeur}
           : KOB_RAP_DIMENSIONS{.fruit = dim.fruit, .largeur_base = dim.base, .epaisseur_haut = dim.epaisseur_haut};
    KOB_RAP_RAPPELLER(nom_base, type_exec, ierr, rappel);
    units::close(unite_rap_txt);
    units::close(unite_rap_html);
    if (ierr == 0 && report_file_not_written(&ierr)) {
        units::discard_earlier_held_documents();
        return;
    }
    if (ierr == 0) {
        const KOB_DES_DIMENSIONS_OPTIONS dessin =
            te ? KOB_DES_DIMENSIONS_OPTIONS{.patin = dim.patin, .talon = dim.talon, .largeur_semelle = dim.largeur}
               : KOB_DES_DIMENSIONS_OPTIONS{
                     .fruit = dim.fruit, .largeur_base = dim.base, .epaisseur_haut = dim.epaisseur_haut};
        KOB_DES_DESSINER_UTL(files.dossier_svg, ierr, dessin);
    }
    if (ierr != 0) units::discard_earlier_held_documents();
    if (ierr != 0 && !KOB_00_ERR_LIGNE_ECRITE()) KOB_00_ERR_EDIT_SEULEMENT(ierr);
}

// The recall written again from the start of its files once the first
// calculation has taken a Culmann density other than the one it stated
// (a default lowered on a long facing). IERR set at a failure, its line
// written.
void rappel_densite_prise(std::string_view nom_base, int type_exec, int& ierr) {
    LOC_OUVRIR_FICHIER(unite_rap_txt, files.rap_txt, err_fichier_rap_txt, ierr);
    if (ierr == 0) LOC_OUVRIR_FICHIER(unite_rap_html, files.rap_html, err_fichier_rap_html, ierr);
    if (ierr == 0) KOB_RAP_RAPPELLER(nom_base, type_exec, ierr);
    units::close(unite_rap_txt);
    units::close(unite_rap_html);
    if (ierr == 0 && report_file_not_written(&ierr)) return;
    if (ierr != 0) KOB_00_ERR_EDIT_SEULEMENT(ierr);
}

// A failed optimisation: the recall written before the search is written
// again saying that the search failed. The run's error stands; a failure
// here leaves the first recall in place.
void rappel_optimisation_en_echec(std::string_view nom_base, int type_exec) {
    // The data readers refuse to read while an error is recorded.
    int code = 0;
    KOB_00_ERR_VALEUR(&code);
    KOB_00_ERR_RAZ_ERREUR();
    if (units::open_write(unite_rap_txt, files.rap_txt) && units::open_write(unite_rap_html, files.rap_html)) {
        int ierr_rappel = 0;
        KOB_RAP_RAPPELLER(nom_base, type_exec, ierr_rappel, {.echec = true});
    }
    units::close(unite_rap_txt);
    units::close(unite_rap_html);
    KOB_00_ERR_RAZ_ERREUR();
    KOB_00_ERR_ACTUALISER(code);
    // Told beside the run's error, which stands.
    report_file_not_written();
}

// The calculation writes some error lines itself, with the figures that
// decided: the line is written once.
void erreur_du_calcul(int ierr) {
    if (!KOB_00_ERR_LIGNE_ECRITE()) KOB_00_ERR_EDIT_SEULEMENT(ierr);
}

// What the data alone refuse, checked before any design case or
// optimisation trial, in a full run and in a recall-only run alike. IERR set
// at a refusal, the lines of every refusal written.
void refus_avant_les_cas(int& ierr) {
    KOB_CAL_REFUS_DONNEES(GLB_NBRE_SITUATIONS, ierr);
    if (ierr != 0) erreur_du_calcul(ierr);
}

// The search the data ask for, where it ends before its first trial: its
// stop as the full run tells it, the ways out that the other searches find,
// and the recall saying that the search failed. Nothing when the search
// would try a wall, which the recall alone does not.
void recherche_sans_essai(std::string_view nom_base, int type_exec, int& ierr) {
    const optimisation type = optimisation_demandee();
    if (type == optimisation::aucune || !KOB_OPT_SANS_ESSAI()) return;
    double theta = 0, delta = 0;
    dimensions_optimisees dim;
    optimiser(type, GLB_NBRE_SITUATIONS, theta, delta, dim, ierr);
    if (ierr == 0) return;
    erreur_du_calcul(ierr);
    rappel_optimisation_en_echec(nom_base, type_exec);
}

// Every design case in turn: its calculation, then its notes, complete and
// closed before the next case is calculated. One set of result records
// serves every case. A wall asking for an optimisation is first optimised
// at case 1 over every case; each case is then calculated with the
// dimensions found, and case 1 rewrites the recall and the drawings.
void design_cases(std::string_view nom_base, int type_exec, int& ierr) {
    KOB_00_TYPE_RESU_EFFORT efforts_els, efforts_elu;
    KOB_00_TYPE_RESU_CRITERE criteres;
    KOB_00_TYPE_RESU_SECTION sections;
    double theta = 0, delta = 0;
    dimensions_optimisees dim;
    const int n = GLB_NBRE_SITUATIONS;
    const optimisation type = optimisation_demandee();
    const bool optimise = type != optimisation::aucune;
    refus_avant_les_cas(ierr);
    if (ierr != 0) return;
    // A search's trial stops before the sections, so the wall it keeps may
    // stop the whole calculation there. Its first case's stop is then held
    // back and, where a footing may change it, the search runs again, each
    // trial confirmed by the whole calculation; a run that ends pays nothing
    // for it.
    bool essais_confirmes = false;
    for (int cas = 1; cas <= n; ++cas) {
        if (optimise && cas == 1) {
            optimiser(type, n, theta, delta, dim, ierr);
            if (ierr != 0) {
                // A trial's slip line: its ways tried as the user runs
                // them, the search kept; the trial that met it named.
                ways::try_point_ways(n, {}, true);
                optim::write_stop_at_trial(ierr);
                rappel_optimisation_en_echec(nom_base, type_exec);
                return;
            }
            banniere_calcul_complet();
        }
        KOB_CAL_DIMENSIONS finales;
        // The footing width follows from the toe and heel.
        if (type == optimisation::kob_te) finales = {.PATIN_FINAL = dim.patin, .TALON_FINAL = dim.talon};
        if (type == optimisation::kob_poids) {
            finales = {.FRUIT_FINAL = dim.fruit, .BASE_FINAL = dim.base, .EPAISSEUR_HAUT_FINAL = dim.epaisseur_haut};
        }
        const bool retenir = optimise && cas == 1 && !essais_confirmes;
        std::vector<std::string> retenues;
        std::vector<std::string>* avant = retenir ? KOB_00_ERR_RETENIR(&retenues) : nullptr;
        KOB_CAL_CALCUL(cas, efforts_els, efforts_elu, criteres, sections, theta, delta, ierr, finales);
        if (retenir) KOB_00_ERR_RETENIR(avant);
        if (ierr != 0 && retenir && KOB_CAL_ARRET_HORS_SEMELLE(ierr)) {
            // No footing changes this stop: told as without a search, with
            // its own ways, the kept wall standing.
            for (const std::string& ligne : retenues)
                KOB_00_ERR_EDIT_SEULEMENT(ierr, {.texte_1 = error_line_without_head(ligne)});
        } else if (ierr != 0 && retenir) {
            // The log and console named the kept wall: they say why it goes.
            tell(" " + T_(literals::latin1<"Solution écartée, le calcul complet s'y arrête :">) + " " +
                 std::string(rtrim(KOB_00_ERR_CH_MESSAGE(ierr))));
            tell(" " + T_(literals::latin1<"nouvelle recherche, chaque essai confirmé par le calcul complet">));
            KOB_00_ERR_RAZ_ERREUR();
            ierr = 0;
            essais_confirmes = true;
            KOB_OPT_CONFIRMER_ESSAIS(true);
            cas = 0;
            continue;
        }
        if (ierr != 0) {
            ways::try_point_ways(n, finales, optimise);
            erreur_du_calcul(ierr);
            ways::write_ways_after_stop(n, ierr, finales, optimise);
            return;
        }
        if (optimise && cas == 1) {
            rappel_et_dessins_optimises(nom_base, type_exec, type, dim, ierr);
            if (ierr != 0) return;
        } else if (cas == 1 && KOB_AB_POINTS_CULLMAN_REDITS()) {
            rappel_densite_prise(nom_base, type_exec, ierr);
            if (ierr != 0) return;
        }
        if (cas == 1) {
            // The recall and drawings are the last of the run: they take
            // their names, for the notes to point to.
            units::hold_documents(false);
            if (!units::publish_held_documents() && report_file_not_written(&ierr)) return;
        }
        KOB_NDC_ECRIRE_INITIALISATION_GLB(cas);
        LOC_FICHIERS_DU_CAS(cas);
        KOB_NDC_EDITER(cas, nom_base, efforts_els, efforts_elu, criteres, sections, theta, delta, ierr);
        if (ierr == 0 && report_file_not_written(&ierr)) return;
        if (ierr != 0) {
            if (!KOB_00_ERR_LIGNE_ECRITE()) KOB_00_ERR_EDIT_SEULEMENT(ierr);
            return;
        }
        announce_verdict(cas, criteres, sections);
    }
    if (!seisme_non_calcule.empty()) tell(" " + std::string(rtrim(T_(seisme_non_calcule))));
}

// One verdict line of the general note: in HTML a link to the document
// LINKED when it was written (an output switch may leave it empty).
void write_verdict_line(std::string_view nom_base, const std::string& line, const std::string& linked) {
    UTL_02_ECRIRE_TEXTE_TXT(line, unite_ndc_txt);
    std::string html = line;
    UTL_03_CARACTERE_INTERDIT_HTML(html);
    std::error_code ec;
    if (fs::file_size(linked, ec) > 0 && !ec) {
        // Relative to the general note, which stands beside the notes folder.
        std::string href = url_encoded(nom_base) + "_NDC_fichiers/" + url_encoded(fs::path(linked).filename().string());
        UTL_03_CARACTERE_INTERDIT_HTML(href);
        html = "<a href='" + href + "'>" + html + "</a>";
    }
    units::write_line(unite_ndc_html, "<p>" + html + "</p>");
}

// The general note's opening verdicts, right after its title page: whether
// the data were read with warnings, linked to the recall that lists them
// (listing them itself when the recall is not written); then the verdict of every design case, its criteria linked to the case's
// criteria note, then each section that cannot be reinforced, linked to its
// steel note.
void write_verdicts(std::string_view nom_base) {
    using namespace kob::literals;
    const std::size_t avertissements = data_reading_warnings().size();
    if (verdicts.empty() && avertissements == 0) return;
    if (avertissements > 0) {
        // Without a recall (an output switch) the warnings are listed here.
        std::error_code ec;
        const bool rappel = fs::file_size(files.rap_html, ec) > 0 && !ec;
        std::string line = T_(latin1<"Données lues avec des avertissements">) + " " + T_(":") + " " +
                           std::to_string(avertissements);
        if (rappel) line += ", " + T_(latin1<"voir le rappel des données">);
        write_verdict_line(nom_base, line, files.rap_html);
        if (!rappel) {
            for (const std::string& warning : data_reading_warnings())
                write_verdict_line(nom_base, "  " + std::string(ltrim(warning)), files.rap_html);
        }
    }
    constexpr int note_criteres = 1, note_aciers = 3;
    for (const case_verdict& v : verdicts) {
        write_verdict_line(nom_base, general_note_line(v.cas, v.criteres), LOC_FIC_NDC(note_criteres, v.cas, true));
        for (const section_verdict& s : v.sections)
            write_verdict_line(nom_base, section_line(v.cas, s), LOC_FIC_NDC(note_aciers, v.cas, true));
    }
    // The merged recall opens on a page of its own.
    units::write_line(unite_ndc_txt, "\f");
}

// The general note: its title page, then the recall and the notes of every
// case merged into it. The recall and note units the merge reads through are
// all closed by now.
void general_note(std::string_view nom_base, int& ierr) {
    using namespace kob::literals;
    const std::string langue = glb_code_langue() == code_langue::english ? "en" : "fr";
    UTL_02_INITIALISER(
        {.unite_txt = unite_ndc_txt, .unite_html = unite_ndc_html, .type_logiciel = type_logiciel_kob, .langue = langue});
    const std::string titre(cut(T_(latin1<"Note de calcul générale">), largeur_titre_note));
    const std::string sous_titre(cut(T_("Logiciel KOB 3.10, VOSKARN"), largeur_titre_note));
    // The general note stands beside the notes folder, where the logos were copied.
    const std::string logos = url_encoded(nom_base) + "_NDC_fichiers/";
    UTL_02_ECRIRE_ENTETE(0, {.titre = titre, .sous_titre = sous_titre, .dossier_logos = logos});
    write_verdicts(nom_base);
    for (int cas = 1; cas <= GLB_NBRE_SITUATIONS; ++cas) {
        KOB_NDC_ECRIRE_INITIALISATION_GLB(cas);
        LOC_FICHIERS_DU_CAS(cas);
        KOB_NDC_FUSION(cas, nom_base, files.fichiers, ierr);
        if (ierr != 0) {
            KOB_00_ERR_EDIT_SEULEMENT(ierr);
            return;
        }
    }
    UTL_02_FINALISER();
    units::close(unite_ndc_txt);
    units::close(unite_ndc_html);
    if (report_file_not_written(&ierr)) return;
    // One closing line for the run, however many design cases were merged.
    console::write_line(T_("Fusion des NDC / creation NDC generale effectuees"));
    console::write_line("");
}

// Back to the program-start state: every module that keeps state from one
// run to the next, so that the files of a batch never see each other.
void reset_run_state() {
    reset_glb_seisme();
    GLB_NBRE_SITUATIONS = 1;
    seisme_non_calcule.clear();
    verdicts.clear();
    // Wall library and its error families.
    KOB_KOB_RESET_ETAT();
    KOB_SOLAM_RESET_ETAT();
    KOB_PAREM_RESET_ETAT();
    KOB_SOLAV_RESET_ETAT();
    KOB_SOLFOND_RESET_ETAT();
    KOB_CHGMT_RESET_ETAT();
    KOB_CALCUL_RESET_ETAT();
    KOB2_SEM_RESET_ETAT();
    KOB1_ERR_RESET_ETAT();
    KOB2_ERR_RESET_ETAT();
    KOB_ERR_CRIT_RESET_ETAT();
    // Thrust engine.
    KOB_REMBLAI_RESET_ETAT();
    KOB_CULL1_RESET_ETAT();
    KOB_PARMNT_RESET_ETAT();
    KOB_CHARG_RESET_ETAT();
    KOB_ERR_CULLMAN_RESET_ETAT();
    // Actions, stability, internal forces, section design.
    KOB2_STABI_RESET_ETAT();
    KOB2_TETA_RESET_ETAT();
    KOB_STABI_RESET_ETAT();
    COM_POUS_RESET_ETAT();
    KOB2_SECT_RESET_ETAT();
    KOB_CAL_FERRAILLAGE_RESET_ETAT();
    SC2_RESET_ETAT();
    // Documents.
    KOB_NDC_ECRIRE_RESET_ETAT();
    KOB_DES_RESET_ETAT();
    UTL_04_RESET_ETAT();
    KOB_OPT_RESET_ETAT();
    UTL_02_RESET();
    // The data of an earlier run of a batch, its unknown elements included.
    KOB_AB_RESET_ETAT();
}

// End of the run: error files deleted after a run without error; otherwise
// they receive the closing line and stay, the log and the console get the
// message naming the error file, and the error state is cleared for the next
// run of a batch. A document closed here that could not be written whole
// makes the run one with an error. True when the run ended with an error.
bool end_of_run(int& ierr) {
    // The unknown elements were named when the file was read, among the
    // first lines: they are repeated where the run ends.
    const std::string inconnus = DEC_LEC_XML_LIGNE_INCONNUS();
    // A note still open after a stop could not be written: no empty or
    // partial note stays beside the complete ones of earlier cases.
    if (ierr != 0) {
        for (int cas = 1; cas <= nombre_cas_max; ++cas) {
            for (int kind = 0; kind < static_cast<int>(note_kinds.size()); ++kind) {
                units::close(note_unit(cas, kind, false), false);
                units::close(note_unit(cas, kind, true), false);
            }
        }
    }
    close_run_units();
    // What the run held aside is the last it wrote of those documents.
    units::hold_documents(false);
    units::publish_held_documents();
    report_file_not_written(&ierr);
    if (ierr == 0) {
        units::close(unite_err_txt, false);
        units::close(unite_err_html, false);
        if (!inconnus.empty()) tell(inconnus);
        return false;
    }
    UTL_02_ECRIRE_TEXTE(T_("==> EXECUTION ABANDONNEE"), {.unite_txt = unite_err_txt, .unite_html = unite_err_html});
    units::close(unite_err_txt);
    units::close(unite_err_html);
    // An error file the disk could not take is named instead of pointed to:
    // its units are closed, so its line reaches the log and the console only.
    // One never opened (its folder refused it) is not pointed to either.
    std::error_code ec_err;
    const bool err_ecrit = !report_file_not_written() && fs::is_regular_file(files.err_html, ec_err);
    const std::string message = T_("Une erreur est survenue ! Consultez le fichier Erreur : xxx_ERR.html");
    if (err_ecrit) {
        units::write_line(unite_log, " " + message);
        console::write_line(" " + message);
        // The message names the file by a placeholder: its actual path follows.
        std::error_code ec;
        const fs::path err_path = fs::absolute(files.err_html, ec).lexically_normal();
        const std::string where = " " + (ec ? files.err_html : err_path.string());
        units::write_line(unite_log, where);
        console::write_line(where);
    }
    if (!inconnus.empty()) tell(inconnus);
    ierr = 0;
    KOB_00_ERR_RAZ_ERREUR();
    return true;
}

}  // namespace

run_outcome KOB_AA_EXECUTER(std::string_view repertoire, std::string_view nom_base, std::optional<int> type_exec_arg) {
    int ierr = 0;
    reset_run_state();
    build_file_names(repertoire, nom_base);
    // The recall and the drawings may be written again after the first
    // case's calculation (a search's kept wall, the density taken): until
    // then they stay aside, so that a run stopped in between leaves none of
    // the first under the names of the last.
    units::discard_held_documents();
    units::hold_documents(true);
    const int type_exec = type_exec_arg.value_or(1);

    read_and_prepare(nom_base, type_exec, ierr);
    if (ierr == 0 && type_exec != 0) {
        design_cases(nom_base, type_exec, ierr);
        if (ierr == 0) general_note(nom_base, ierr);
    } else if (ierr == 0) {
        // A recall-only run refuses what the full run would refuse before
        // its first case, so that checking a file this way tells the truth.
        refus_avant_les_cas(ierr);
        if (ierr == 0) recherche_sans_essai(nom_base, type_exec, ierr);
    }
    return end_of_run(ierr) ? run_outcome::ended_with_error : run_outcome::ended_without_error;
}

}  // namespace kob
