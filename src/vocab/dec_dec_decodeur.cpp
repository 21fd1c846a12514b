#include "dec_dec_decodeur.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <new>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "data_file_encoding.h"
#include "dec_mot_mots_cles.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "real_text.h"
#include "text.h"
#include "text_units.h"

namespace kob {

bool GEN_EST_I_NUL(int valeur) { return valeur == 0; }

std::string invisible_characters_named(std::string_view valeur) {
    using namespace kob::literals;
    std::string noms;
    std::vector<std::string> vus;
    for (std::size_t i = 0; i < valeur.size(); ++i) {
        const auto c = static_cast<unsigned char>(valeur[i]);
        std::string nom;
        if (c == 0xA0) {
            nom = T_(latin1<"espace insécable">);
        } else if (c == '\t') {
            nom = T_("tabulation");
        } else if (c == 0xAD) {
            nom = T_(latin1<"trait d'union conditionnel">);
        } else if (c < 0x20 || c == 0x7F) {
            nom = T_(latin1<"caractère de contrôle">);
        } else {
            continue;
        }
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        nom += std::string(" (") + code + ")";
        if (std::find(vus.begin(), vus.end(), nom) != vus.end()) continue;
        vus.push_back(nom);
        noms += (noms.empty() ? "" : ", ") + nom + " " + T_("en position") + " " + std::to_string(i + 1);
    }
    return noms.empty() ? noms : " " + T_(":") + " " + noms;
}

bool GEN_EST_VALEUR_VIDE(double valeur) { return valeur == VALEUR_VIDE; }

std::vector<bool> GEN_SONT_VIDES(std::span<const double> tableau) {
    std::vector<bool> vides(tableau.size());
    for (std::size_t i = 0; i < tableau.size(); ++i) vides[i] = GEN_EST_VALEUR_VIDE(tableau[i]);
    return vides;
}

namespace {

using namespace kob::literals;

// ---------------------------------------------------------------------------
// Keyword file.

// Words of the keyword table are at most this long: a longer term is no
// keyword, even when its first characters are one.
constexpr std::size_t longueur_mot_cle = 35;

// The file kept in memory and the cursor over it. Blocks and lines are
// numbered from 1 as in the file; entry i - 1 holds number i.
struct etat_fichier {
    std::vector<std::string> lignes;
    std::vector<int> deb_bloc;
    std::vector<int> fin_bloc;
    std::vector<LIGNE_DECODEE> bloc_decode = std::vector<LIGNE_DECODEE>(max_lignes_bloc);
    int bloc_courant = 0;
    int nb_lignes_bloc = 0;
    int ligne_courante = 0;
    int terme_courant = 0;
};

// The file as DEC_DEC_DECODER_FICHIER read it, waiting for the checks.
struct fichier_decode {
    std::vector<std::string> lignes;  // single bytes
    std::string encodage_refuse;      // as written; empty when read
};

std::optional<fichier_decode>& en_attente() {
    static std::optional<fichier_decode> f;
    return f;
}

etat_fichier& etat() {
    static etat_fichier e;
    return e;
}

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool starts_number(char c) { return std::string_view("+-.0123456789").find(c) != std::string_view::npos; }

bool stray(char c) { return static_cast<unsigned char>(c) >= 0x80 || c == '?'; }

int keyword_code(std::string_view text) {
    int code = 0;
    DEC_MOT_CHERCHER(text, code);
    return code;
}

// Decodes the first 200 characters of LIGNE. Returns the decoding's own error
// code (0 when none); OFFENDING receives the offending text.
int decode(std::string_view brute, LIGNE_DECODEE& out, std::string& offending) {
    out = LIGNE_DECODEE{};
    offending.clear();
    const std::string_view line = cut(brute, largeur_ligne_mots_cles);
    int i = 0;  // terms so far; term i is out.MOTS[i - 1]
    int j = 0;  // quoted strings so far
    int code = 0;
    std::size_t p = 0;
    while (code == 0) {
        const std::size_t s = line.find_first_not_of(' ', p);
        if (s == std::string_view::npos) break;
        const std::size_t e = std::min(line.find(' ', s), line.size());  // the term is [s, e)
        const std::string_view term = line.substr(s, e - s);
        const char first = line[s];
        p = e;
        if (is_ascii_letter(first)) {
            const int mot = term.size() <= longueur_mot_cle ? keyword_code(term) : 0;
            if (mot == 0) {
                offending = term;
                code = err_mot_absent;
            } else if (i == max_termes_ligne) {
                code = err_trop_de_termes;
            } else {
                out.MOTS[static_cast<std::size_t>(i++)] = mot;
            }
        } else if (first == '"') {
            const std::size_t c = line.find('"', s + 1);
            if (c == std::string_view::npos) {
                offending = rtrim(line.substr(s));
                code = err_chaine_non_fermee;
                break;
            }
            if (i == max_termes_ligne) {
                code = err_trop_de_termes;
                break;
            }
            ++i;
            if (++j > max_chaines_ligne) {
                code = err_trop_de_chaines;
                break;
            }
            const auto k = static_cast<std::size_t>(i - 1);
            out.MOTS[k] = CODE_CHAINE;
            out.VALEURS[k] = j;
            out.CHAINES[static_cast<std::size_t>(j - 1)] =
                rtrim(cut(line.substr(s + 1, c - s - 1), largeur_chaine_mots_cles));
            p = c + 1;
        } else if (starts_number(first)) {
            // A number is the value of the term before it while that term has
            // none; otherwise it is a term of its own.
            if (i == 0) {
                out.MOTS[static_cast<std::size_t>(i++)] = CODE_NOMBRE;
            } else if (out.VALEURS[static_cast<std::size_t>(i - 1)] != VALEUR_VIDE) {
                if (i == max_termes_ligne) {
                    code = err_trop_de_termes;
                    break;
                }
                out.MOTS[static_cast<std::size_t>(i++)] = CODE_NOMBRE;
            }
            if (!read_real_item(term, out.VALEURS[static_cast<std::size_t>(i - 1)])) {
                offending = term;
                code = err_nombre_incorrect;
            }
        } else if (first == '#') {
            break;
        } else if (stray(first)) {
            // A character beyond ASCII, or the "?" of one the single bytes
            // cannot hold, before a number or a word: the term is refused
            // whole, as the number or the word it spoils.
            offending = term;
            const auto lead = std::find_if_not(term.begin(), term.end(), stray);
            code = lead == term.end()        ? err_caractere_incorrect
                   : is_ascii_letter(*lead)  ? err_mot_absent
                   : starts_number(*lead)    ? err_nombre_incorrect
                                             : err_caractere_incorrect;
        } else {
            offending = std::string(1, first);
            code = err_caractere_incorrect;
        }
    }
    out.NB_TERMES = i;
    return code;
}

// Prefix of the error line of a decoding error, glued to the offending text.
std::string_view prefix_of(int code) {
    switch (code) {
        case err_mot_absent: return "MOT ABSENT DU DICTIONNAIRE :";
        case err_nombre_incorrect: return "NOMBRE NON INTERPRETABLE :";
        case err_chaine_non_fermee: return "CHAINE NON DELIMITEE :";
        case err_caractere_incorrect: return "CARACTERE INCORRECT :";
        default: return {};
    }
}

// One line of the file, its UTF-8 letters as single bytes, cut to 200;
// TROP_LONGUE when text stood beyond.
struct ligne_lue {
    std::string texte;
    bool bloc = false;
    bool fin = false;
    bool trop_longue = false;
};

ligne_lue LOC_NOUVELLE_LIGNE(const std::string& brute) {
    ligne_lue ligne;
    ligne.trop_longue = rtrim(brute).size() > largeur_ligne_mots_cles;
    ligne.texte = cut(brute, largeur_ligne_mots_cles);
    const std::string_view mot_cle = cut(ltrim(ligne.texte), 5);
    ligne.bloc = keyword_code(mot_cle) == CODE_BLOC;
    ligne.fin = keyword_code(cut(mot_cle, 4)) == CODE_FIN;
    return ligne;
}

// Whether the single bytes turn C into a blank: a blank or a control
// character other than tab, which separate terms as a blank does.
bool devient_blanc(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == ' ' || (b < 0x20 && b != '\t') || b == 0x7F;
}

// LIGNE (UTF-8, file line NUMERO) in single bytes, its terms found as the
// decoding finds them. A quoted string is a free text: a letter the letter
// table blanks becomes a blank there. A number or a word keeps every letter,
// so that one holding such a letter is refused as written. The characters
// lost are counted into DECODAGE, those of a comment aside.
std::string en_octets_simples(std::string_view ligne, int numero, XML_DECODAGE& decodage) {
    std::string simple;
    simple.reserve(ligne.size());
    const auto ajouter = [&](std::size_t debut, std::size_t fin, bool libre) {
        const std::string_view morceau = ligne.substr(debut, fin - debut);
        UTIL_XML_COMPTER_REMPLACES(morceau, numero, decodage, libre);
        simple += UTIL_XML_OCTETS_SIMPLES(morceau, libre);
    };
    for (std::size_t p = 0; p < ligne.size();) {
        if (devient_blanc(ligne[p])) {
            simple += ' ';
            ++p;
        } else if (ligne[p] == '#') {
            simple += UTIL_XML_OCTETS_SIMPLES(ligne.substr(p), true);
            break;
        } else if (ligne[p] == '"') {
            const std::size_t c = ligne.find('"', p + 1);
            const std::size_t fin = c == std::string_view::npos ? ligne.size() : c + 1;
            ajouter(p, fin, true);
            p = fin;
        } else {
            std::size_t fin = p;
            while (fin < ligne.size() && !devient_blanc(ligne[fin])) ++fin;
            ajouter(p, fin, false);
            p = fin;
        }
    }
    return simple;
}

// Reads the file open on UNITE into single-byte lines; false (written) when
// it cannot be read.
bool LOC_DECODER(int unite, fichier_decode& lu, XML_DECODAGE& decodage) {
    lu = fichier_decode{};
    const std::string chemin = units::path(unite);
    std::string texte;
    // The unit must be open for reading, whatever the file holds.
    if (!units::rewind(unite) || !UTIL_XML_DECODER_FICHIER(chemin, texte, decodage, lu.encodage_refuse, true)) {
        KOB_00_ERR_ACTU_EDIT(err_ouverture_donnees, nullptr, std::nullopt, chemin);
        return false;
    }
    const std::string_view tout(texte);
    int numero = 0;
    for (std::size_t debut = 0; debut < tout.size();) {
        const std::size_t fin = std::min(tout.find('\n', debut), tout.size());
        std::string_view ligne = tout.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        lu.lignes.push_back(en_octets_simples(ligne, ++numero, decodage));
        debut = fin + 1;
    }
    return true;
}

// What the checking pass read: the lines and the bounds of the blocks.
struct fichier_verifie {
    std::vector<std::string> lignes;
    std::vector<int> deb_bloc;
    std::vector<int> fin_bloc;
};

// Checking pass over the decoded lines. Returns false on an error, recorded
// and written. A "<" opening the file's first term is an XML data file.
bool LOC_VERIFIER_LIGNES(fichier_decode&& lu_brut, fichier_verifie& lu) {
    if (!lu_brut.encodage_refuse.empty()) {
        KOB_00_ERR_ACTU_EDIT(err_ouverture_donnees, nullptr, DEC_DEC_LIGNE_ENCODAGE_REFUSE(lu_brut.encodage_refuse));
        return false;
    }
    int n = 0;
    bool dans_bloc = false;
    bool bloc_ouvert = false;
    bool terme_vu = false;
    LIGNE_DECODEE decodee;
    std::string offending;
    for (std::string& brute : lu_brut.lignes) {
        ligne_lue ligne = LOC_NOUVELLE_LIGNE(brute);
        ++n;
        // What the reader would not take is data lost: the load stops.
        if (ligne.trop_longue) {
            KOB_00_ERR_ACTUALISER(err_ligne_trop_longue);
            const std::string texte =
                T_(latin1<"Ligne trop longue, caractères lus par ligne :">) + " " + std::to_string(largeur_ligne_mots_cles);
            DEC_DEC_EDIT_ERR(err_ligne_trop_longue, texte, n);
            return false;
        }
        if (const int code = decode(ligne.texte, decodee, offending); code != 0) {
            KOB_00_ERR_ACTUALISER(code);
            std::string texte = offending.empty() ? std::string()
                                                  : T_(prefix_of(code)) + offending + invisible_characters_named(offending);
            if (!terme_vu && code == err_caractere_incorrect && offending == "<") {
                texte = T_("Fichier au format XML") + " " + T_(":") + " " +
                        T_(latin1<"ce programme lit les mots-clés ; le XML se lit avec la construction par défaut">);
            }
            DEC_DEC_EDIT_ERR(code, texte.empty() ? std::nullopt : std::optional<std::string_view>(texte), n);
            return false;
        }
        terme_vu = terme_vu || decodee.NB_TERMES > 0;
        if (ligne.bloc) {
            if (dans_bloc) {
                bloc_ouvert = true;
                break;
            }
            dans_bloc = true;
            lu.deb_bloc.push_back(n);
        } else if (ligne.fin) {
            if (!dans_bloc) {
                bloc_ouvert = true;
                break;
            }
            dans_bloc = false;
            lu.fin_bloc.push_back(n);
            if (n - lu.deb_bloc.back() + 1 > max_lignes_bloc) {
                KOB_00_ERR_ACTUALISER(err_bloc_trop_long);
                DEC_DEC_EDIT_ERR(err_bloc_trop_long, std::nullopt, n);
                return false;
            }
        }
        lu.lignes.push_back(std::move(ligne.texte));
    }
    if (!bloc_ouvert) bloc_ouvert = dans_bloc;
    if (bloc_ouvert) {
        KOB_00_ERR_ACTUALISER(err_bloc_sans_fin);
        DEC_DEC_EDIT_ERR(err_bloc_sans_fin, std::nullopt, n);
        return false;
    }
    return true;
}

// Copy: the checked file becomes the module's; the cursor is cleared.
void LOC_COPIER_FICHIER(fichier_verifie&& lu) {
    etat_fichier& e = etat();
    e.lignes = std::move(lu.lignes);
    e.deb_bloc = std::move(lu.deb_bloc);
    e.fin_bloc = std::move(lu.fin_bloc);
    e.bloc_courant = 0;
    e.nb_lignes_bloc = 0;
    e.ligne_courante = 0;
    e.terme_courant = 0;
}

int nb_blocs() { return static_cast<int>(etat().deb_bloc.size()); }

// The decoded header of block b.
LIGNE_DECODEE entete(int b) {
    const etat_fichier& e = etat();
    LIGNE_DECODEE ligne;
    std::string ignored;
    decode(e.lignes[static_cast<std::size_t>(e.deb_bloc[static_cast<std::size_t>(b - 1)] - 1)], ligne, ignored);
    return ligne;
}

bool nomme(const LIGNE_DECODEE& entete, int code) { return entete.NB_TERMES >= 2 && entete.MOTS[1] == code; }

const LIGNE_DECODEE* ligne_en_cours() {
    const etat_fichier& e = etat();
    if (e.ligne_courante < 1 || e.ligne_courante > max_lignes_bloc) return nullptr;
    return &e.bloc_decode[static_cast<std::size_t>(e.ligne_courante - 1)];
}

}  // namespace

std::string DEC_DEC_LIGNE_ENCODAGE_REFUSE(std::string_view encodage) {
    std::string ligne = T_(latin1<"Encodage du fichier de données non pris en charge">) + " " + T_(":") + " ";
    ligne += latin1<"« ">;
    ligne += encodage;
    ligne += latin1<" » ; ">;
    return ligne + T_(latin1<"encodages acceptés">) + " " + T_(":") + " " + std::string(xml_detail::accepted_encodings);
}

void DEC_DEC_DECODER_FICHIER(XML_DECODAGE& decodage, int& ierr) {
    ierr = 0;
    en_attente().reset();
    try {
        fichier_decode lu;
        if (LOC_DECODER(unite_fichier_mots_cles, lu, decodage)) en_attente() = std::move(lu);
    } catch (const std::bad_alloc&) {
        KOB_00_ERR_ACTU_EDIT(err_allocation, nullptr, std::nullopt, "(DEC_DEC_Decoder_Fichier)");
    }
    KOB_00_ERR_VALEUR(&ierr);
}

void DEC_DEC_LIRE_FICHIER(int& ierr) {
    ierr = 0;
    DEC_MOT_INITIALISER(ierr);
    if (ierr != 0) return;
    try {
        std::optional<fichier_decode> decode = std::move(en_attente());
        en_attente().reset();
        if (!decode) {
            XML_DECODAGE decodage;
            decode.emplace();
            if (!LOC_DECODER(unite_fichier_mots_cles, *decode, decodage)) decode.reset();
        }
        fichier_verifie lu;
        if (decode && LOC_VERIFIER_LIGNES(std::move(*decode), lu)) LOC_COPIER_FICHIER(std::move(lu));
    } catch (const std::bad_alloc&) {
        KOB_00_ERR_ACTU_EDIT(err_allocation, nullptr, std::nullopt, "(DEC_DEC_Lire_Fichier)");
    }
    KOB_00_ERR_VALEUR(&ierr);
}

void LOC_DECODE_LIGNE(std::string_view LIGNE, LIGNE_DECODEE& ligne, int* ierr, std::string* texte) {
    std::string offending;
    const int code = decode(LIGNE, ligne, offending);
    if (code != 0) KOB_00_ERR_ACTUALISER(code);
    if (ierr) KOB_00_ERR_VALEUR(ierr);
    if (texte) *texte = std::move(offending);
}

int DEC_DEC_NBRE_BLOCS(int code) {
    int nombre = 0;
    for (int b = 1; b <= nb_blocs(); ++b) {
        if (nomme(entete(b), code)) ++nombre;
    }
    return nombre;
}

void DEC_DEC_CHARGER_BLOC(int code, const DEC_DEC_CHARGER_BLOC_OPTIONS& o) {
    etat_fichier& e = etat();
    int premier = 1;
    int voulu = 1;
    if (o.rang) {
        voulu = *o.rang;
    } else if (o.suivant.value_or(false)) {
        premier = e.bloc_courant + 1;
    }
    int trouve = 0;
    LIGNE_DECODEE tete;
    for (int b = premier, vus = 0; voulu >= 1 && b <= nb_blocs(); ++b) {
        tete = entete(b);
        if (nomme(tete, code) && ++vus == voulu) {
            trouve = b;
            break;
        }
    }
    if (o.trouve) *o.trouve = trouve != 0;
    if (trouve == 0) {
        e.bloc_courant = 0;
        return;
    }
    const int deb = e.deb_bloc[static_cast<std::size_t>(trouve - 1)];
    const int fin = e.fin_bloc[static_cast<std::size_t>(trouve - 1)];
    e.bloc_decode[0] = tete;
    std::string ignored;
    for (int l = deb + 1; l < fin; ++l) {
        decode(e.lignes[static_cast<std::size_t>(l - 1)], e.bloc_decode[static_cast<std::size_t>(l - deb)], ignored);
    }
    e.bloc_courant = trouve;
    e.nb_lignes_bloc = fin - deb;
    e.ligne_courante = 1;
    e.terme_courant = 1;
}

void DEC_DEC_LIGNE_SUIVANTE(bool& fin) {
    etat_fichier& e = etat();
    fin = true;
    if (e.ligne_courante == 0) return;
    while (e.ligne_courante < e.nb_lignes_bloc) {
        ++e.ligne_courante;
        if (e.bloc_decode[static_cast<std::size_t>(e.ligne_courante - 1)].NB_TERMES > 0) {
            fin = false;
            break;
        }
    }
    e.terme_courant = 1;
}

void DEC_DEC_POINTER_TERME(int n, const DEC_DEC_SORTIES_TERME& sorties) {
    etat_fichier& e = etat();
    if (e.ligne_courante > 0 && n > 0) e.terme_courant = n;
    if (sorties.code || sorties.valeur || sorties.texte) DEC_DEC_VALEURS_TERME(sorties);
}

void DEC_DEC_POINTER_TERME_SUIVANT(const DEC_DEC_SORTIES_TERME& sorties) {
    const int terme = etat().terme_courant;
    DEC_DEC_POINTER_TERME(terme < INT_MAX ? terme + 1 : terme, sorties);
}

void DEC_DEC_VALEURS_TERME(const DEC_DEC_SORTIES_TERME& sorties) {
    int code = -1;
    double valeur = VALEUR_VIDE;
    std::string texte;
    const int t = etat().terme_courant;
    if (const LIGNE_DECODEE* ligne = ligne_en_cours(); ligne && t > 0 && t <= ligne->NB_TERMES) {
        const auto k = static_cast<std::size_t>(t - 1);
        code = ligne->MOTS[k];
        valeur = ligne->VALEURS[k];
        if (code == CODE_CHAINE) {
            texte = ligne->CHAINES[static_cast<std::size_t>(valeur) - 1];
            valeur = VALEUR_VIDE;
        }
    }
    if (sorties.code) *sorties.code = code;
    if (sorties.valeur) *sorties.valeur = valeur;
    if (sorties.texte) *sorties.texte = std::move(texte);
}

int DEC_DEC_NBRE_LIGNES(int code) {
    const etat_fichier& e = etat();
    int nombre = 0;
    for (int l = 0; l < e.nb_lignes_bloc; ++l) {
        const LIGNE_DECODEE& ligne = e.bloc_decode[static_cast<std::size_t>(l)];
        if (ligne.NB_TERMES >= 1 && ligne.MOTS[0] == code) ++nombre;
    }
    return nombre;
}

int DEC_DEC_NBRE_LIGNES_BLOC(int code_bloc, int code_ligne) {
    const etat_fichier& e = etat();
    for (int b = 1; b <= nb_blocs(); ++b) {
        if (!nomme(entete(b), code_bloc)) continue;
        int nombre = 0;
        LIGNE_DECODEE ligne;
        std::string ignored;
        for (int l = e.deb_bloc[static_cast<std::size_t>(b - 1)]; l < e.fin_bloc[static_cast<std::size_t>(b - 1)]; ++l) {
            decode(e.lignes[static_cast<std::size_t>(l - 1)], ligne, ignored);
            if (ligne.NB_TERMES >= 1 && ligne.MOTS[0] == code_ligne) ++nombre;
        }
        return nombre;
    }
    return -1;
}

void DEC_DEC_POINTER_LIGNE(int code, bool* trouve, std::optional<int> rang) {
    etat_fichier& e = etat();
    e.ligne_courante = 0;
    e.terme_courant = 0;
    const int voulu = rang.value_or(1);
    int vus = 0;
    for (int l = 1; voulu >= 1 && l <= e.nb_lignes_bloc; ++l) {
        const LIGNE_DECODEE& ligne = e.bloc_decode[static_cast<std::size_t>(l - 1)];
        if (ligne.NB_TERMES >= 1 && ligne.MOTS[0] == code && ++vus == voulu) {
            e.ligne_courante = l;
            e.terme_courant = 1;
            break;
        }
    }
    if (trouve) *trouve = e.ligne_courante != 0;
}

int DEC_DEC_LIGNE_FICHIER() {
    const etat_fichier& e = etat();
    if (e.bloc_courant == 0 || e.ligne_courante == 0) return 0;
    return e.ligne_courante + e.deb_bloc[static_cast<std::size_t>(e.bloc_courant - 1)] - 1;
}

void DEC_DEC_EDIT_ERR(int code, std::optional<std::string_view> texte, std::optional<int> num_ligne) {
    KOB_00_ERR_EDIT_SEULEMENT(code, {.num_ligne = num_ligne.value_or(DEC_DEC_LIGNE_FICHIER()), .texte_1 = texte});
}

// ---------------------------------------------------------------------------
// Keyword-addressed XML access.

namespace {

struct etat_xml {
    XML_FILE fichier;
    XML_FILE sauvegarde;
    // Attributes of the element last found for an attribute, UTF-8 letters
    // as single bytes.
    std::vector<std::pair<std::string, std::string>> attributs;
};

etat_xml& xml() {
    static etat_xml e;
    return e;
}

std::string converti(std::string texte) {
    UTIL_XML_FORMATAGE_TEXTE(texte);
    return texte;
}

// "/a/b/c" for an element, empty for none.
std::string chemin_de(pugi::xml_node n) {
    std::string chemin;
    for (; n && n.type() == pugi::node_element; n = n.parent()) chemin = "/" + std::string(n.name()) + chemin;
    return chemin;
}

std::string nom_racine(const XML_FILE& f) {
    return f.document ? std::string(f.document->document_element().name()) : std::string();
}

// The steps of a path, below the marked element unless it starts with "/".
std::vector<std::string> etapes(const XML_FILE& f, std::string_view chemin) {
    std::string complet(chemin);
    if (chemin.empty() || chemin.front() != '/') {
        complet = (f.courant ? chemin_de(pugi::xml_node(f.courant)) : std::string()) + "/" + complet;
    }
    std::vector<std::string> out;
    std::size_t p = 0;
    while (p <= complet.size()) {
        const std::size_t q = std::min(complet.find('/', p), complet.size());
        const std::string_view etape = std::string_view(complet).substr(p, q - p);
        if (!etape.empty() && etape != ".") out.emplace_back(etape);
        p = q + 1;
    }
    return out;
}

bool correspond(pugi::xml_node n, const std::vector<std::string>& pas) {
    for (auto k = pas.size(); k-- > 0; n = n.parent()) {
        if (n.type() != pugi::node_element || pas[k] != n.name()) return false;
    }
    return n.type() == pugi::node_document;
}

// The next element in document order: the first child element, else the next
// element after the element or one of its ancestors.
pugi::xml_node element_suivant(pugi::xml_node n) {
    for (auto c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) return c;
    }
    for (; n && n.type() == pugi::node_element; n = n.parent()) {
        for (auto s = n.next_sibling(); s; s = s.next_sibling()) {
            if (s.type() == pugi::node_element) return s;
        }
    }
    return {};
}

struct filtre {
    std::optional<std::string> attribut;
    std::string valeur;

    explicit filtre(const DEC_DEC_NOEUD_OPTIONS& o = {}) {
        if (o.attribut && o.valeur) {
            attribut = std::string(rtrim(*o.attribut));
            valeur = rtrim(*o.valeur);
        }
    }
    bool accepte(pugi::xml_node n) const {
        if (!attribut) return true;
        const pugi::xml_attribute a = n.attribute(attribut->c_str());
        return a && converti(a.value()) == valeur;
    }
};

// Searches forward from the reading position for the next element of the
// path; the position moves onto it. Status 0, statut_xml_absent or
// statut_xml_sans_document.
int chercher(XML_FILE& f, std::string_view chemin, const filtre& choix, pugi::xml_node& trouve) {
    if (!f.document) return statut_xml_sans_document;
    const std::vector<std::string> pas = etapes(f, chemin);
    if (pas.empty()) return statut_xml_absent;
    pugi::xml_node_struct* depuis = f.lecture ? f.lecture : f.courant;
    pugi::xml_node n = depuis ? element_suivant(pugi::xml_node(depuis)) : f.document->document_element();
    while (n && !(correspond(n, pas) && choix.accepte(n))) n = element_suivant(n);
    if (!n) return statut_xml_absent;
    f.lecture = n.internal_object();
    trouve = n;
    return 0;
}

// The character data standing directly in the element, as the loader reads
// it: line breaks that directly follow a tag left out. False when it is
// longer than CAPACITE.
bool texte_direct(pugi::xml_node n, std::size_t capacite, std::string& texte) {
    texte.clear();
    for (auto c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_pcdata && c.type() != pugi::node_cdata) continue;
        std::string_view morceau = c.value();
        morceau.remove_prefix(std::min(morceau.find_first_not_of('\n'), morceau.size()));
        if (texte.size() + morceau.size() > capacite) return false;
        texte += morceau;
    }
    return true;
}

std::string adresse(int code, const DEC_DEC_XML_OPTIONS& o) {
    return std::string(rtrim(o.chemin ? *o.chemin : std::string_view(DEC_MOT_LIBELLE(code))));
}

std::string ajuste(std::string_view texte) { return std::string(rtrim(ltrim(texte))); }

}  // namespace

XML_FILE& DEC_DEC_FICHIER_XML() { return xml().fichier; }

void DEC_DEC_GET_VAL_CHAINE(int code, std::string& texte, const DEC_DEC_XML_OPTIONS& o) {
    pugi::xml_node n;
    std::string lu;
    int statut = chercher(xml().fichier, adresse(code, o), filtre(), n);
    if (statut == 0 && !texte_direct(n, o.capacite, lu)) statut = statut_xml_texte_trop_long;
    texte = statut == 0 ? ajuste(converti(std::move(lu))) : std::string();
    if (o.ierr) *o.ierr = statut;
}

void DEC_DEC_GET_VAL_DOUBLE(int code, double& valeur, const DEC_DEC_XML_OPTIONS& o) {
    constexpr std::size_t capacite_nombre = 400;
    int statut = 0;
    std::string texte;
    DEC_DEC_GET_VAL_CHAINE(code, texte, {.chemin = o.chemin, .ierr = &statut, .capacite = capacite_nombre});
    if (statut == 0 && !texte.empty() && read_whole_real(texte, valeur) == whole_real::invalid) {
        statut = statut_xml_pas_un_nombre;
    }
    if (o.ierr) *o.ierr = statut;
}

void DEC_DEC_GET_VAL_CHAINE_ATTRIBUT(int code, std::string_view attribut, std::string& valeur,
                                     const DEC_DEC_XML_OPTIONS& o) {
    etat_xml& e = xml();
    pugi::xml_node n;
    int statut = chercher(e.fichier, adresse(code, o), filtre(), n);
    if (statut == 0) {
        e.attributs.clear();
        for (const pugi::xml_attribute& a : n.attributes()) e.attributs.emplace_back(a.name(), converti(a.value()));
        statut = statut_xml_absent;
        for (const auto& [nom, lu] : e.attributs) {
            if (nom == rtrim(attribut)) {
                valeur = ajuste(lu);
                statut = 0;
                break;
            }
        }
    }
    if (o.ierr) *o.ierr = statut;
}

std::string DEC_DEC_CONV_NUM_STRING(int n) {
    if (n >= 1 && n <= 999999) return std::to_string(n);
    return std::string(cut(T_("Erreur"), 6));
}

void DEC_DEC_SAUVER_XML(XML_FILE* sauvegarde) { (sauvegarde ? *sauvegarde : xml().sauvegarde) = xml().fichier; }

void DEC_DEC_RECHARGER_XML(const XML_FILE* sauvegarde, int* ierr) {
    const XML_FILE& source = sauvegarde ? *sauvegarde : xml().sauvegarde;
    // An object that holds no document would lose the data file.
    const int statut = source.document ? 0 : statut_xml_sans_document;
    if (statut == 0) xml().fichier = source;
    if (ierr) *ierr = statut;
}

void DEC_DEC_MARQUER_NOEUD(XML_FILE& fichier, std::string_view NOM_NOEUD, const DEC_DEC_NOEUD_OPTIONS& o) {
    const std::string_view nom = rtrim(NOM_NOEUD);
    bool trouve = false;
    if (!nom.empty()) {
        const std::string marque = fichier.courant ? chemin_de(pugi::xml_node(fichier.courant)) : std::string();
        const std::string chemin = "/" + (nom.front() == '/' ? marque : nom_racine(fichier)) + "/" + std::string(nom);
        pugi::xml_node n;
        if (chercher(fichier, chemin, filtre(o), n) == 0) {
            fichier.courant = n.internal_object();
            fichier.lecture = nullptr;
            trouve = true;
        }
    }
    if (o.trouve) *o.trouve = trouve;
}

void DEC_DEC_NB_NOEUDS(std::string_view NOM_NOEUD, int& nombre, const DEC_DEC_NOEUD_OPTIONS& o) {
    nombre = 0;
    const std::string_view nom = rtrim(NOM_NOEUD);
    if (nom.empty()) return;
    XML_FILE& f = xml().fichier;
    const std::string chemin = nom.front() == '.' ? std::string(nom) : "/" + nom_racine(f) + "/" + std::string(nom);
    const filtre choix(o);
    pugi::xml_node n;
    while (chercher(f, chemin, choix, n) == 0) ++nombre;
}

void DEC_DEC_RESET_ETAT() {
    etat() = etat_fichier{};
    en_attente().reset();
    xml() = etat_xml{};
}

}  // namespace kob
