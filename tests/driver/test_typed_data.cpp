// Typed values of the data file changed or refused as the reference says: a
// second copy of an element read once is named (the first is read), an
// integer element refuses a fraction, a logical or text the loader cannot
// take is named with the text read and what is accepted, on the console, in
// the log and in both error files, and a refused figure prints enough digits
// to tell it from its limit. Each row runs mur_te edited, in French and in
// English.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "driver_state.h"
#include "example_edits.h"
#include "kob_aa_principal.h"
#include "run_units.h"
#include "test_files.h"
#include "text.h"
#include "text_units.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

const std::string examples = KOB_EXAMPLES_DIR;

struct typed_case {
    std::string name;
    std::vector<edit> edits;
    std::string french;   // the line, UTF-8, without its leading blank
    std::string english;
    bool refused;  // the run stops, the line is its error line
};

const edit strip_end_inside{"SURCHARGE", "ABSCISSEFIN", "4.0"};

const typed_case cases[] = {
    {"second HAUTEUR in VOILE",
     {{"", "", "<HAUTEUR>4.0</HAUTEUR><HAUTEUR>9.0</HAUTEUR>", "<HAUTEUR>4.0</HAUTEUR>"}},
     "élément HAUTEUR donné deux fois dans VOILE : seul le premier est lu",
     "element HAUTEUR given twice in VOILE : only the first is read",
     false},
    {"second SEISME section",
     {{"", "", "<SEISME><SEISME>true</SEISME></SEISME></affaire>", "</affaire>"}},
     "élément SEISME donné deux fois dans affaire : seul le premier est lu",
     "element SEISME given twice in affaire : only the first is read",
     false},
    {"fraction in NOMBREPOINTSCULLMAN",
     {{"", "NOMBREPOINTSCULLMAN", "20.5"}},
     "ERREUR : Valeur refusée pour l'élément PARAMETRESAVANCES/NOMBREPOINTSCULLMAN : « 20.5 » : nombre entier attendu",
     "ERROR : Value refused for the element PARAMETRESAVANCES/NOMBREPOINTSCULLMAN : « 20.5 » : whole number expected",
     true},
    {"fraction in a loading NUMERO",
     {{"REMBLAIAMONT", "NUMERO", "1.9"}},
     "ERREUR : Valeur refusée pour l'élément CHARGEMENTS/REMBLAIAMONT/NUMERO : « 1.9 » : nombre entier attendu",
     "ERROR : Value refused for the element CHARGEMENTS/REMBLAIAMONT/NUMERO : « 1.9 » : whole number expected",
     true},
    {"fraction below 1 in a loading NUMERO",
     {{"REMBLAIAMONT", "NUMERO", "0.99999"}},
     "ERREUR : Valeur refusée pour l'élément CHARGEMENTS/REMBLAIAMONT/NUMERO : « 0.99999 » : nombre entier attendu",
     "ERROR : Value refused for the element CHARGEMENTS/REMBLAIAMONT/NUMERO : « 0.99999 » : whole number expected",
     true},
    {"integer beyond range",
     {{"", "NOMBREPOINTSCULLMAN", "3e9"}},
     "ERREUR : Valeur refusée pour l'élément PARAMETRESAVANCES/NOMBREPOINTSCULLMAN : « 3e9 » : entier attendu de -2147483648 à "
     "2147483647",
     "ERROR : Value refused for the element PARAMETRESAVANCES/NOMBREPOINTSCULLMAN : « 3e9 » : integer expected from -2147483648 to "
     "2147483647",
     true},
    {"logical in upper case",
     {{"", "ISPERSONNALISE", "FALSE"}},
     "ERREUR : Valeur refusée pour l'élément PONDERATION/ISPERSONNALISE : « FALSE » : valeurs acceptées : true, false",
     "ERROR : Value refused for the element PONDERATION/ISPERSONNALISE : « FALSE » : accepted values : true, false",
     true},
    {"title over 500 bytes",
     {{"PROJET", "TITRE", std::string(501, 'x')}},
     "ERREUR : Valeur refusée pour l'élément ADMINISTRATIF/PROJET/TITRE : « " + std::string(30, 'x') +
         "... » : texte trop long (octets) : 501 > 500",
     "ERROR : Value refused for the element ADMINISTRATIF/PROJET/TITRE : « " + std::string(30, 'x') +
         "... » : text too long (bytes) : 501 > 500",
     true},
    // A vertical step of the backfill has no horizontal projection.
    {"backfill segment of no length",
     {{"GEOMETRIEREMBLAIAMONT", "", "<SEGMENTREMBLAI><LONGUEUR>2</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI>"
       "<SEGMENTREMBLAI><LONGUEUR>0</LONGUEUR><HAUTEUR>0.5</HAUTEUR></SEGMENTREMBLAI>"
       "<SEGMENTREMBLAI><LONGUEUR>8</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI>",
       "<SEGMENTREMBLAI>\n        <LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>\n      </SEGMENTREMBLAI>"}},
     "ERREUR : Projection horizontale du remblai trop faible : SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/LONGUEUR : "
     "0.00 < 0.0001 m",
     "ERROR : Horizontal projection of the backfill is too low : SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/LONGUEUR : "
     "0.00 < 0.0001 m",
     true},
    // A head load neither spread nor given a width stands on no area.
    {"head load on no width",
     {{"", "", "</REMBLAIAVAL><TETEVOILE><NUMERO>1</NUMERO><MOMENT>0</MOMENT><FORCEVERTICALE>10</FORCEVERTICALE>"
       "<FORCEHORIZONTALE>5</FORCEHORIZONTALE><TANGENTEDIFFUSION>0</TANGENTEDIFFUSION></TETEVOILE>",
       "</REMBLAIAVAL>"}},
     "ERREUR : Tangente de l'angle de diffusion transversale dans le voile trop faible : chargement 1 : "
     "TANGENTEDIFFUSION = 0, LARGEURIMPACT = 0 m",
     "ERROR : Tangent of the angle of transverse diffusion in the wall is too low : loading 1 : "
     "TANGENTEDIFFUSION = 0, LARGEURIMPACT = 0 m",
     true},
    // The head is 0.5 + 4.0 = 4.5 m: two decimals would print 4.50 > 4.50.
    {"upstream ground 4 mm above the stem head",
     {{"COTETERRE", "AMONT", "4.504"}},
     "ERREUR : Cote des terres amont trop elevee : SOLS/COTETERRE/AMONT : 4.504 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 + KOB/VOILE/HAUTEUR 4.00 = 4.500 m",
     "ERROR : Upstream ground level is too high : SOLS/COTETERRE/AMONT : 4.504 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 + KOB/VOILE/HAUTEUR 4.00 = 4.500 m",
     true},
};

class TypedData : public driver_run<::testing::TestWithParam<typed_case>> {
protected:
    temp_dir dir;
};

std::string utf8_file(const fs::path& path) { return latin1_to_utf8(read_file(path.string())); }

// The HTML text with its numeric character references read back.
std::string unescaped(const std::string& html) {
    std::string out;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const std::size_t end = html.find(';', i);
        if (html.compare(i, 2, "&#") == 0 && end != std::string::npos) {
            out += latin1_to_utf8(std::string(1, static_cast<char>(std::stoi(html.substr(i + 2, end - i - 2)))));
            i = end;
        } else {
            out += html[i];
        }
    }
    return out;
}

// The lines of TEXT that are error lines.
std::vector<std::string> error_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        if (line.starts_with("ERREUR :") || line.starts_with("ERROR :")) lines.push_back(line);
    }
    return lines;
}

TEST_P(TypedData, NamedOnTheConsoleTheLogAndTheErrorFiles) {
    const typed_case& c = GetParam();
    const std::string data = edited(read_file(examples + "/mur_te/mur_te.kob"), c.edits);
    for (const int langue : {code_langue::french, code_langue::english}) {
        const bool english = langue == code_langue::english;
        const std::string line = english ? c.english : c.french;
        SCOPED_TRACE(english ? "en" : "fr");
        reset_driver_state();
        set_glb_code_langue(langue);
        const fs::path d = dir.path() / (english ? "en" : "fr");
        fs::create_directories(d / "mur_NDC_fichiers/svg");
        write_file((d / "mur.kob").string(), data);
        fs::current_path(d);
        ASSERT_TRUE(units::open_write(run_units::unite_log, (d / "mur.LOG").string()));
        testing::internal::CaptureStdout();
        // The recall only: what is read is what is checked.
        const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", "mur", 0);
        const std::string console = latin1_to_utf8(testing::internal::GetCapturedStdout());
        units::close(run_units::unite_log);
        fs::current_path(dir.path());

        const std::string log = utf8_file(d / "mur.LOG");
        EXPECT_NE(console.find("\n " + line + "\n"), std::string::npos) << console;
        EXPECT_NE(log.find(line + "\n"), std::string::npos) << log;
        if (!c.refused) {
            EXPECT_EQ(outcome, run_outcome::ended_without_error) << console;
            continue;
        }
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        // The naming line is the one error line of the log and the error
        // files: nothing generic beside it.
        EXPECT_EQ(error_lines(log), std::vector<std::string>{line}) << log;
        // The text error file wraps a long line at its page width.
        const std::string err_txt = utf8_file(d / "mur_NDC_fichiers/mur_ERR.txt");
        EXPECT_EQ(squeezed(err_txt).find(squeezed(line + "==>")), 0u) << err_txt;
        const std::string err_html = unescaped(utf8_file(d / "mur_NDC_fichiers/mur_ERR.html"));
        EXPECT_NE(err_html.find("<p>" + line + "</p>"), std::string::npos) << err_html;
        EXPECT_EQ(console.find(english ? "Class loading problem" : "Problème de chargement"), std::string::npos) << console;
    }
}

std::string row_name(const ::testing::TestParamInfo<typed_case>& info) {
    std::string name;
    for (const char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, TypedData, ::testing::ValuesIn(cases), row_name);

}  // namespace
}  // namespace kob::test_support

namespace kob::test_support {
namespace {

// mur_te over N backfill segments of 0.1 m under its strip from START to END.
std::string segmented(int n, const std::string& start, const std::string& end,
                      const std::string& example = "mur_te", const std::string& length = "0.1") {
    std::string segments;
    for (int i = 0; i < n; ++i)
        segments += "<SEGMENTREMBLAI><LONGUEUR>" + length + "</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI>";
    const std::string data = read_file(examples + "/" + example + "/" + example + ".kob");
    const std::size_t from = data.find("<GEOMETRIEREMBLAIAMONT>");
    const std::size_t to = data.find("</GEOMETRIEREMBLAIAMONT>");
    EXPECT_TRUE(from != std::string::npos && to != std::string::npos) << example;
    return edited(data.substr(0, from) + "<GEOMETRIEREMBLAIAMONT>" + segments + data.substr(to),
                  {{"SURCHARGE", "ABSCISSEDEBUT", start}, {"SURCHARGE", "ABSCISSEFIN", end}});
}

class ReferenceRuns : public driver_run<> {
protected:
    temp_dir dir;

    // The full run of DATA; its error line, empty when it ran to its notes.
    std::string error_of(const std::string& data) {
        reset_driver_state();
        const fs::path d = dir.path() / "run";
        fs::remove_all(d);
        const auto [outcome, console] = run_data_in(d, data);
        fs::current_path(dir.path());
        if (outcome == run_outcome::ended_without_error) return "";
        const std::size_t at = console.find(" ERREUR : ");
        return at == std::string::npos ? console : console.substr(at + 1, console.find('\n', at) - at - 1);
    }
};

// Up to 60 backfill segments on a gravity wall, 58 on a T-wall, less one for
// each distinct strip edge inside a segment: refused at reading, by path or
// by the strip edge that passes the bound.
TEST_F(ReferenceRuns, BackfillSegmentCount) {
    const std::string refused = "ERREUR : Nombre de segments de remblai trop eleve : ";
    const std::string what = " (segments du remblai et bords de surcharge dans un segment) : mettre ce bord sur un "
                             "sommet du remblai ou retirer un SEGMENTREMBLAI";
    EXPECT_EQ(error_of(segmented(58, "0.0", "5.0")), "");
    EXPECT_EQ(error_of(segmented(59, "0.0", "5.0")),
              refused + "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI : 59 > 58 (mur en T)");
    EXPECT_EQ(error_of(segmented(56, "0.05", "5.05")), "");
    // A backfill shorter than the heel, carried on beyond it.
    EXPECT_EQ(error_of(segmented(58, "0.0", "1.16", "mur_te", "0.02")), "");
    EXPECT_EQ(error_of(segmented(57, "0.0", "1.13", "mur_te", "0.02")), "");
    EXPECT_EQ(error_of(segmented(57, "0.05", "5.05")),
              refused + "chargement 1, surcharge 1, ABSCISSEFIN 5.05 : 59 > 58 (mur en T)" + what);
    const std::string gravity = "mur_poids_francais";
    EXPECT_EQ(error_of(segmented(60, "0.0", "5.0", gravity)), "");
    EXPECT_EQ(error_of(segmented(61, "0.0", "5.0", gravity)),
              refused + "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI : 61 > 60");
    EXPECT_EQ(error_of(segmented(59, "0.0", "5.05", gravity)), "");
    EXPECT_EQ(error_of(segmented(60, "0.0", "5.05", gravity)),
              refused + "chargement 1, surcharge 1, ABSCISSEFIN 5.05 : 61 > 60" + what);
}

// A zero typed with its sign is recalled as 0.
TEST_F(ReferenceRuns, NegativeZeroIsRecalledAsZero) {
    reset_driver_state();
    const fs::path d = dir.path() / "zero";
    fs::create_directories(d / "mur_NDC_fichiers/svg");
    write_file((d / "mur.kob").string(),
               edited(read_file(examples + "/mur_te/mur_te.kob"), {{"VOILE", "FRUITAVANT", "-0"}}));
    fs::current_path(d);
    testing::internal::CaptureStdout();
    EXPECT_EQ(KOB_AA_EXECUTER(d.string() + "/", "mur", 0), run_outcome::ended_without_error);
    testing::internal::GetCapturedStdout();
    fs::current_path(dir.path());
    const std::string recall = read_file((d / "mur_NDC_fichiers/mur_RAP.txt").string());
    EXPECT_EQ(recall.find("-0.0"), std::string::npos);
    EXPECT_NE(recall.find(":  0.0"), std::string::npos);
}

}  // namespace
}  // namespace kob::test_support
