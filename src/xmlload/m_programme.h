// Programme texts, kept as the file gives them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

struct PROGRAMME {
    bool ABSENT = true;
    std::string VERSION{};  // at most 500 characters
    std::string CALCUL{};  // at most 500 characters
    std::string SUFFIXE{};  // at most 500 characters
    std::string DATE{};  // at most 500 characters
    std::string HEURE{};  // at most 500 characters
};

void CHARGER_PROGRAMME(const XML_FILE& fichier, std::string_view nom, PROGRAMME& record,
                       std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_PROGRAMME(const XML_FILE& fichier, std::string_view nom, TABLEAU<PROGRAMME>& LESTYPES,
                            int* ierr = nullptr);

}  // namespace kob
