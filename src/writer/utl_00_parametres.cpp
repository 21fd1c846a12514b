#include "utl_00_parametres.h"

#include <cctype>
#include <climits>
#include <vector>

#include "console.h"
#include "text.h"
#include "text_units.h"

namespace kob {
namespace {

constexpr int unite_liste = 1000;
constexpr int lignes_lues_max = 100;
constexpr int numero_vide = -100;
constexpr std::size_t longueur_ligne = 400;
constexpr std::size_t longueur_titre = 130;
constexpr std::size_t longueur_extension = 60;

struct module_line {
    int numero = numero_vide;
    std::string ligne;  // without its leading blanks
};

// Module number: the first four characters before the first double quote,
// blanks ignored; a blank or unreadable field reads as 0.
int module_number(std::string_view line) {
    const std::size_t quote = line.find('"');
    const std::string_view field = cut(line.substr(0, quote == std::string_view::npos ? line.size() : quote), 4);
    std::string digits;
    for (const char c : field)
        if (c != ' ') digits += c;
    if (digits.empty()) return 0;
    std::size_t k = 0;
    int sign = 1;
    if (digits[0] == '-' || digits[0] == '+') {
        sign = digits[0] == '-' ? -1 : 1;
        k = 1;
    }
    int value = 0;
    for (; k < digits.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(digits[k]))) return 0;
        value = value * 10 + (digits[k] - '0');
    }
    return sign * value;
}

// The module lines among the first 100 lines; false when the list cannot be
// opened (the console line is then written).
bool read_modules(std::vector<module_line>& modules) {
    if (!units::open_read(unite_liste, FICHIER_LISTE_MODULES)) {
        console::write_line(" ==> Liste des modules introuvable.");
        return false;
    }
    std::string line;
    for (int n = 0; n < lignes_lues_max && units::read_line(unite_liste, line); ++n) {
        const std::string_view text = ltrim(cut(line, longueur_ligne));
        if (is_blank(text) || text.front() == '#') continue;
        modules.push_back({module_number(text), std::string(text)});
    }
    units::close(unite_liste);
    return true;
}

// Text between the first and the last `delimiter`; empty when it occurs once
// or not at all.
std::string between(std::string_view line, char delimiter) {
    const std::size_t first = line.find(delimiter);
    const std::size_t last = line.rfind(delimiter);
    if (first == std::string_view::npos || last == first) return {};
    return std::string(line.substr(first + 1, last - first - 1));
}

// The chosen module: its own line, else the next higher number, else the first.
void read_field(int numero_module, char delimiter, std::size_t width, std::string& out) {
    std::vector<module_line> modules;
    if (!read_modules(modules)) return;
    const module_line* chosen = nullptr;
    long long best = LLONG_MAX;
    for (const auto& m : modules) {
        const long long d = static_cast<long long>(m.numero) - numero_module;
        if (d >= 0 && d < best) {
            best = d;
            chosen = &m;
        }
    }
    if (!chosen && !modules.empty()) chosen = &modules.front();
    out = chosen ? std::string(rtrim(cut(between(chosen->ligne, delimiter), width))) : std::string();
}

}  // namespace

void UTL_00_LIRE_TITRE_MODULE(int numero_module, std::string& titre_module) {
    read_field(numero_module, '"', longueur_titre, titre_module);
}

void UTL_00_LIRE_EXTENSION_NDC_MODULE(int numero_module, std::string& extension_ndc) {
    read_field(numero_module, '*', longueur_extension, extension_ndc);
}

void UTL_00_LIRE_EXTENSION_ERR_MODULE(int numero_module, std::string& extension_err) {
    read_field(numero_module, '&', longueur_extension, extension_err);
}

void UTL_00_NOMBRE_MODULE(int& nombre) {
    std::vector<module_line> modules;
    if (read_modules(modules)) nombre = static_cast<int>(modules.size());
}

void UTL_00_NUMERO_MODULE(int position, int& numero) {
    std::vector<module_line> modules;
    if (!read_modules(modules)) return;
    numero = position >= 1 && position <= static_cast<int>(modules.size())
                 ? modules[static_cast<std::size_t>(position - 1)].numero
                 : numero_vide;
}

std::string UTL_00_ERR_MESSAGE(int code) {
    switch (code) {
        case 0: return "Aucune erreur detectee";
        case 1000010: return "Erreur d'Allocation dans le module principal :";
        case 1000020: return "Erreur d'Ouverture de fichier dans le module principal :";
        case 1000110: return "Erreur d'Allocation dans le module 00 :";
        case 1000120: return "Erreur d'Ouverture de fichier dans le module 00 :";
        case 1000210: return "Erreur d'Allocation dans le module 01 :";
        case 1000220: return "Erreur d'Ouverture de fichier dans le module 01 :";
        case 1000310: return "Erreur d'Allocation dans le module 02 :";
        case 1000320: return "Erreur d'Ouverture de fichier dans le module 02 :";
        case 1000330: return "Erreur dans l execution du batch tex2pdf :";
        default: return "Erreur non cataloguee : " + std::to_string(code);
    }
}

}  // namespace kob
