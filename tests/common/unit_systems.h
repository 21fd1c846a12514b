// A data file rewritten in the other unit system: lengths kept; forces,
// moments, pressures and unit weights / 10 from kN to tonnes; the concrete
// and steel strengths and the steel's fatigue stress from MPa to t/m2.
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace kob::test_support {

inline bool in_tonnes(const pugi::xml_document& doc) {
    return std::string(doc.child("affaire").child("ACCUEIL").child("SYSTEMEUNITE").text().as_string()) ==
           "METRE_TONNE";
}

inline void scale_units(pugi::xml_node node, double force, double strength) {
    // Elements holding a force, a moment, a pressure or a unit weight.
    static const std::set<std::string> forces = {
        "GAMMA",          "GAMMAP",         "GAMMAD",        "GAMMA_FONDATION",         "POIDSVOLUMIQUE",
        "POIDSVOLUMIQUEEAU", "CONTRAINTERUPTURE", "COHESION", "COHESION_NON_DRAINEE", "TAU_CYCLIQUE_NON_DRAINEE",
        "DENSITE",        "FORCEHORIZONTALE", "FORCEVERTICALE", "MOMENT",               "N_MAX"};
    // Stresses of the materials: MPa in kN data, t/m2 in tonnes data.
    static const std::set<std::string> strengths = {"FCK", "FYK", "CRITEREFATIGUE"};
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const std::string name = c.name();
        const bool leaf = c.first_child() && c.first_child().type() == pugi::node_pcdata;
        if (leaf && (forces.contains(name) || strengths.contains(name))) {
            char v[40];
            std::snprintf(v, sizeof v, "%.17g", c.text().as_double() * (forces.contains(name) ? force : strength));
            c.text().set(v);
        } else {
            scale_units(c, force, strength);
        }
    }
}

// The data text in the other unit system.
inline std::string other_units(const std::string& text) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str()));
    const bool tonnes = in_tonnes(doc);
    scale_units(doc.child("affaire"), tonnes ? 10.0 : 0.1, tonnes ? 0.01 : 100.0);
    pugi::xml_node accueil = doc.child("affaire").child("ACCUEIL");
    pugi::xml_node unites = accueil.child("SYSTEMEUNITE");
    if (!unites) unites = accueil.append_child("SYSTEMEUNITE");
    unites.text().set(tonnes ? "METRE_KILONEWTON" : "METRE_TONNE");
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

}  // namespace kob::test_support
