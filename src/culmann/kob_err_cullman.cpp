#include "kob_err_cullman.h"

#include <new>
#include <string_view>
#include <utility>

#include "error_family.h"
#include "kob_cullman_interne.h"
#include "text.h"

namespace kob {
namespace {

using namespace kob::literals;

// The texts as the engine stores them: unaccented, the double blank after
// "Echec" and the lower-case start of 2200113 included; but the refusals of
// a backfill slope, which a user meets as data refusals next to the
// kernel's accented lines, are accented.
constexpr std::pair<int, std::string_view> catalogue[] = {
    {0, "Aucune erreur detectee"},
    {2200101, "Le numero d'un segment remblai est incorrect"},
    {2200102, "Le nombre de segments remblai est trop eleve"},
    {2200103, "L'abscisse d'un segment remblai est trop faible"},
    {2200104, "Le remblai est secant avec le parement en plusieurs points"},
    {2200105, "La longueur des segments de remblai doit etre positive"},
    {2200106, "L'inclinaison d'un segment remblai est incorrecte"},
    {2200107, "La nappe hydrostatique est secante avec la surface du remblai"},
    {2200108, "Le poids volumique du materiau remblai doit etre positif"},
    {2200109, "L'angle de frottement interne du materiau remblai est incorrect"},
    {2200110, "La cohesion du materiau remblai doit etre positive"},
    {2200111, "Nature du remblai non saisie"},
    {2200112, "L'abscisse curviligne d'un point est hors segment"},
    {2200113, "inclinaison incorrecte du dernier segment de remblai ( > Phi)"},
    {2200114, "Erreur reconstruction remblai : nombre de segments trop eleve"},
    {2200115, "Erreur reconstruction remblai : abscisse d'un segment remblai trop faible"},
    {2200116, "Erreur reconstruction remblai : remblai secant avec parement en plusieurs points"},
    {2200117, "Erreur reconstruction remblai : nappe hydrostatique secante avec surface du remblai"},
    {2200118, "Echec  reconstruction remblai : inclinaison d'un segment remblai incorrecte"},
    {2200119, "Echec  reconstruction remblai : tableaux (x,y) de tailles differentes"},
    {2200120, "Indice de prise en compte d'effet sismique sur l'eau incorrect"},
    {2200121, "Indice de prise en compte de la situation de calcul incorrect"},
    {2200122, "Le poids volumique de l'eau doit etre positif"},
    {2200123, latin1<"Inclinaison du remblai trop élevée (> Phi - Theta) non valable avec la formule de Mononobe Okabe">},
    {2200125, latin1<"Pente d'un segment de remblai supérieure à Phi : la réduire au plus à l'angle de frottement interne du remblai">},
    {2200126, latin1<"Coefficient sismique trop élevé (Theta > Phi'd) : réduire kh pour appliquer la formule de Mononobe Okabe">},
    {2200201, "Le numero d'un segment parement est incorrect"},
    {2200202, "Le nombre de segments parement est trop eleve"},
    {2200203, "L'ordonnee d'un segment parement est trop elevee"},
    {2200204, "La longueur des segments parement doit etre positive"},
    {2200205, "L'inclinaison d'un segment parement est incorrecte (<90 ; >-90)"},
    {2200206, "L'obliquite poussee-parement est incorrecte (<90 ; >-90)"},
    {2200207, "Le nombre de pas de decoupage des segments parement est trop eleve"},
    {2200208, "Un indice de pas sur un segment parement est incorrect"},
    {2200301, "Le numero de charge est incorrect"},
    {2200302, "Densite de charge negative"},
    {2200303, "Le nombre de charges est trop eleve"},
    {2200304, "Abscisse de charge trop faible"},
    {2200305, "Abscisse de charge trop elevee"},
    {2200306, "Le type de charge est incorrect"},
    {2200307, "Inclinaison de charge incorrecte"},
    {2200401, "Le decoupage en pas des segments parement n'a pas ete fait"},
    {2200402, "Droites parallele, pas d'intersection"},
    {2200403, "Ligne de glissement parement-remblai instable"},
    {2200404, "Degre de polynome incorrect"},
    {2200405, "Type de point incorrect (= 0 zone seche, = 1 zone humide)"},
    {2200406, "Obliquite incorrecte: non respect de la courbe intrinseque d'une interface sol-kob"},
    {2200407, "Ligne de glissement remblai-remblai instable"},
    {2200408, "Recherche de poussee interrompue : trop de pas le long du remblai"},
};

// COM_CULL_ERR1: the error state of the family.
first_error error_state;
cullman_detail::COM_CULL_ERR2 slip_line_record;
cullman_detail::family_trace* active_trace = nullptr;

// A signal of the slip-line record joins the trace; a run of signals of one
// kind leaves the same record as its last one, whatever the record held.
void trace_signal(const cullman_detail::family_trace::signal& s) {
    if (active_trace == nullptr) return;
    auto& signals = active_trace->signals;
    if (!signals.empty() && signals.back().obliquite == s.obliquite) {
        signals.back() = s;
        return;
    }
    try {
        signals.push_back(s);
    } catch (const std::bad_alloc&) {
        active_trace->complete = false;
    }
}

}  // namespace

namespace cullman_detail {
COM_CULL_ERR2& com_cull_err2() { return slip_line_record; }

void trace_family(family_trace* trace) { active_trace = trace; }

void replay_family(const family_trace& trace) {
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(trace.first_code, trace.first_detail);
    for (const auto& s : trace.signals) {
        if (s.obliquite) KOB_ERR_CULLMAN_SIGNALER_OBLIQUITE_INCORRECTE(s.line.numero_1);
        else KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(s.line.etat, s.line.numero_1, s.line.abscisse_1,
                                                     s.line.numero_2, s.line.abscisse_2, s.line.poussee,
                                                     s.line.borne);
    }
}
family_mark mark_family() {
    family_mark m;
    m.code = error_state.code();
    m.detail = error_state.detail();
    m.line = slip_line_record;
    if (active_trace != nullptr) {
        m.traced = true;
        m.trace_code = active_trace->first_code;
        m.trace_detail = active_trace->first_detail;
        m.trace_size = active_trace->signals.size();
        if (m.trace_size > 0) m.trace_last = active_trace->signals.back();
        m.trace_complete = active_trace->complete;
    }
    return m;
}

void restore_family(const family_mark& m) {
    error_state.clear();
    error_state.record(m.code, m.detail);
    slip_line_record = m.line;
    // Signals only ever append or replace the last one: the size and the last
    // signal give the trace back.
    if (m.traced && active_trace != nullptr) {
        active_trace->first_code = m.trace_code;
        active_trace->first_detail = m.trace_detail;
        active_trace->signals.resize(m.trace_size);
        if (m.trace_size > 0) active_trace->signals.back() = m.trace_last;
        active_trace->complete = m.trace_complete;
    }
}
}  // namespace cullman_detail

void KOB_ERR_CULLMAN_SIGNALER_ERREUR(int code) { KOB_ERR_CULLMAN_SIGNALER_ERREUR(code, {}); }

void KOB_ERR_CULLMAN_SIGNALER_ERREUR(int code, std::string_view detail) {
    if (active_trace != nullptr && active_trace->first_code == 0 && code > 0) {
        active_trace->first_code = code;
        try {
            active_trace->first_detail = detail;
        } catch (const std::bad_alloc&) {
            active_trace->complete = false;
        }
    }
    error_state.record(code, detail);
}

void KOB_ERR_CULLMAN_PRECISER(int code, std::string_view detail) { error_state.complete(code, detail); }

void KOB_ERR_CULLMAN_NOMMER(std::string_view qui) { error_state.name(qui); }

std::string KOB_ERR_CULLMAN_DETAIL() { return error_state.detail(); }

int KOB_ERR_CULLMAN_CODE_ERREUR() { return error_state.code(); }

bool KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE() { return error_state.exists(); }

void KOB_ERR_CULLMAN_RAZ_ERREUR() { error_state.clear(); }

std::string KOB_ERR_CULLMAN_MESSAGE(int code) {
    for (const auto& [c, text] : catalogue)
        if (c == code) return std::string(text);
    return {};
}

void KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(int etat, int numero_1, double abscisse_1, int numero_2,
                                             double abscisse_2, double poussee, double borne) {
    trace_signal({false, {etat, numero_1, abscisse_1, numero_2, abscisse_2, poussee, borne}});
    if (slip_line_record.etat == 2) return;
    slip_line_record = {etat, numero_1, abscisse_1, numero_2, abscisse_2, poussee, borne};
}

void KOB_ERR_CULLMAN_SIGNALER_OBLIQUITE_INCORRECTE(int numero_segp) {
    trace_signal({true, {2, numero_segp, 0.0, 0, 0.0}});
    if (slip_line_record.etat == 0 || slip_line_record.etat == 1) return;
    slip_line_record.etat = 2;
    slip_line_record.numero_1 = numero_segp;
}

void KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(int& etat, int& numero_1, double& abscisse_1, int& numero_2,
                                            double& abscisse_2) {
    const auto& r = slip_line_record;
    const bool recorded = r.etat == 0 || r.etat == 1;
    etat = recorded ? r.etat : -1;
    numero_1 = recorded ? r.numero_1 : 0;
    abscisse_1 = recorded ? r.abscisse_1 : 0.0;
    numero_2 = recorded ? r.numero_2 : 0;
    abscisse_2 = recorded ? r.abscisse_2 : 0.0;
}

KOB_ERR_CULLMAN_LIGNE KOB_ERR_CULLMAN_LIGNE_ENREGISTREE() { return slip_line_record; }

void KOB_ERR_CULLMAN_REMETTRE_LIGNE(const KOB_ERR_CULLMAN_LIGNE& ligne) { slip_line_record = ligne; }

void KOB_ERR_CULLMAN_RESET_ETAT() {
    error_state.clear();
    slip_line_record = {};
}

}  // namespace kob
