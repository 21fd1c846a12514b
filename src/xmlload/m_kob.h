// Section "KOB": the geometry of the wall.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_attributkobsupplementaire.h"
#include "m_sectionscalcul.h"
#include "m_semelle.h"
#include "m_voile.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct KOB {
    bool ABSENT = true;
    kob::VOILE VOILE{};
    kob::SEMELLE SEMELLE{};
    kob::ATTRIBUTKOBSUPPLEMENTAIRE BECHE{};  // shear key of a T-wall
    kob::ATTRIBUTKOBSUPPLEMENTAIRE POINTINTERMEDIAIRE{};  // intermediate base point of a gravity wall
    kob::SECTIONSCALCUL SECTIONSCALCUL{};
};

void CHARGER_KOB(const XML_FILE& fichier, std::string_view nom, KOB& record,
                 std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_KOB(const XML_FILE& fichier, std::string_view nom, TABLEAU<KOB>& LESTYPES,
                      int* ierr = nullptr);

}  // namespace kob
