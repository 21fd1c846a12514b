// Merge of a design case into the general note: its text half holds the
// recall and every partial note of the run in full, its HTML half is an index
// of links to their HTML documents.
#include <array>
#include <filesystem>
#include <string>

#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_cal_ferraillage.h"
#include "kob_ndc_ecrire.h"
#include "kob_ndc_interne.h"
#include "run_units.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"
#include "utl_03_convertion_resu.h"

namespace kob {
namespace ndc {
namespace {

namespace fs = std::filesystem;
using namespace kob::literals;

constexpr std::size_t longueur_libelle = 130;
constexpr std::string_view saut_page = "\f";

// One document of a case, as the merge reads and links it.
struct document {
    std::string txt;   // text file, appended to the text half
    std::string html;  // HTML file, linked from the index
    int unite_lecture = 0;
    int code_erreur = 0;  // recorded when the text file exists but cannot be read
    std::string libelle;  // translated index label
};

bool file_exists(const std::string& name) {
    std::error_code ec;
    return fs::exists(name, ec);
}

// A note left out by its output switch keeps an empty file: only a document
// that holds something is linked.
bool file_written(const std::string& name) {
    std::error_code ec;
    const auto size = fs::file_size(name, ec);
    return !ec && size > 0;
}

// Copies the text file of DOC whole to the general note's text unit, trailing
// blanks removed, then a form-feed line. False when it cannot be read.
bool append_text(const document& doc, int unite_ndc_txt) {
    if (!units::open_read(doc.unite_lecture, doc.txt)) return false;
    std::string line;
    for (;;) {
        const units::read_result r = units::read_record(doc.unite_lecture, line);
        if (r == units::read_result::end_of_file) break;
        if (r == units::read_result::failure) {
            units::close(doc.unite_lecture);
            return false;
        }
        units::write_line(unite_ndc_txt, rtrim(line));
    }
    units::write_line(unite_ndc_txt, saut_page);
    units::close(doc.unite_lecture);
    return true;
}

// One index entry: a list item linking, from the general note's folder, to
// the document in the notes folder.
void write_entry(const document& doc, std::string_view nom_base, int unite_ndc_html) {
    // The document's own file name: the link reaches the very file tested.
    const std::string fichier = fs::path(doc.html).filename().string();
    std::string href = url_encoded(nom_base) + "_NDC_fichiers/" + url_encoded(fichier);
    UTL_03_CARACTERE_INTERDIT_HTML(href);
    std::string libelle(cut(doc.libelle, longueur_libelle));
    UTL_03_CARACTERE_INTERDIT_HTML(libelle);
    units::write_line(unite_ndc_html, "<li type='square'>");
    units::write_line(unite_ndc_html, "    <a href='" + href + "'>");
    units::write_line(unite_ndc_html, "      " + libelle);
    units::write_line(unite_ndc_html, "    </a>");
    units::write_line(unite_ndc_html, "  </li>");
    units::write_line(unite_ndc_html, "  <br />");
}

std::string_view case_heading(int cas) {
    if (cas == cas_seisme_ascendant) return latin1<"Séisme ascendant">;
    if (cas == cas_seisme_descendant) return latin1<"Séisme descendant">;
    return "Cas statique";
}

}  // namespace
}  // namespace ndc

void KOB_NDC_FUSION(int cas_calcul, std::string_view nom_base, const KOB_00_TYPE_FICHIERS& fichiers, int& ierr) {
    using namespace kob::literals;
    using ndc::document;
    ierr = 0;
    const int cas = ndc::is_seismic(cas_calcul) ? cas_calcul : cas_statique;
    std::array<document, 5> docs;
    KOB_00_OBJ_GET_FICHIERS(fichiers, {.OPT_FIC_RAP_TXT = &docs[0].txt,
                                       .OPT_FIC_NDC_EFFORTS_TXT = &docs[1].txt,
                                       .OPT_FIC_NDC_CRITERES_TXT = &docs[2].txt,
                                       .OPT_FIC_NDC_SECTIONS_TXT = &docs[3].txt,
                                       .OPT_FIC_NDC_ACIERS_TXT = &docs[4].txt,
                                       .OPT_FIC_RAP_HTML = &docs[0].html,
                                       .OPT_FIC_NDC_EFFORTS_HTML = &docs[1].html,
                                       .OPT_FIC_NDC_CRITERES_HTML = &docs[2].html,
                                       .OPT_FIC_NDC_SECTIONS_HTML = &docs[3].html,
                                       .OPT_FIC_NDC_ACIERS_HTML = &docs[4].html});
    docs[0].unite_lecture = run_units::unite_rap_txt;
    docs[0].code_erreur = run_units::err_fichier_rap_txt;
    docs[0].libelle = ndc::tr(latin1<"RAPPEL DES DONNÉES DU KOB">);
    const std::array<std::string_view, 4> libelles = {
        latin1<"RÉSULTATS DES EFFORTS DE STABILITÉ">, latin1<"RÉSULTATS DES CRITÈRES DE STABILITÉ">,
        latin1<"RÉSULTATS DES EFFORTS INTERNES DES SECTIONS">,
        GLB_SECTIONS_FERRAILLABLES() ? latin1<"QUANTITÉ D'ACIER DES SECTIONS"> : "SECTIONS NON FERRAILLABLES"};
    for (int kind = 0; kind < run_units::nombre_notes; ++kind) {
        document& d = docs[static_cast<std::size_t>(kind) + 1];
        // The reading units are those of the static case's notes, whatever the case.
        d.unite_lecture = run_units::note_unit(cas_statique, kind, false);
        d.code_erreur = run_units::note_code(cas, kind, false);
        d.libelle = ndc::tr(libelles[static_cast<std::size_t>(kind)]);
    }
    for (document& d : docs) {
        d.txt = std::string(rtrim(d.txt));
        d.html = std::string(rtrim(d.html));
    }

    const KOB_NDC_UNITES& u = KOB_NDC_ECRIRE_UNITES();
    // Text half: the recall heads every case's block.
    for (const document& d : docs) {
        if (!ndc::file_exists(d.txt)) continue;
        if (!ndc::append_text(d, u.ndc_txt)) {
            KOB_00_ERR_ACTUALISER(d.code_erreur, &ierr);
            return;
        }
    }

    // HTML half: the case heading, then the entries written; the recall only
    // under the static case.
    UTL_02_ECRIRE_PASSAGE_LIGNE_HTML();
    UTL_02_ECRIRE_TITRE_HTML(T_(ndc::case_heading(cas)), 1);
    const std::string base(rtrim(nom_base));
    for (std::size_t k = (cas == cas_statique ? 0 : 1); k < docs.size(); ++k) {
        if (ndc::file_written(docs[k].html)) ndc::write_entry(docs[k], base, u.ndc_html);
    }
}

}  // namespace kob
