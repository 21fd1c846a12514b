#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "text.h"
#include "writer_fixture.h"

using namespace kob;
using namespace kob::literals;
using kob::test_support::lines;
namespace fs = std::filesystem;

namespace {

// A small partial note: header, numbered titles, paragraphs with accents and
// reserved characters, a bullet list, a table wider than the page and the
// collapsible contents.
void write_sample_document(int txt, int html) {
    UTL_02_INITIALISER({.unite_txt = txt,
                        .unite_html = html,
                        .type_logiciel = 2,
                        .numerotation_titres = true,
                        .sommaire_dynamique = true,
                        .sommaire_profondeur = 5,
                        .langue = "fr"});
    UTL_02_ECRIRE_ENTETE(2, {.titre = std::string(latin1<"Note des efforts">),
                             .sous_titre = std::string(latin1<"Mur en T, cas statique">)});
    UTL_02_ECRIRE_TITRE(latin1<"Données générales">, 1);
    UTL_02_ECRIRE_TEXTE(latin1<"Hauteur du voile : 4.50 m ; angle de frottement 30° ; « béton » C25/30 & acier B500.">);
    UTL_02_ECRIRE_TEXTE(latin1<"Les efforts sont donnés par mètre linéaire de mur, au pied du voile et sous la semelle. "
                        "Un texte long est coupé aux blancs pour tenir dans la largeur de la page, sans couper de mot, "
                        "et seule sa première ligne est décalée de deux blancs.">);
    UTL_02_DEBUT_PUCE();
    UTL_02_ECRIRE_PUCE(latin1<"poids propre du mur et des terres">);
    UTL_02_DEBUT_PUCE();
    UTL_02_ECRIRE_PUCE(latin1<"poussée des terres < butée">);
    UTL_02_FIN_PUCE();
    UTL_02_ECRIRE_PUCE(latin1<"charges d'exploitation">);
    UTL_02_FIN_PUCE();
    UTL_02_ECRIRE_TITRE(latin1<"Combinaisons">, 2);
    UTL_02_ECRIRE_NOTE(latin1<"Les valeurs sont pondérées.">);

    // Eight columns: the number and the title of each combination repeat in
    // every partial table.
    const char* headers[] = {"N", "Combinaison", "H (kN)", "V (kN)", "M (kN.m)", "e (m)", "Glissement", "Renversement"};
    tableau_texte cells(4, 8);
    for (int j = 1; j <= 8; ++j) cells(1, j) = std::string(headers[j - 1]) + (j > 2 ? std::string(14, '.') : "");
    const char* titles[] = {"ELU fondamental", "ELS caractéristique", "ELU accidentel"};
    for (int i = 2; i <= 4; ++i) {
        cells(i, 1) = std::to_string(i - 1);
        cells(i, 2) = std::string(titles[i - 2]);
        for (int j = 3; j <= 8; ++j) cells(i, j) = std::to_string(10 * i + j) + ".25";
    }
    cells(3, 2) = std::string(latin1<"ELS caractéristique">);
    UTL_01_TYPE_TABLEAU table;
    UTL_01_SET_TABLEAU(table, {.tableau = cells, .titre = std::string(latin1<"Efforts au pied du voile">), .contour = 1});
    UTL_02_ECRIRE_TABLEAU(table, {.n_colonnes_repetees = 2});

    UTL_02_ECRIRE_TITRE(latin1<"Résultats">, 1);
    UTL_02_ECRIRE_TITRE(latin1<"Stabilité">, 2);
    UTL_02_ECRIRE_TITRE(latin1<"Glissement">, 3);
    UTL_02_ECRIRE_TEXTE(latin1<"Coefficient de sécurité = 1.52 > 1.50">);
    UTL_02_ECRIRE_INCLUSION_OBJET_HTML("svg/Kob_Te.svg", std::array<int, 2>{600, 250});
    UTL_02_FINALISER_TXT();
    UTL_02_FINALISER_HTML("Mur_exemple");
}

class Golden : public test_support::writer_test {
protected:
    // Writes the sample in "<dir>/run", with "<dir>/exe" holding `included`.
    void write_in_run_folder(const std::vector<std::string>& included) {
        const fs::path previous = fs::current_path();
        fs::create_directories(dir.path() / "run");
        fs::create_directories(dir.path() / "exe");
        for (const auto& name : included) fs::copy_file(fs::path(KOB_SHIPPED_DIR) / name, dir.path() / "exe" / name);
        fs::current_path(dir.path() / "run");
        write_sample_document(txt, html);
        fs::current_path(previous);
        units::close(txt);
        units::close(html);
    }
    void compare_with(const std::string& written, const std::string& golden) {
        const std::string path = std::string(KOB_GOLDEN_DIR) + "/" + golden;
        if (std::getenv("KOB_WRITE_GOLDEN")) test_support::write_file(path, test_support::read_file(written));
        EXPECT_EQ(test_support::read_file(written), test_support::read_file(path)) << "differs from " << path;
    }
};

std::string run_capture(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run " + command;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    return out;
}

}  // namespace

TEST_F(Golden, SampleDocumentInTextAndHtml) {
    write_in_run_folder({});
    compare_with(dir.file("doc.txt"), "document.txt");
    compare_with(dir.file("doc.html"), "document.html");
}

// The HTML that the library writes, with the shipped style sheets and script
// inlined, passes the HTML parser; the only complaint is the misplaced head
// that the order of the header lines (script before head) causes.
TEST_F(Golden, HtmlPassesXmllint) {
#ifndef KOB_XMLLINT
    GTEST_SKIP() << "xmllint is not installed";
#else
    write_in_run_folder({"default.css", "ajout_dyn.css", "print.css", "NDC.js"});
    const std::string report = run_capture(std::string(KOB_XMLLINT) + " --html --noout " + dir.file("doc.html") + " 2>&1");
    std::vector<std::string> complaints;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(start, end - start);
        if (line.find(" error : ") != std::string::npos || line.find(" warning : ") != std::string::npos)
            complaints.push_back(line);
        start = end + 1;
    }
    ASSERT_FALSE(complaints.empty()) << "the header order gives one complaint";
    for (const auto& c : complaints) EXPECT_NE(c.find("misplaced <head>"), std::string::npos) << c << "\n" << report;
#endif
}
