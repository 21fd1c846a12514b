#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "kob_00_err_erreurs.h"
#include "kob2_err.h"
#include "kob_00_t_traduction.h"
#include "m_erreurs_xml.h"
#include "sc2_err_erreurs.h"
#include "text.h"

namespace kob {
namespace {

using namespace kob::literals;

constexpr std::pair<int, std::string_view> catalogue[] = {
#include "kob_00_err_catalogue.inc"
};

// Code of the message completed with the largest number of loadings.
constexpr int code_trop_de_chargements = 1009190;
constexpr int nombre_max_chargements = 20;

std::string message_width(std::string_view text) {
    return std::string(rtrim(cut(text, largeur_message_erreur)));
}

const std::string_view* kernel_text(int code) {
    const auto* it = std::find_if(std::begin(catalogue), std::end(catalogue),
                                  [code](const auto& entry) { return entry.first == code; });
    return it == std::end(catalogue) ? nullptr : &it->second;
}

// The loader's answer for a code outside its family begins with this text.
constexpr std::string_view hors_catalogue_xml = "Erreur non cataloguee";

// The catalogues of the libraries below the kernel, in French, in the order of
// the chain: the wall library's, the XML loader's, then the section library's,
// whose answer for a code it does not know either ends the chain.
std::string outside_kernel(int code) {
    std::string message = KOB2_ERR_MESSAGE(code);
    // The wall library's catalogues are French: an English run reads the
    // table's row where there is one.
    if (!is_blank(message)) {
        if (glb_code_langue() == code_langue::english) {
            if (const auto* english = english_of(rtrim(message))) return std::string(*english);
        }
        return message;
    }
    message = M_ERR_CH_MESSAGE(code);
    if (message.starts_with(hors_catalogue_xml)) message = SC2_ERR_NOM_ERREUR(code);
    return message;
}

}  // namespace

std::string KOB_00_ERR_CH_MESSAGE(int code) {
    if (code == 0) return message_width(T_("Aucune erreur detectee"));
    if (const auto* text = kernel_text(code)) {
        std::string message = message_width(T_(*text));
        if (code == code_trop_de_chargements) {
            std::string number = std::to_string(nombre_max_chargements);
            message = message_width(message + " " + number);
        }
        return message;
    }
    return message_width(outside_kernel(code));
}

}  // namespace kob
