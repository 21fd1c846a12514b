// The calculation notes of a design case: the note driver, the unit set-up of
// the notes, the chapter writers of the forces, criteria, sections and steel
// notes and their table builders, and the merge of a case into the general
// note.
//
// The notes compute nothing: they print the result records as the
// calculation left them, through the result writer, on the units that the
// principal driver opened. A chapter writer writes on the writer's current
// units and never names a unit; a table builder builds one table record and
// hands it to the writer.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "kob_00_obj_types.h"

namespace kob {

// Design cases (CAS_CALCUL): 2 and 3 are the seismic cases, any other value
// is the static case.
inline constexpr int cas_statique = 1;
inline constexpr int cas_seisme_ascendant = 2;
inline constexpr int cas_seisme_descendant = 3;

// The notes' share of the run's units, for one design case.
struct KOB_NDC_UNITES {
    int ndc_txt = 0, ndc_html = 0;            // general note
    int efforts_txt = 0, efforts_html = 0;    // forces note
    int criteres_txt = 0, criteres_html = 0;  // criteria note
    int sections_txt = 0, sections_html = 0;  // sections note
    int aciers_txt = 0, aciers_html = 0;      // steel note
};

// Selects the units of design case CAS_CALCUL (any case other than 2 and 3
// takes the static case's units).
void KOB_NDC_ECRIRE_INITIALISATION_GLB(int cas_calcul);
// The unit table as the last set-up left it (the static case's before any).
const KOB_NDC_UNITES& KOB_NDC_ECRIRE_UNITES();
// Back to the load state: units of the static case, blank note title and
// subtitle, language tag "fr".
void KOB_NDC_ECRIRE_RESET_ETAT();

// Writes the forces, criteria, sections and steel notes of one design case,
// each switched by the output options of the data: header, body, HTML
// finalisation, both files closed, one console line; the console first gets
// the banner of the note writing. Only a T-wall has a steel note: when its
// sections could not be reinforced the note says so under its title, and a
// gravity wall's steel files are deleted. The files of a note that is not
// written are closed empty, so that the merge finds them complete. IERR is
// 0, or the code of a chapter that failed: the call then ends at once, the
// note under way neither finalised nor closed (the sections note is
// finalised and closed first).
void KOB_NDC_EDITER(int cas_calcul, std::string_view nom_base, const KOB_00_TYPE_RESU_EFFORT& efforts_els,
                    const KOB_00_TYPE_RESU_EFFORT& efforts_elu, const KOB_00_TYPE_RESU_CRITERE& criteres,
                    const KOB_00_TYPE_RESU_SECTION& sections, double theta, double delta, int& ierr);

// Body of the forces note: case title, picture of the wall type, then the SLS
// block (static case only) and the ULS block, each with the resultants, the
// weights, the thrusts, the water and the loads as the switches ask.
// THETA and DELTA are the angles of the virtual back, in degrees. IERR is 0
// on return, or 1003020 when the copies of a record could not be made.
void KOB_NDC_EFFORTS(int cas_calcul, const KOB_00_TYPE_RESU_EFFORT& efforts_els,
                     const KOB_00_TYPE_RESU_EFFORT& efforts_elu, double theta, double delta, int& ierr);

// One table of force resultants: number, title, H, V, M about A and M about
// O per combination, headed in the unit system of the data.
void KOB_NDC_ECRIRE_TABLEAU_EFFORT(strided_span<const KOB_00_TYPE_EFFORT> effort,
                                   std::optional<std::string_view> titre = std::nullopt);

// Body of the criteria note: bearing and uplift at the SLS (static case
// only), then bearing (seismic bearing in the seismic cases), overturning and
// sliding at the ULS, as the switches ask. IERR as for the forces note.
void KOB_NDC_CRITERES(int cas_calcul, const KOB_00_TYPE_RESU_CRITERE& criteres, int& ierr);

// Body of the sections note: case title, then per limit state (SLS in the
// static case only, ULS always) the internal forces section by section and
// combination by combination. A gravity wall with its base as only section
// gets no body. IERR is 0 on return, or 1003020 when the copies of the
// record could not be made.
void KOB_NDC_SECTIONS(int cas_calcul, const KOB_00_TYPE_RESU_SECTION& sections, int& ierr);

// One section under every combination of a limit state: number, title, N, T
// and M per combination, headed in the unit system of the data.
void KOB_NDC_ECRIRE_TABLEAU_SECTION(strided_span<const KOB_00_TYPE_SECTION> section,
                                    std::optional<std::string_view> titre = std::nullopt);
// Every section under one combination: section (named, or its position),
// level, thickness, N, T and M per section.
void KOB_NDC_ECRIRE_TABLEAU_SECTION_COMBI(strided_span<const KOB_00_TYPE_SECTION> section,
                                          std::optional<std::string_view> titre = std::nullopt);

// Body of the steel note of a T-wall: case title, the bars of every section
// with the two notes on the spacing minimum, the minimum steel, the largest
// SLS stresses (static case only) and the design forces of each section.
// The static case shows its SLS records, a seismic case its ULS records.
// IERR is 0 on return, or 1003020 when the copies of the record could not
// be made.
void KOB_NDC_ACIERS(int cas_calcul, const KOB_00_TYPE_RESU_SECTION& sections, int& ierr);

// Body of the steel note of a T-wall whose sections cannot all be
// reinforced: the heading "SECTIONS NON FERRAILLABLES", the block length of
// the forces, then each such section with the combination it carries least
// of (the record the design stage marked), its design forces and the reason
// the stage gave; then the steel of the case as KOB_NDC_ACIERS writes it,
// in which such a section shows no steel and its reason as comment. IERR as
// for KOB_NDC_ACIERS.
void KOB_NDC_ACIERS_NON_FERRAILLABLES(int cas_calcul, const KOB_00_TYPE_RESU_SECTION& sections, int& ierr);

// Bars of every section (combination x section records; the first
// combination's record stands for its section): level, thickness, bar
// diameter, bars and area of each face, and when any section has a comment
// every comment of the section, from SECTIONS_EL then OTHERS, each once.
void KOB_NDC_ECRIRE_TABLEAU_AS(
    record_matrix_view<const KOB_00_TYPE_SECTION> sections_el, std::optional<std::string_view> titre = std::nullopt,
    std::initializer_list<record_matrix_view<const KOB_00_TYPE_SECTION>> others = {});
// Largest SLS stresses (combination x section records): three rows per
// section (CARA, FREQ, QPERM), concrete and steel at the top and bottom
// faces, the value of largest magnitude over the combinations of the type,
// in MPa.
void KOB_NDC_ECRIRE_TABLEAU_SIGMA_ELS(record_matrix_view<const KOB_00_TYPE_SECTION> sections,
                                     std::optional<std::string_view> titre = std::nullopt);
// Designed and minimum steel areas of every section, one record each.
void KOB_NDC_ECRIRE_TABLEAU_AS_REGLEMENTAIRE(strided_span<const KOB_00_TYPE_SECTION> section,
                                             std::optional<std::string_view> titre = std::nullopt);
// Design forces of one section: its SLS then its ULS records, numbered
// from 1 across both, with their limit-state labels; the normal force is
// the design's, "flexion simple" where bending alone dropped a compression.
void KOB_NDC_ECRIRE_TABLEAU_EFFORT_CALCUL_DETAIL(strided_span<const KOB_00_TYPE_SECTION> section_els,
                                                 strided_span<const KOB_00_TYPE_SECTION> section_elu,
                                                 std::optional<std::string_view> titre = std::nullopt);

// The sections that cannot be reinforced (combination x section records of
// each limit state): per section whose record is marked NON_FERRAILLABLE,
// its name, the combination's title and limit state, and its design N and M.
void KOB_NDC_ECRIRE_TABLEAU_NON_FERRAILLABLES(record_matrix_view<const KOB_00_TYPE_SECTION> sections_els,
                                              record_matrix_view<const KOB_00_TYPE_SECTION> sections_elu,
                                              std::optional<std::string_view> titre = std::nullopt);

// Appends design case CAS_CALCUL to the general note, open on the units of
// the unit table: the text of the recall and of each partial note of the
// case, each followed by a form-feed line, and the HTML index entries linking
// to them. A document whose file does not exist is left out. IERR is 0, or
// the opening code of a document that exists but cannot be read (recorded in
// the run's error state, the general note left as it stands).
void KOB_NDC_FUSION(int cas_calcul, std::string_view nom_base, const KOB_00_TYPE_FICHIERS& fichiers, int& ierr);

// Criterion kinds: which pair of value columns the criterion table shows.
inline constexpr int critere_glissement = 1;
inline constexpr int critere_poinconnement = 2;
inline constexpr int critere_renversement = 3;
inline constexpr int critere_fonction = 4;

// One table of criteria: number, title, calculated and admissible values and
// the verdict per combination. KIND (default 3) and the rule and unit system
// of the data choose the value headers; the largest absolute value of the
// table chooses 6 decimals (below 10) or 2.
void KOB_NDC_ECRIRE_TABLEAU_CRITERE(strided_span<const KOB_00_TYPE_CRITERE> critere,
                                    std::optional<std::string_view> titre = std::nullopt,
                                    std::optional<int> kind = std::nullopt);

// The significant values of the seismic bearing check per combination.
void KOB_NDC_ECRIRE_TABLEAU_CRITERE_VALEURS(strided_span<const KOB_00_TYPE_CRITERE> critere,
                                            std::optional<std::string_view> titre = std::nullopt);

}  // namespace kob
