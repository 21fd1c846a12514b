// Lists, for each design case and combination of one data file, the records
// a footing free body is read from, at full precision: the base resultant of
// the stability, the forces at the toe, stem-base and heel sections, the
// block's own actions and the ground's share under the toe and the block,
// with the points of the sections and the footing's width. A wall asking for
// an optimisation of its footing is optimised first, as the program does.
// The random walls' checker reads it.
//
//   kob_footing_records <data file>
#include <cstdio>
#include <string>
#include <vector>

#include "design_cases.h"
#include "keyword_codes.h"
#include "kob2_sect.h"
#include "kob2_sect_patin.h"
#include "kob_ab_donnees.h"
#include "kob_00_t_traduction.h"
#include "kob_cal_calculer.h"
#include "kob_opt_calculer.h"

namespace {

using namespace kob;
using test_support::design_cases;

void triple(const char* name, double h, double v, double m) { std::printf(" %s %.17g %.17g %.17g", name, h, v, m); }

// One limit state's combinations; false when a record cannot be read.
bool combinations(const char* ctype, const KOB_00_TYPE_RESU_EFFORT& efforts) {
    for (int n = 1; n <= efforts.NB_COMB; ++n) {
        const KOB_00_TYPE_EFFORT& r = efforts.SOLLICITATIONS(static_cast<std::size_t>(n));
        double h[6] = {}, v[6] = {}, m[6] = {};
        double hs = 0, vs = 0, ms = 0;
        int ierr = 0;
        KOB2_SECT_MATH_LECTURE_EFFORT_PATIN(n, ctype, h[0], v[0], m[0], ierr);
        if (ierr == 0) KOB2_SECT_MATH_LECTURE_EFFORT_BASE_VOILE(n, ctype, h[1], v[1], m[1], ierr);
        if (ierr == 0) KOB2_SECT_MATH_LECTURE_EFFORT_TALON(n, ctype, h[2], v[2], m[2], ierr);
        if (ierr == 0) KOB2_SECT_MATH_LECTURE_EFFORT_BLOC(n, ctype, h[3], v[3], m[3], h[4], v[4], m[4], ierr);
        if (ierr == 0) KOB2_SECT_MATH_LECTURE_EFFORT_SOL_PATIN(n, ctype, hs, vs, ms, ierr);
        if (ierr != 0) {
            std::printf("ERREUR %s %d %d\n", ctype, n, ierr);
            return false;
        }
        std::printf("%s %d", ctype, n);
        std::printf(" RESULTANTE %.17g %.17g %.17g %.17g", r.H, r.V, r.M, r.M_O);
        triple("PATIN", h[0], v[0], m[0]);
        triple("VOILE", h[1], v[1], m[1]);
        triple("TALON", h[2], v[2], m[2]);
        triple("BLOC", h[3], v[3], m[3]);
        triple("SOL_BLOC", h[4], v[4], m[4]);
        triple("SOL_PATIN", hs, vs, ms);
        std::printf("\n");
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kob_footing_records <data file>\n");
        return 2;
    }
    set_glb_code_langue(code_langue::french);
    int ierr = 0;
    KOB_AB_INITIALISER(argv[1], ierr);
    if (ierr != 0) {
        std::printf("DONNEES %d\n", ierr);
        return 1;
    }
    const std::vector<int> cases = design_cases();
    double hauteur = 0, plot = 0, e_haut = 0, e_bas = 0, fruit = 0, patin = 0, talon = 0, hs = 0, hp = 0, ht = 0;
    KOB_AB_VOILE_KOB_TE(hauteur, plot, e_haut, e_bas, fruit);
    KOB_AB_SEMELLE(patin, talon, hs, hp, ht);
    KOB_CAL_DIMENSIONS finales;
    int optimisation = 0, type = 0;
    KOB_AB_OPTIMISATION(optimisation);
    KOB_AB_PROGRAMME_SEUL(type);
    if (type == code_mot::KOB_TE && (optimisation == code_mot::SEMELLE || optimisation == code_mot::PATIN ||
                                     optimisation == code_mot::TALON)) {
        const auto n = cases.size();
        std::vector<KOB_00_TYPE_RESU_EFFORT> els(n), elu(n);
        std::vector<KOB_00_TYPE_RESU_CRITERE> criteres(n);
        std::vector<KOB_00_TYPE_RESU_SECTION> sections(n);
        double theta = 0, delta = 0, largeur = 0;
        KOB_OPT_CALCUL_KOB_TE(static_cast<int>(n), els, elu, criteres, sections, theta, delta, patin, talon, largeur,
                              ierr);
        std::fflush(stdout);
        if (ierr != 0) {
            std::printf("OPTIMISATION %d\n", ierr);
            return 1;
        }
        finales = {.PATIN_FINAL = patin, .TALON_FINAL = talon};
    }
    for (const int cas : cases) {
        KOB_00_TYPE_RESU_EFFORT els{}, elu{};
        KOB_00_TYPE_RESU_CRITERE criteres{};
        KOB_00_TYPE_RESU_SECTION sections{};
        double theta = 0.0, delta = 0.0;
        ierr = 0;
        // The calculation's own lines go to the console; the listing follows them.
        KOB_CAL_CALCUL(cas, els, elu, criteres, sections, theta, delta, ierr, finales);
        std::fflush(stdout);
        std::printf("CAS %d %d\n", cas, ierr);
        if (ierr != 0) return 1;
        double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
        int p = 0, q = 0;
        KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, ierr);
        if (ierr == 0) KOB2_SECT_MATH_LECTURE_COORD_E_F(x_e, y_e, x_f, y_f, ierr);
        // A gravity wall has no toe or heel sections.
        if (ierr != 0) {
            std::printf("SANS_SEMELLE %d\n", ierr);
            continue;
        }
        std::printf("POINTS %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", x_d, y_d, x_c, y_c, x_e, y_e, x_f,
                    y_f);
        std::printf("LARGEUR %.17g\n", patin + e_bas + talon);
        if (!combinations("els", els) || !combinations("elu", elu)) return 1;
    }
    return 0;
}
