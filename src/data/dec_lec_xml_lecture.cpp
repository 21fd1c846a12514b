#include "dec_lec_xml_lecture.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "console.h"
#include "data_file_encoding.h"
#include "data_warnings.h"
#include "dec_dec_decodeur.h"
#include "dec_mot_mots_cles.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "m_erreurs_xml.h"
#include "text.h"
#include "valeur_vide.h"

namespace kob {
namespace {

using namespace kob::literals;

constexpr int err_chargement_classes = 1003070;

// The loaded record of the run; empty until a file has been read.
AFFAIRE& affaire_chargee() {
    static AFFAIRE affaire;
    return affaire;
}

// Counts the records loaded and dropped.
std::uint64_t version_affaire = 0;

// Codes read at every trial of an optimisation, found once per loaded file.
struct codes_gardes {
    std::uint64_t version = 0;
    bool valides = false;
    int systeme_unite = 0;
    int programme = 0;
};

codes_gardes& codes() {
    static codes_gardes c;
    const std::uint64_t v = DEC_LEC_XML_VERSION();
    if (!c.valides || c.version != v) {
        const ACCUEIL& a = affaire_chargee().ACCUEIL;
        c.systeme_unite = code_enumeration(a.SYSTEMEUNITE);
        c.programme = code_enumeration(a.TYPEPROGRAMME);
        c.version = v;
        c.valides = true;
    }
    return c;
}

double reel_ou_zero(double valeur) { return valeur == VALEUR_VIDE ? 0.0 : valeur; }

template <class T>
const T* au_rang(const TABLEAU<T>& tableau, int rang) {
    if (!tableau || rang < 1 || static_cast<std::size_t>(rang) > tableau->size()) return nullptr;
    return &(*tableau)[static_cast<std::size_t>(rang - 1)];
}

template <class T>
int taille(const TABLEAU<T>& tableau) {
    return tableau ? static_cast<int>(tableau->size()) : 0;
}

// DEBUT, the value read and FIN as one refusal, the value whole: the error
// line wraps where it is shown.
std::string LOC_LIGNE_AVEC_VALEUR(const std::string& debut, std::string_view valeur, const std::string& fin) {
    return debut + std::string(valeur) + fin;
}

std::string LOC_INVISIBLES(std::string_view valeur) { return invisible_characters_named(valeur); }

// Where and why the data file is not well-formed XML; the reason alone for
// a file that could not be read. A refused encoding is named as written, with
// the encodings accepted.
std::vector<std::string> LOC_LIGNES_MAL_FORME(const XML_ECHEC_LECTURE& echec) {
    if (!echec.encodage_refuse.empty()) {
        const std::string debut = T_(latin1<"Encodage du fichier de données non pris en charge">) + " " + T_(":") +
                                  " " + std::string(latin1<"« ">);
        const std::string admis =
            T_(latin1<"encodages acceptés">) + " " + T_(":") + " " + std::string(xml_detail::accepted_encodings);
        return {debut + echec.encodage_refuse + std::string(latin1<" » ; ">) + admis};
    }
    if (!echec.utf16_sans_marque.empty()) {
        return {T_(latin1<"Fichier de données apparemment en">) + " " + echec.utf16_sans_marque + " " +
                T_(latin1<"sans sa marque d'ordre des octets (BOM)">) + " " + T_(":") + " " +
                T_("l'enregistrer avec sa marque, ou en UTF-8")};
    }
    if (echec.sans_balise) {
        return {T_("Fichier qui n'est pas au format XML") + " " + T_(":") + " " +
                T_(latin1<"ce programme lit le XML ; les mots-clés se lisent avec">) + " -DKOB_KEYWORD_DATA=ON"};
    }
    if (echec.ligne <= 0) return {T_(echec.raison)};
    return {T_(latin1<"Fichier XML mal formé, ligne">) + " " + std::to_string(echec.ligne) + ", " + T_("colonne") +
            " " + std::to_string(echec.colonne) + " " + T_(":") + " " + T_(echec.raison)};
}

// The lines naming a value the loader refused: the element by its path, the
// text read whole and, for a word, a logical, an integer or a text, what is
// accepted; characters a reader cannot see in the text are named.
std::vector<std::string> LOC_LIGNES_REFUS(const M_ERR_MOT_REFUSE& refus) {
    const std::string& element = refus.chemin.empty() ? refus.element : refus.chemin;
    if (refus.vide) return {T_(latin1<"élément vide">) + " " + T_(":") + " " + element};
    const std::string debut = T_(latin1<"Valeur refusée pour l'élément">) + " " + element + " " + T_(":") + " ";
    const std::string invisibles = LOC_INVISIBLES(refus.valeur);
    if (refus.nombre) {
        const std::string fin =
            std::string(latin1<" » ">) + T_(latin1<"n'est pas un nombre (séparateur décimal : point)">) + invisibles;
        return {LOC_LIGNE_AVEC_VALEUR(debut + std::string(latin1<"« ">), refus.valeur, fin)};
    }
    if (!refus.raison.empty()) {
        // A logical, integer or text of another kind: what is accepted.
        std::string fin = std::string(latin1<" » ">) + T_(":") + " " + std::string(rtrim(T_(refus.raison)));
        if (!refus.precision.empty()) fin += " " + refus.precision;
        return {LOC_LIGNE_AVEC_VALEUR(debut + std::string(latin1<"« ">), refus.valeur, fin + invisibles)};
    }
    std::string admis;
    for (const std::string& mot : refus.admis) admis += (admis.empty() ? "" : ", ") + mot;
    if (admis.empty()) return {LOC_LIGNE_AVEC_VALEUR(debut + "\"", refus.valeur, "\"" + invisibles)};
    return {debut + "\"" + refus.valeur + "\", " + T_("valeurs admises") + " " + T_(":") + " " + admis + invisibles};
}

// The unit system of the file read last: some defaults are figures in it.
bool tonnes_lues = false;

// The misspelt copies of a loading (by element name) that took their factors
// out of the given combinations: their line says so.
std::vector<std::string> chargements_sans_facteurs;
constexpr std::string_view sens_chargement_sans_facteurs =
    latin1<"ce chargement n'est pas lu, ni ses facteurs des combinaisons données">;

// What the run takes in place of an optional child that the file lacks, by
// its parent and name: said after an unknown element that misspells it. A
// required child is not listed: its absence stops the run by name. Texts
// with a French word go through T_; figures and symbols are shown as they
// stand. TONNES, where given, is the text in METRE_TONNE. ASCENDANT, where
// given, is the parent's own parent the row holds for (a row without it
// holds for any other).
struct absence {
    std::string_view parent, enfant, sens;
    std::string_view tonnes{};
    bool traduire = true;
    std::string_view ascendant{};
};
constexpr absence absences[] = {
    {"affaire", "ADMINISTRATIF", latin1<"titres en blanc, société et responsables non connus">},
    {"affaire", "CHARGEMENTS", latin1<"aucun chargement">},
    {"affaire", "PONDERATION", latin1<"combinaisons générées selon ACCUEIL/REGLEMENT">},
    {"affaire", "MATERIAUX", latin1<"béton et aciers par défaut">},
    {"affaire", "JUSTIFICATION", latin1<"règles d'ACCUEIL/REGLEMENT, coefficients de sécurité par défaut">},
    {"affaire", "EDITIONRESULTATS", latin1<"tous les documents écrits">},
    {"affaire", "SEISME", latin1<"aucun cas sismique calculé">},
    {"affaire", "PARAMETRESAVANCES", latin1<"paramètres avancés par défaut">},
    {"ACCUEIL", "SYSTEMEUNITE", "METRE_KILONEWTON", {}, false},
    {"ACCUEIL", "SITUATIONCALCUL", "SOL_DRAINE", {}, false},
    {"ACCUEIL", "OPTIMISATION", "AUCUNE", {}, false},
    {"ACCUEIL", "REGLEMENT", "EUROCODES", {}, false},
    {"ADMINISTRATIF", "PROGRAMME", latin1<"version, calcul, suffixe, date et heure en blanc">},
    {"ADMINISTRATIF", "UTILISATEUR", latin1<"société et responsable non connus">},
    {"ADMINISTRATIF", "PROJET", latin1<"titre en blanc, maîtres d'oeuvre et d'ouvrage non connus">},
    {"PROGRAMME", "VERSION", latin1<"texte en blanc">},
    {"PROGRAMME", "CALCUL", latin1<"texte en blanc">},
    {"PROGRAMME", "SUFFIXE", latin1<"texte en blanc">},
    {"PROGRAMME", "DATE", latin1<"texte en blanc">},
    {"PROGRAMME", "HEURE", latin1<"texte en blanc">},
    {"UTILISATEUR", "SOCIETE", latin1<"société non connue">},
    {"UTILISATEUR", "RESPONSABLE", latin1<"responsable non connu">},
    {"PROJET", "TITRE", latin1<"texte en blanc">},
    {"PROJET", "MAITREOEUVRE", latin1<"maître d'oeuvre non connu">},
    {"PROJET", "MAITREOUVRAGE", latin1<"maître d'ouvrage non connu">},
    {"KOB", "BECHE", latin1<"mur sans bêche">},
    {"KOB", "POINTINTERMEDIAIRE", latin1<"base droite, sans point intermédiaire">},
    {"KOB", "SECTIONSCALCUL", latin1<"seules les sections toujours calculées">},
    {"BECHE", "HAUTEUR", "0 m", {}, false},
    {"BECHE", "LARGEUR", "0 m", {}, false},
    {"POINTINTERMEDIAIRE", "HAUTEUR", "0 m", {}, false},
    {"POINTINTERMEDIAIRE", "LARGEUR", "0 m", {}, false},
    {"SECTIONSCALCUL", "ORDONNEE", latin1<"seules les sections toujours calculées">},
    {"SOLS", "COTEEAU", latin1<"aucun niveau d'eau, calcul sans eau">},
    {"COTETERRE", "AVAL", "0 m", {}, false},
    {"COTETERRE", "AMONT", "0 m", {}, false},
    {"COTEEAU", "AVAL", latin1<"pas d'eau à l'aval">},
    {"COTEEAU", "AMONT", latin1<"pas d'eau à l'amont">},
    {"GEOMETRIEREMBLAIAMONT", "SEGMENTREMBLAI", latin1<"aucun segment lu : un segment horizontal de 10 m">},
    {"SEGMENTREMBLAI", "LONGUEUR", latin1<"10 m pour un segment seul">},
    {"SEGMENTREMBLAI", "HAUTEUR", latin1<"0 m pour un segment seul">},
    {"CARAFONDATION", "TYPESOLFONDATION", "SOL_FROTTANT", {}, false},
    {"CARAFONDATION", "COHESION", "c' = 0", {}, false},
    {"CARAFONDATION", "COHESION_NON_DRAINEE", "cu = 0", {}, false},
    {"CARAFONDATION", "TAU_CYCLIQUE_NON_DRAINEE", "tau cy,u = 0", {}, false},
    {"CARAFONDATION", "TYPEFONDATION", "FOND_PREFA", {}, false},
    {"CARAREMBLAIS", "COEFFICIENTBUTEE", latin1<"0 : aucune butée">},
    {"CARAREMBLAIS", "PERMEABILITE", latin1<"0 : remblai imperméable">},
    {"CHARGEMENTS", "REMBLAIAMONT", latin1<"aucun chargement sur le remblai amont">},
    {"CHARGEMENTS", "TETEVOILE", latin1<"aucun chargement en tête de voile">},
    {"CHARGEMENTS", "REMBLAIAVAL", latin1<"aucune charge sur le remblai aval">},
    {"REMBLAIAMONT", "TYPECHARGEMENT", "VARIABLE", {}, false},
    {"REMBLAIAMONT", "TITRECHARGEMENT", latin1<"titre par défaut">},
    {"TETEVOILE", "TYPECHARGEMENT", "VARIABLE", {}, false},
    {"TETEVOILE", "TITRECHARGEMENT", latin1<"titre par défaut">},
    {"TETEVOILE", "TANGENTEDIFFUSION", latin1<"diffusion à 90°">},
    {"REMBLAIAVAL", "DENSITE", latin1<"0 : aucune charge sur le remblai aval">},
    {"PONDERATION", "REGLEMENT", latin1<"règles d'ACCUEIL/REGLEMENT">},
    {"PONDERATION", "ISPERSONNALISE", latin1<"false : combinaisons générées">},
    {"COMBINAISON", "TITRE", latin1<"titre par défaut">},
    // A custom combination's factors, as the combination readers default them.
    {"COMBINAISON", "GAMMAS3", "1.0", {}, false},
    {"COMBINAISON", "GAMMAPOIDSKOB", "1.0", {}, false},
    {"COMBINAISON", "GAMMAPOIDSTERRE", "1.0", {}, false},
    {"COMBINAISON", "GAMMAPOUSSEETERRE", "1.0", {}, false},
    {"COMBINAISON", "GAMMAEAU", "1.0", {}, false},
    {"COMBINAISON", "GAMMACHARGEAVAL", "0", {}, false},
    {"COMBINAISON", "GAMMACHARGEMENTREMBLAIAMONT", "1.0 pour chaque chargement PERMANENT, 0 pour chaque VARIABLE", {},
     true, "ELS"},
    {"COMBINAISON", "GAMMACHARGEMENTREMBLAIAMONT", "0 pour chaque chargement"},
    {"COMBINAISON", "GAMMACHARGEMENTTETEVOILE", "1.0 pour chaque chargement PERMANENT, 0 pour chaque VARIABLE", {},
     true, "ELS"},
    {"COMBINAISON", "GAMMACHARGEMENTTETEVOILE", "0 pour chaque chargement"},
    {"MATERIAUX", "BETON", latin1<"béton par défaut">},
    {"MATERIAUX", "ACIERPASSIF", latin1<"aciers par défaut">},
    {"BETON", "FCK", "fck = 35 MPa", latin1<"fck = 3500 t/m²">, false},
    {"BETON", "POIDSVOLUMIQUE", latin1<"25 kN/m³">, latin1<"2.5 t/m³">, false},
    {"ACIERPASSIF", "FYK", "fyk = 500 MPa", latin1<"fyk = 50000 t/m²">, false},
    {"ACIERPASSIF", "ENROBAGE", "0.04 m", {}, false},
    {"ACIERPASSIF", "DIAMETREARMATURE", "0.032 m", {}, false},
    {"ACIERPASSIF", "CRITEREFATIGUE", "300 MPa", latin1<"30000 t/m²">, false},
    {"ACIERPASSIF", "OUVERTUREFISSURE", "0.3 mm", {}, false},
    {"JUSTIFICATION", "REGLEMENT", latin1<"règles d'ACCUEIL/REGLEMENT">},
    {"JUSTIFICATION", "COEFFSECURITEFR", latin1<"coefficients de sécurité par défaut">},
    {"JUSTIFICATION", "COEFFSECURITEEC", latin1<"coefficients de sécurité par défaut">},
    {"COEFFSECURITEFR", "GAMMAPOINCONNEMENTVELSCARA", "3.0", {}, false},
    {"COEFFSECURITEFR", "GAMMAPOINCONNEMENTHELSCARA", "2.0", {}, false},
    {"COEFFSECURITEFR", "RHODECOMPRESSIONELSQPERM", "0.75", {}, false},
    {"COEFFSECURITEFR", "RHODECOMPRESSIONELSCARA", "0.75", {}, false},
    {"COEFFSECURITEFR", "GAMMAPOINCONNEMENTVELUFOND", "2.0", {}, false},
    {"COEFFSECURITEFR", "GAMMAPOINCONNEMENTHELUFOND", "1.5", {}, false},
    {"COEFFSECURITEFR", "GAMMAGLISSEMENT1ELUFOND", "1.2", {}, false},
    {"COEFFSECURITEFR", "GAMMAGLISSEMENT2ELUFOND", "1.5", {}, false},
    {"COEFFSECURITEFR", "RHORENVERSEMENTELUFOND", "0.1", {}, false},
    {"COEFFSECURITEEC", "GAMMAPOINCONNEMENTRVDELSCARA", "2.3", {}, false},
    {"COEFFSECURITEEC", "GAMMAPOINCONNEMENTRVKELSCARA", "1.0", {}, false},
    {"COEFFSECURITEEC", "GAMMAEXCENTREMENTELSCARA", "2.0", {}, false},
    {"COEFFSECURITEEC", "GAMMAPOINCONNEMENTRVDELUFOND", "1.4", {}, false},
    {"COEFFSECURITEEC", "GAMMAPOINCONNEMENTRVDELUACCI", "1.2", {}, false},
    {"COEFFSECURITEEC", "GAMMAPOINCONNEMENTRVKELUFOND", "1.0", {}, false},
    {"COEFFSECURITEEC", "GAMMAEXCENTREMENTELUFOND", "15", {}, false},
    {"COEFFSECURITEEC", "GAMMAGLISSEMENTRHELUFOND", "1.1", {}, false},
    {"COEFFSECURITEEC", "GAMMAGLISSEMENTRDELUFOND", "0.9", {}, false},
    {"COEFFSECURITEEC", "GAMMAGLISSEMENTRHELUACCI", "1.0", {}, false},
    {"EDITIONRESULTATS", "SORTIRRAPPELDONNEE", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRPAGEGARDE", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRRESULTATSOLLICITATION", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRRESULTATGLISSEMENT", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRRESULTATRENVERSEMENT", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRRESULTATPOINCONNEMENT", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRRESULTATCULLMAN", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRRESULTATEAU", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRRESULTATCHARGEMENTSEXTERIEURS", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRRESULTATSECTIONS", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRRESULTATRDMELS", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRRESULTATRDMELU", latin1<"false : non écrit">},
    {"EDITIONRESULTATS", "SORTIRRESULTATTHETA", latin1<"false : non écrit">},
    {"SEISME", "SEISME", latin1<"false : aucun cas sismique calculé">},
    {"SEISME", "COEFFICIENTSISMIQUEHORIZONTAL", "kh = 0", {}, false},
    {"SEISME", "COEFFICIENTSISMIQUEVERTICAL", "kv = 0", {}, false},
    {"SEISME", "ACCELERATIONCALCUL", "ag = 0", {}, false},
    {"SEISME", "PARAMETRESOL", "S = 1.0", {}, false},
    {"SEISME", "N_MAX", latin1<"0 : Nmax calculé">},
    {"SEISME", "ANNEXE_F", "false", {}, false},
    // Said as the calculation takes it once known (points_cullman_dits).
    {"PARAMETRESAVANCES", "NOMBREPOINTSCULLMAN", latin1<"10 points par mètre (moins si le parement en passe 250)">},
    {"PARAMETRESAVANCES", "LARGEURIMPACT", "0 m", {}, false},
    {"PARAMETRESAVANCES", "ABCISSECURVILIGNEIMPACT", "0.5", {}, false},
    {"PARAMETRESAVANCES", "POIDSVOLUMIQUEEAU", latin1<"10 kN/m³">, latin1<"1 t/m³">, false},
    {"PARAMETRESAVANCES", "ACIERSCOMPRIMES", "false", {}, false},
    {"PARAMETRESAVANCES", "FLEXIONCOMPOSEE", "false", {}, false},
    {"PARAMETRESAVANCES", "FATIGUEFORFAITAIRE", "false", {}, false},
    {"PARAMETRESAVANCES", "FERRAILLAGEPEAU", latin1<"3.0 cm²/m">, {}, false},
};

// What is lost with a misspelt copy of an element that may repeat while the
// file gives the element too, by its parent and name; the rows hold as in
// ABSENCES.
constexpr absence copies_perdues[] = {
    {"GEOMETRIEREMBLAIAMONT", "SEGMENTREMBLAI", "ce segment n'est pas lu"},
    {"SECTIONSCALCUL", "ORDONNEE", latin1<"cette section n'est pas calculée">},
    {"REMBLAIAMONT", "SURCHARGE", "cette surcharge n'est pas lue"},
    {"CHARGEMENTS", "REMBLAIAMONT", "ce chargement n'est pas lu"},
    {"CHARGEMENTS", "TETEVOILE", "ce chargement n'est pas lu"},
    {"ELS", "COMBINAISON", latin1<"cette combinaison n'est pas calculée">},
    {"ELU", "COMBINAISON", latin1<"cette combinaison n'est pas calculée">},
    {"ELUSISMIQUE", "COMBINAISON", latin1<"cette combinaison n'est pas calculée">},
    // The factors are taken by rank: the ones after a lost copy move up.
    {"COMBINAISON", "GAMMACHARGEMENTREMBLAIAMONT",
     "ce facteur n'est pas lu : ceux qui le suivent passent au chargement d'avant"},
    {"COMBINAISON", "GAMMACHARGEMENTTETEVOILE",
     "ce facteur n'est pas lu : ceux qui le suivent passent au chargement d'avant"},
};

// The Culmann density the run takes when the data give none, and the one
// the warnings state: the default until a calculation has taken its own.
constexpr int points_cullman_defaut = 10;
int points_cullman_dits = 0;
bool points_cullman_redits = false;

// True for an unknown element that misspells the Culmann density.
bool LOC_DENSITE_CULLMAN(const M_ERR_ELEMENT_INCONNU& inconnu) {
    return inconnu.parent == "PARAMETRESAVANCES" && inconnu.proche == "NOMBREPOINTSCULLMAN";
}

// An unknown element with its parent: "SEISMES dans affaire".
std::string LOC_ELEMENT_INCONNU(const M_ERR_ELEMENT_INCONNU& inconnu) {
    return inconnu.element + " " + T_("dans") + " " + inconnu.parent;
}

// The child an unknown element most likely misspells and what the run takes
// without it, in the run's language ("SEGMENTREMBLAI voulu ? aucun segment
// lu : un segment horizontal de 10 m"), or what is lost with a copy of a
// child that may repeat ("SEGMENTREMBLAI voulu ? ce segment n'est pas lu");
// the child alone where it is required; empty when the element misspells
// no child.
std::string LOC_SENS_INCONNU(const M_ERR_ELEMENT_INCONNU& inconnu) {
    if (inconnu.proche.empty()) return {};
    std::string sens = inconnu.proche + (inconnu.rang > 0 ? "[" + std::to_string(inconnu.rang) + "]" : std::string()) +
                       " " + T_("voulu ?");
    const std::span<const absence> table =
        inconnu.copie ? std::span<const absence>(copies_perdues) : std::span<const absence>(absences);
    if (!inconnu.copie && LOC_DENSITE_CULLMAN(inconnu) && points_cullman_dits > 0) {
        sens += " " + std::to_string(points_cullman_dits) + " " + T_(latin1<"points par mètre">);
        if (points_cullman_dits < points_cullman_defaut) {
            sens += " " + T_(latin1<"(10 en donnent plus de 250 sur le parement)">);
        }
        return sens;
    }
    if (inconnu.copie && inconnu.parent == "CHARGEMENTS" &&
        std::ranges::find(chargements_sans_facteurs, inconnu.element) != chargements_sans_facteurs.end()) {
        return sens + " " + T_(sens_chargement_sans_facteurs);
    }
    for (const absence& a : table) {
        if (a.parent != inconnu.parent || a.enfant != inconnu.proche) continue;
        if (!a.ascendant.empty() && a.ascendant != inconnu.grand_parent) continue;
        const std::string_view texte = tonnes_lues && !a.tonnes.empty() ? a.tonnes : a.sens;
        sens += " " + (a.traduire ? T_(texte) : std::string(texte));
        break;
    }
    return sens;
}

// The warning line of an unknown element.
std::string LOC_LIGNE_INCONNU(const M_ERR_ELEMENT_INCONNU& inconnu) {
    std::string ligne =
        " " + T_(latin1<"élément inconnu">) + " " + LOC_ELEMENT_INCONNU(inconnu) + ", " + T_(latin1<"ignoré">);
    const std::string sens = LOC_SENS_INCONNU(inconnu);
    if (!sens.empty()) ligne += " " + T_(":") + " " + sens;
    return ligne;
}

// One warning of the data reading: on the console, in the log, and kept for
// the recall and the general note.
void LOC_SIGNALER(const std::string& ligne) { warn_data_reading(ligne); }

}  // namespace

// What reading the file's bytes changed: bytes not valid in the encoding
// read (named as it was read, not as declared), taken as windows-1252, and
// characters the program's single bytes cannot hold, each named by its line.
void DEC_LEC_SIGNALER_DECODAGE(const XML_DECODAGE& decodage) {
    if (decodage.ligne_octet_invalide == 0 && decodage.ligne_sequence_etrangere == 0 &&
        decodage.caracteres_remplaces == 0) {
        return;
    }
    const std::string debut = " " + T_(latin1<"Fichier de données">) + " " + T_(":") + " ";
    if (decodage.ligne_sequence_etrangere > 0) {
        // Every byte valid UTF-8, yet no sequence a windows-1252 character:
        // a UTF-8 file read so is read as such with its mark.
        LOC_SIGNALER(debut + T_(latin1<"séquence UTF-8 hors de windows-1252">) + " " + T_("ligne") + " " +
                     std::to_string(decodage.ligne_sequence_etrangere) + " " + T_(":") + " " +
                     T_("fichier lu en windows-1252") + " ; " +
                     T_(latin1<"s'il est en UTF-8, l'enregistrer avec sa marque d'ordre des octets (BOM)">));
    }
    if (decodage.ligne_octet_invalide > 0) {
        const std::string& encodage = decodage.encodage_lu;
        std::string ligne = debut + T_("octet non valide en") + " " + encodage + " " + T_("ligne") + " " +
                            std::to_string(decodage.ligne_octet_invalide) + " " + T_(":") + " ";
        if (decodage.lu_en_windows_1252) {
            ligne += T_("fichier lu en windows-1252");
        } else if (decodage.octets_seuls_en_windows_1252) {
            ligne += T_("lu en windows-1252, le reste en") + " " + encodage;
            if (decodage.octets_invalides > 1) {
                ligne += " ; " + std::to_string(decodage.octets_invalides) + " " + T_("octets non valides en tout");
            }
        } else {
            ligne += T_(latin1<"remplacé par « ? »">);
        }
        LOC_SIGNALER(ligne);
    }
    if (decodage.caracteres_remplaces > 0) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(decodage.caractere_remplace));
        const bool blanc = decodage.caractere_remplace >= 0xC0 && decodage.caractere_remplace <= 0xFF;
        std::string ligne = debut + T_(latin1<"caractère">) + " " + code + " " + T_("ligne") + " " +
                            std::to_string(decodage.ligne_caractere_remplace) + " " +
                            (blanc ? T_(latin1<"non représentable, remplacé par un blanc">)
                                   : T_(latin1<"non représentable, remplacé par « ? »">));
        if (decodage.caracteres_remplaces > 1) {
            ligne += " ; " + std::to_string(decodage.caracteres_remplaces) + " " +
                     T_(latin1<"caractères remplacés en tout">);
        }
        LOC_SIGNALER(ligne);
    }
}

namespace {

// Elements of the file that the loader does not know, one line each on the
// console and in the log: the run goes on without them.
void LOC_SIGNALER_ELEMENTS_INCONNUS() {
    for (const M_ERR_ELEMENT_INCONNU& inconnu : M_ERR_ELEMENTS_INCONNUS()) LOC_SIGNALER(LOC_LIGNE_INCONNU(inconnu));
    for (const M_ERR_ELEMENT_INCONNU& repete : M_ERR_ELEMENTS_REPETES()) {
        const std::string ligne = " " + T_(latin1<"élément">) + " " + repete.element + " " +
                                  T_(latin1<"donné deux fois dans">) + " " + repete.parent + " " + T_(":") + " " +
                                  T_("seul le premier est lu");
        LOC_SIGNALER(ligne);
    }
}

// Elements that one wall kind reads and the other does not: given on the
// other kind, each is named, with what it is for, rather than dropped
// silently. A key or an intermediate point with both dimensions 0 stands
// for none, and a rear drop of 0 for a flat base: nothing is lost there.
struct element_d_un_mur {
    std::string_view chemin;
    int type;                 // the wall kind that reads it
    std::string_view sens;    // what it is for that kind (French)
    bool (*donne)(const AFFAIRE&);
};
bool LOC_COTES_DONNEES(const ATTRIBUTKOBSUPPLEMENTAIRE& a) {
    const auto cote = [](double v) { return v != VALEUR_VIDE && v != 0.0; };
    return !a.ABSENT && (cote(a.HAUTEUR) || cote(a.LARGEUR));
}
constexpr element_d_un_mur elements_d_un_mur[] = {
    {"KOB/SEMELLE", code_mot::KOB_TE, "semelle, lue pour un mur en T (KOB_TE) seulement",
     [](const AFFAIRE& a) { return !a.KOB.SEMELLE.ABSENT; }},
    {"KOB/BECHE", code_mot::KOB_TE, latin1<"bêche, lue pour un mur en T (KOB_TE) seulement">,
     [](const AFFAIRE& a) { return LOC_COTES_DONNEES(a.KOB.BECHE); }},
    {"MATERIAUX/ACIERPASSIF", code_mot::KOB_TE, "aciers, lus pour un mur en T (KOB_TE) seulement",
     [](const AFFAIRE& a) { return !a.MATERIAUX.ACIERPASSIF.ABSENT; }},
    {"KOB/POINTINTERMEDIAIRE", code_mot::KOB_POIDS,
     latin1<"point intermédiaire de la base, lu pour un mur poids (KOB_POIDS) seulement">,
     [](const AFFAIRE& a) { return LOC_COTES_DONNEES(a.KOB.POINTINTERMEDIAIRE); }},
    {"KOB/VOILE/DENIVELEARRIERE", code_mot::KOB_POIDS,
     latin1<"dénivelé arrière de la base, lu pour un mur poids (KOB_POIDS) seulement">,
     [](const AFFAIRE& a) {
         const double d = a.KOB.VOILE.DENIVELEARRIERE;
         return d != VALEUR_VIDE && d != 0.0;
     }},
};

void LOC_SIGNALER_ELEMENTS_D_UN_AUTRE_MUR(const AFFAIRE& lue) {
    const int type = code_enumeration(lue.ACCUEIL.TYPEPROGRAMME);
    if (type != code_mot::KOB_TE && type != code_mot::KOB_POIDS) return;
    const std::string deux_points = " " + T_(":") + " ";
    for (const element_d_un_mur& e : elements_d_un_mur) {
        if (e.type == type || !e.donne(lue)) continue;
        LOC_SIGNALER(" " + T_(latin1<"élément">) + " " + std::string(e.chemin) + " " + T_(latin1<"ignoré">) +
                     deux_points + T_(e.sens) + " ; ACCUEIL/TYPEPROGRAMME" + deux_points +
                     (type == code_mot::KOB_TE ? "KOB_TE" : "KOB_POIDS"));
    }
}

// The loadings of one kind and their factors in a combination.
struct famille_chargements {
    std::string_view nom;
    std::string_view facteur;
    TABLEAU<double> COMBINAISON::*facteurs;
};
constexpr famille_chargements familles_chargements[] = {
    {"REMBLAIAMONT", "GAMMACHARGEMENTREMBLAIAMONT", &COMBINAISON::GAMMACHARGEMENTREMBLAIAMONT},
    {"TETEVOILE", "GAMMACHARGEMENTTETEVOILE", &COMBINAISON::GAMMACHARGEMENTTETEVOILE},
};

// A loading lost as a misspelt copy takes its factor out of every given
// combination: the factors go by the loadings' rank in the file, and the
// ones after it would pass to the loading before. The copies' ranks count
// the lost ones, so each is the rank its factor was written at.
void LOC_OTER_FACTEURS_PERDUS(AFFAIRE& lue) {
    chargements_sans_facteurs.clear();
    PONDERATION& p = lue.PONDERATION;
    for (const famille_chargements& f : familles_chargements) {
        std::vector<int> rangs;
        for (const M_ERR_ELEMENT_INCONNU& inconnu : M_ERR_ELEMENTS_INCONNUS()) {
            if (!inconnu.copie || inconnu.parent != "CHARGEMENTS" || inconnu.proche != f.nom) continue;
            bool ote = false;
            for (COEFFPONDERATION* etat : {&p.ELS, &p.ELU, &p.ELUSISMIQUE}) {
                if (!etat->COMBINAISON) continue;
                for (const COMBINAISON& c : *etat->COMBINAISON) {
                    const TABLEAU<double>& liste = c.*f.facteurs;
                    ote = ote || (liste && inconnu.rang >= 1 && inconnu.rang <= static_cast<int>(liste->size()));
                }
            }
            if (ote && p.ISPERSONNALISE) chargements_sans_facteurs.push_back(inconnu.element);
            if (inconnu.rang >= 1) rangs.push_back(inconnu.rang);
        }
        if (rangs.empty()) continue;
        // From the last rank back, so that each rank still names its factor.
        std::ranges::sort(rangs, std::ranges::greater{});
        for (COEFFPONDERATION* etat : {&p.ELS, &p.ELU, &p.ELUSISMIQUE}) {
            if (!etat->COMBINAISON) continue;
            for (COMBINAISON& c : *etat->COMBINAISON) {
                TABLEAU<double>& liste = c.*f.facteurs;
                if (!liste) continue;
                for (const int r : rangs) {
                    if (r >= 1 && r <= static_cast<int>(liste->size())) liste->erase(liste->begin() + (r - 1));
                }
            }
        }
    }
}

// A step of a path: NOM, with its rank where its parent holds several.
std::string LOC_ETAPE(std::string_view nom, std::size_t rang, std::size_t nombre) {
    return std::string(nom) + (nombre > 1 ? "[" + std::to_string(rang) + "]" : std::string());
}

// A given ultimate combination takes a loading it lists no factor for at 0,
// whatever its kind: said for a PERMANENT loading, a load that the
// combination drops unless the user meant it. The seismic combinations count
// when the seismic situation is calculated.
void LOC_SIGNALER_PERMANENTS_SANS_FACTEUR(const AFFAIRE& lue) {
    const PONDERATION& p = lue.PONDERATION;
    if (!p.ISPERSONNALISE) return;
    struct etat_ultime {
        const COEFFPONDERATION& liste;
        std::string_view element;
        std::string_view nom;
        bool calcule;
    };
    const etat_ultime etats[] = {{p.ELU, "ELU", "Combinaison ELU", true},
                                 {p.ELUSISMIQUE, "ELUSISMIQUE", "Combinaison ELU sismique", lue.SEISME.SEISME}};
    const std::string deux_points = " " + T_(":") + " ";
    for (const etat_ultime& e : etats) {
        if (!e.calcule || !e.liste.COMBINAISON) continue;
        const std::vector<COMBINAISON>& combinaisons = *e.liste.COMBINAISON;
        for (std::size_t c = 0; c < combinaisons.size(); ++c) {
            const COMBINAISON& comb = combinaisons[c];
            const int numero = entier_donnees(comb.NUMERO);
            const std::string qui =
                " " + T_(e.nom) + (numero != 0 ? " " + std::to_string(numero) : std::string()) + " (PONDERATION/" +
                std::string(e.element) + "/" + LOC_ETAPE("COMBINAISON", c + 1, combinaisons.size()) + ")";
            for (const famille_chargements& f : familles_chargements) {
                const TABLEAU<double>& facteurs = comb.*f.facteurs;
                const std::size_t donnes = facteurs ? facteurs->size() : 0;
                std::vector<const TYPECHARGEMENT*> types;
                if (f.nom == "REMBLAIAMONT" && lue.CHARGEMENTS.REMBLAIAMONT) {
                    for (const REMBLAIAMONT& r : *lue.CHARGEMENTS.REMBLAIAMONT) types.push_back(&r.TYPECHARGEMENT);
                } else if (f.nom == "TETEVOILE" && lue.CHARGEMENTS.TETEVOILE) {
                    for (const TETEVOILE& t : *lue.CHARGEMENTS.TETEVOILE) types.push_back(&t.TYPECHARGEMENT);
                }
                for (std::size_t k = donnes; k < types.size(); ++k) {
                    if (type_chargement(*types[k]) != code_mot::PERMANENT) continue;
                    LOC_SIGNALER(qui + deux_points + std::string(f.facteur) + " " +
                                 T_(latin1<"non donné pour le chargement PERMANENT">) + " CHARGEMENTS/" +
                                 LOC_ETAPE(f.nom, k + 1, types.size()) + deux_points +
                                 T_(latin1<"facteur pris égal à 0">));
                }
            }
        }
    }
}

}  // namespace

void DEC_LEC_XML_LIRE_FICHIER(std::string_view nom_fichier, int& ierr) {
    ierr = 0;
    DEC_LEC_XML_RESET_ETAT();
    DEC_MOT_INITIALISER(ierr);
    if (ierr != 0) return;
    try {
        XML_FILE fichier;
        int statut = 0;
        XML_ECHEC_LECTURE echec;
        XML_DECODAGE decodage;
        UTIL_XML_LIRE_FICHIER(nom_fichier, fichier, statut, &echec, &decodage);
        if (statut != 0) {
            const std::vector<std::string> lignes = LOC_LIGNES_MAL_FORME(echec);
            KOB_00_ERR_ACTU_EDIT(err_chargement_classes, &ierr, lignes.front());
            for (std::size_t k = 1; k < lignes.size(); ++k) {
                KOB_00_ERR_EDIT_SEULEMENT(err_chargement_classes, {.texte_1 = lignes[k]});
            }
            return;
        }
        // Any other root would read as a file without a single section.
        if (const std::string racine = UTIL_XML_NOM_RACINE(fichier); racine != "affaire") {
            DEC_LEC_SIGNALER_DECODAGE(decodage);
            const std::string fin = std::string(latin1<" » ">) + T_(latin1<"refusé : élément racine attendu :">) +
                                    std::string(latin1<" « affaire »">);
            KOB_00_ERR_ACTU_EDIT(err_chargement_classes, &ierr,
                                 LOC_LIGNE_AVEC_VALEUR(T_(latin1<"Élément racine">) + std::string(latin1<" « ">), racine, fin));
            return;
        }
        AFFAIRE lue;
        M_ERR_OUBLIER_MOT_REFUSE();
        CHARGER_AFFAIRE(fichier, "affaire", lue, std::nullopt, &statut);
        tonnes_lues = code_enumeration(lue.ACCUEIL.SYSTEMEUNITE) == code_mot::METRE_T;
        // Only the texts read say whether a letter became a blank.
        UTIL_XML_LETTRES_BLANCHIES(fichier, decodage);
        DEC_LEC_SIGNALER_DECODAGE(decodage);
        LOC_OTER_FACTEURS_PERDUS(lue);
        LOC_SIGNALER_ELEMENTS_INCONNUS();
        if (statut == 0) LOC_SIGNALER_ELEMENTS_D_UN_AUTRE_MUR(lue);
        if (statut == 0) LOC_SIGNALER_PERMANENTS_SANS_FACTEUR(lue);
        if (statut != 0) {
            // A refused word, number, logical, integer or text and an empty
            // element are named with their element's path; any other failure
            // was written by the loader.
            const auto& refus = M_ERR_MOT_REFUSE_NOTE();
            if (refus) {
                const std::vector<std::string> lignes = LOC_LIGNES_REFUS(*refus);
                KOB_00_ERR_ACTU_EDIT(err_chargement_classes, &ierr, lignes.front());
                for (std::size_t k = 1; k < lignes.size(); ++k) {
                    KOB_00_ERR_EDIT_SEULEMENT(err_chargement_classes, {.texte_1 = lignes[k]});
                }
            } else {
                KOB_00_ERR_ACTU_EDIT(err_chargement_classes, &ierr);
            }
            return;
        }
        affaire_chargee() = std::move(lue);
        ++version_affaire;
    } catch (const std::bad_alloc&) {
        DEC_LEC_XML_RESET_ETAT();
        KOB_00_ERR_ACTU_EDIT(err_chargement_classes, &ierr);
    }
}

std::string DEC_LEC_XML_LIGNE_INCONNUS() {
    const auto& inconnus = M_ERR_ELEMENTS_INCONNUS();
    if (inconnus.empty()) return {};
    const std::string_view titre = inconnus.size() == 1 ? latin1<"élément inconnu ignoré"> : latin1<"éléments inconnus ignorés">;
    std::string ligne = " " + T_(titre) + " " + T_(":");
    for (std::size_t k = 0; k < inconnus.size(); ++k) {
        ligne += (k == 0 ? " " : ", ") + LOC_ELEMENT_INCONNU(inconnus[k]);
        const std::string sens = LOC_SENS_INCONNU(inconnus[k]);
        if (!sens.empty()) ligne += " (" + sens + ")";
    }
    return ligne;
}

void DEC_LEC_XML_NOTER_POINTS_CULLMAN_PRIS(int densite) {
    if (densite == points_cullman_dits) return;
    if (densite != points_cullman_defaut) points_cullman_redits = true;
    for (const M_ERR_ELEMENT_INCONNU& inconnu : M_ERR_ELEMENTS_INCONNUS()) {
        if (inconnu.copie || !LOC_DENSITE_CULLMAN(inconnu)) continue;
        const std::string avant = LOC_LIGNE_INCONNU(inconnu);
        points_cullman_dits = densite;
        restate_data_reading_warning(avant, LOC_LIGNE_INCONNU(inconnu));
        points_cullman_redits = true;
    }
    points_cullman_dits = densite;
}

int DEC_LEC_XML_POINTS_CULLMAN_PRIS() { return points_cullman_dits; }

bool DEC_LEC_XML_POINTS_CULLMAN_REDITS() { return points_cullman_redits; }

const AFFAIRE& DEC_LEC_XML_AFFAIRE() { return affaire_chargee(); }

void DEC_LEC_XML_RESET_ETAT() {
    affaire_chargee() = AFFAIRE{};
    M_ERR_OUBLIER_ELEMENTS_INCONNUS();
    reset_data_reading_warnings();
    chargements_sans_facteurs.clear();
    tonnes_lues = false;
    points_cullman_dits = 0;
    points_cullman_redits = false;
    ++version_affaire;
}

std::uint64_t DEC_LEC_XML_VERSION() { return (version_affaire << 32) + DEC_MOT_VERSION(); }

int code_du_mot(bool absent, const std::string& valeur) {
    if (absent) return 0;
    int code = 0;
    DEC_MOT_CHERCHER(rtrim(std::string_view(valeur.c_str())), code);
    return code;
}

std::string texte_donnees(std::string_view texte) {
    return std::string(rtrim(cut(texte, longueur_texte_donnees)));
}

int entier_donnees(int valeur) { return valeur == ENTIER_VIDE ? 0 : valeur; }

void DEC_LEC_XML_PROGRAMME(int& type, std::string& version, std::string& calcul, std::string& suffixe,
                           std::string& date, std::string& heure) {
    const AFFAIRE& a = affaire_chargee();
    DEC_LEC_XML_PROGRAMME_SEUL(type);
    const PROGRAMME& p = a.ADMINISTRATIF.PROGRAMME;
    version = texte_donnees(p.VERSION);
    calcul = texte_donnees(p.CALCUL);
    suffixe = texte_donnees(p.SUFFIXE);
    date = texte_donnees(p.DATE);
    heure = texte_donnees(p.HEURE);
}

void DEC_LEC_XML_PROGRAMME_SEUL(int& type) { type = codes().programme; }

void DEC_LEC_XML_UTILISATEUR(std::string& societe, std::string& responsable) {
    const UTILISATEUR& u = affaire_chargee().ADMINISTRATIF.UTILISATEUR;
    societe = texte_donnees(u.SOCIETE);
    responsable = texte_donnees(u.RESPONSABLE);
}

void DEC_LEC_XML_PROJET(std::string& titre, std::string& maitre_oeuvre, std::string& maitre_ouvrage) {
    const PROJET& p = affaire_chargee().ADMINISTRATIF.PROJET;
    titre = texte_donnees(p.TITRE);
    maitre_oeuvre = texte_donnees(p.MAITREOEUVRE);
    maitre_ouvrage = texte_donnees(p.MAITREOUVRAGE);
}

void DEC_LEC_XML_SYSTEME_UNITE(int& code) { code = codes().systeme_unite; }

void DEC_LEC_XML_SITUATION(int& code) {
    code = code_enumeration(affaire_chargee().ACCUEIL.SITUATIONCALCUL);
    if (code == 0) code = code_mot::SOL_DRAINE;
}

void DEC_LEC_XML_OPTIMISATION(int& code) {
    code = code_enumeration(affaire_chargee().ACCUEIL.OPTIMISATION);
    if (code == 0) code = code_mot::NON;
}

void DEC_LEC_XML_REGLEMENT_VERIFICATION(int& code) {
    const AFFAIRE& a = affaire_chargee();
    code = code_enumeration(a.JUSTIFICATION.REGLEMENT);
    if (code == 0) code = code_enumeration(a.ACCUEIL.REGLEMENT);
    if (code == 0) code = code_mot::EUROCODES;
}

void DEC_LEC_XML_REGLEMENT_PONDERATION(int& code) {
    const AFFAIRE& a = affaire_chargee();
    // The word list of the data cannot carry the custom rule: the switch does.
    if (a.PONDERATION.ISPERSONNALISE) {
        code = code_mot::PERSONNALISE;
        return;
    }
    code = code_enumeration(a.PONDERATION.REGLEMENT);
    if (code == 0) code = code_enumeration(a.ACCUEIL.REGLEMENT);
    if (code == 0) code = code_mot::EUROCODES;
}

void DEC_LEC_XML_VOILE(bool& present, double& hauteur, double& longueur_plot, double& epaisseur_haut,
                       double& epaisseur_bas, double& denivele, double& fruit) {
    const VOILE& v = affaire_chargee().KOB.VOILE;
    present = !v.ABSENT;
    hauteur = v.HAUTEUR;
    longueur_plot = v.LONGUEURPLOT;
    epaisseur_haut = v.EPAISSEUR.HAUT;
    epaisseur_bas = v.EPAISSEUR.BAS;
    denivele = v.DENIVELEARRIERE;
    fruit = v.FRUITAVANT;
}

void DEC_LEC_XML_SEMELLE(bool& present, double& patin, double& talon, double& h_sous_voile, double& h_avant_patin,
                         double& h_arriere_talon) {
    const SEMELLE& s = affaire_chargee().KOB.SEMELLE;
    present = !s.ABSENT;
    patin = s.LONGUEUR.PATIN;
    talon = s.LONGUEUR.TALON;
    h_sous_voile = s.HAUTEUR.SOUSVOILE;
    h_avant_patin = s.HAUTEUR.AVANTPATIN;
    h_arriere_talon = s.HAUTEUR.ARRIERETALON;
}

void DEC_LEC_XML_BECHE(bool& present, double& hauteur, double& largeur) {
    const ATTRIBUTKOBSUPPLEMENTAIRE& b = affaire_chargee().KOB.BECHE;
    present = !b.ABSENT;
    hauteur = reel_ou_zero(b.HAUTEUR);
    largeur = reel_ou_zero(b.LARGEUR);
}

void DEC_LEC_XML_POINT_INTERMEDIAIRE(bool& present, double& hauteur, double& abscisse) {
    const ATTRIBUTKOBSUPPLEMENTAIRE& p = affaire_chargee().KOB.POINTINTERMEDIAIRE;
    present = !p.ABSENT;
    hauteur = reel_ou_zero(p.HAUTEUR);
    abscisse = reel_ou_zero(p.LARGEUR);
}

void DEC_LEC_XML_SECTIONS_CALCUL(std::vector<double>& ordonnees) {
    const TABLEAU<double>& o = affaire_chargee().KOB.SECTIONSCALCUL.ORDONNEE;
    ordonnees = o ? *o : std::vector<double>{};
}

void DEC_LEC_XML_COTE_TERRE(double& aval, double& amont) {
    const COTE& c = affaire_chargee().SOLS.COTETERRE;
    aval = c.AVAL;
    amont = c.AMONT;
}

void DEC_LEC_XML_COTE_EAU(double& aval, double& amont) {
    const COTE& c = affaire_chargee().SOLS.COTEEAU;
    aval = c.AVAL;
    amont = c.AMONT;
}

void DEC_LEC_XML_GEOM_REMBLAI(bool& present, std::vector<double>& longueurs, std::vector<double>& hauteurs) {
    const GEOMETRIEREMBLAIAMONT& g = affaire_chargee().SOLS.GEOMETRIEREMBLAIAMONT;
    present = !g.ABSENT;
    longueurs.clear();
    hauteurs.clear();
    if (!g.SEGMENTREMBLAI) return;
    for (const SEGMENTREMBLAI& s : *g.SEGMENTREMBLAI) {
        longueurs.push_back(s.LONGUEUR);
        hauteurs.push_back(s.HAUTEUR);
    }
}

void DEC_LEC_XML_SOL_FONDATION(int& type_sol, int& type_fondation, double& phi, double& cohesion,
                               double& cohesion_non_drainee, double& contrainte_rupture, double& gamma_rd,
                               double& gamma, double& tau_cyclique) {
    const CARAFONDATION& f = affaire_chargee().SOLS.CARAFONDATION;
    type_sol = code_enumeration(f.TYPESOLFONDATION);
    if (type_sol == 0) type_sol = code_mot::SOL_FROTTANT;
    type_fondation = code_enumeration(f.TYPEFONDATION);
    if (type_fondation == 0) type_fondation = code_mot::FOND_PREFA;
    phi = f.PHI;
    cohesion = reel_ou_zero(f.COHESION);
    cohesion_non_drainee = reel_ou_zero(f.COHESION_NON_DRAINEE);
    contrainte_rupture = f.CONTRAINTERUPTURE;
    gamma_rd = f.GAMMA_RD;
    gamma = f.GAMMA_FONDATION;
    tau_cyclique = reel_ou_zero(f.TAU_CYCLIQUE_NON_DRAINEE);
}

void DEC_LEC_XML_CARA_REMBLAIS(double& phi, double& gamma, double& gamma_dejauge, double& gamma_sec,
                               double& delta0, double& coeff_butee, double& permeabilite) {
    const CARAREMBLAI& r = affaire_chargee().SOLS.CARAREMBLAIS;
    phi = r.PHI;
    gamma = r.GAMMA;
    gamma_dejauge = r.GAMMAP;
    gamma_sec = r.GAMMAD;
    delta0 = r.DELTA0;
    coeff_butee = reel_ou_zero(r.COEFFICIENTBUTEE);
    permeabilite = reel_ou_zero(r.PERMEABILITE);
}

int DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT() { return taille(affaire_chargee().CHARGEMENTS.REMBLAIAMONT); }

int DEC_LEC_XML_NBRE_CHARGEMENT_TETE_VOILE() { return taille(affaire_chargee().CHARGEMENTS.TETEVOILE); }

const REMBLAIAMONT* DEC_LEC_XML_CHARGEMENT_REMBLAI_AMONT(int rang) {
    return au_rang(affaire_chargee().CHARGEMENTS.REMBLAIAMONT, rang);
}

const TETEVOILE* DEC_LEC_XML_CHARGEMENT_TETE_VOILE(int rang) {
    return au_rang(affaire_chargee().CHARGEMENTS.TETEVOILE, rang);
}

void DEC_LEC_XML_CHARGEMENT_REMBLAI_AVAL(double& densite) {
    densite = reel_ou_zero(affaire_chargee().CHARGEMENTS.REMBLAIAVAL.DENSITE);
}

int type_chargement(const TYPECHARGEMENT& type) {
    const int code = code_enumeration(type);
    return code == 0 ? code_mot::VARIABLE : code;
}

}  // namespace kob
