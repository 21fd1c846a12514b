#include "m_erreurs_xml.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "console.h"
#include "error_family.h"
#include "text.h"
#include "text_units.h"

namespace kob {
namespace {

constexpr std::pair<int, std::string_view> catalogue[] = {
    {0, "Aucune erreur detectee"},
    {11010, "Impossible d'ouvrir le fichier de donnees XML : "},
    {11020, "Impossible de marquer le noeud : "},
    {11030, "Erreur de synchronisation du fichier XML"},
    {11040, "Impossible de charger le texte : "},
    {11050, "Impossible de charger la valeur (DP) de : "},
    {11060, "Impossible de charger le logical : "},
    {11070, "Impossible de charger l'entier : "},
    {11080, "Aucun noeud trouve pour la variable : "},
    {11090, "Impossible de charger un noeud"},
    {12010, "Entier negatif : Impossible de l ecrire"},
    {12020, "Entier trop eleve pour l ecrire"},
};

struct error_state {
    first_error code;
    int unite = 0;
    bool echo_console = true;
    std::string ligne;
    std::optional<M_ERR_MOT_REFUSE> mot_refuse;
    std::vector<M_ERR_ELEMENT_INCONNU> inconnus;
    std::set<std::pair<std::string, std::string>> inconnus_vus;
    std::vector<M_ERR_ELEMENT_INCONNU> repetes;
    std::set<std::pair<std::string, std::string>> repetes_vus;
};

error_state state;

void set_line(std::string_view text) { state.ligne = std::string(text); }

void extend_line(std::string_view more) { state.ligne = extend_error_line(state.ligne, more); }

}  // namespace

void M_ERR_INITIALISER(int unite, bool echo_console) {
    state.unite = unite;
    state.echo_console = echo_console;
    state.code.clear();
}

void M_ERR_RAZ_ERREUR() { state.code.clear(); }

void M_ERR_VALEUR(int* ierr) { state.code.give(ierr); }

void M_ERR_ACTUALISER(int code, int* ierr) {
    state.code.record(code);
    state.code.give(ierr);
}

bool M_ERR_EXISTE() { return state.code.exists(); }

void M_ERR_ACTU_EDIT(int code, int* ierr, std::optional<std::string_view> texte_1,
                     std::optional<std::string_view> texte_2) {
    const bool recorded_before = M_ERR_EXISTE();
    M_ERR_ACTUALISER(code, ierr);
    if (!recorded_before) M_ERR_EDIT_SEULEMENT(code, {.texte_1 = texte_1, .texte_2 = texte_2});
}

void M_ERR_EDIT_SEULEMENT(int code, const M_ERR_EDIT_OPTIONS& o) {
    state.code.give(o.ierr);

    set_line("ERREUR :");
    if (o.num_ligne && *o.num_ligne > 0) set_line("ERREUR LIGNE " + std::to_string(*o.num_ligne) + " :");
    extend_line(o.texte_1 ? std::string(*o.texte_1) : M_ERR_CH_MESSAGE(code));
    if (o.texte_2) extend_line(*o.texte_2);

    state.ligne = std::string(rtrim(state.ligne));
    if (state.unite > 0) units::write_line(state.unite, state.ligne);
    if (state.echo_console) console::write_line(state.ligne);
}

std::string M_ERR_CH_MESSAGE(int code) {
    const auto* it = std::find_if(std::begin(catalogue), std::end(catalogue),
                                  [code](const auto& entry) { return entry.first == code; });
    const std::string text =
        it != std::end(catalogue) ? std::string(it->second) : "Erreur non cataloguee : " + std::to_string(code);
    return std::string(rtrim(cut(text, largeur_message_erreur_xml)));
}

void M_ERR_NOTER_REFUS(M_ERR_MOT_REFUSE refus) {
    if (!state.mot_refuse) state.mot_refuse = std::move(refus);
}

const std::optional<M_ERR_MOT_REFUSE>& M_ERR_MOT_REFUSE_NOTE() { return state.mot_refuse; }

void M_ERR_OUBLIER_MOT_REFUSE() { state.mot_refuse.reset(); }

void M_ERR_NOTER_ELEMENT_INCONNU(std::string_view element, std::string_view parent, std::string_view proche,
                                 bool copie, std::string_view grand_parent, int rang) {
    // Each lost copy is told: the rank is part of what is noted once.
    const std::string vu = rang > 0 ? std::string(element) + "[" + std::to_string(rang) + "]" : std::string(element);
    if (state.inconnus_vus.emplace(vu, parent).second) {
        state.inconnus.push_back({std::string(element), std::string(parent), std::string(proche), copie,
                                  std::string(grand_parent), rang});
    }
}

const std::vector<M_ERR_ELEMENT_INCONNU>& M_ERR_ELEMENTS_INCONNUS() { return state.inconnus; }

void M_ERR_OUBLIER_ELEMENTS_INCONNUS() {
    state.inconnus.clear();
    state.inconnus_vus.clear();
    state.repetes.clear();
    state.repetes_vus.clear();
}

void M_ERR_NOTER_ELEMENT_REPETE(std::string_view element, std::string_view parent) {
    if (state.repetes_vus.emplace(element, parent).second) {
        state.repetes.push_back({std::string(element), std::string(parent)});
    }
}

const std::vector<M_ERR_ELEMENT_INCONNU>& M_ERR_ELEMENTS_REPETES() { return state.repetes; }

const std::string& M_ERR_LIGNE() { return state.ligne; }

void M_ERR_RESET_ETAT() { state = error_state{}; }

}  // namespace kob
