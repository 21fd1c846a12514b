// Reading the data file, the defaults of the values not given, and the values
// the accessors derive.
#include <cerrno>
#include <system_error>

#include "data_fixture.h"
#include "data_warnings.h"
#include "dec_lec_xml_lecture.h"
#include "kob_00_err_erreurs.h"
#include "kob_ab_donnees.h"
#include "run_units.h"
#include "text.h"
#include "text_units.h"
#include "unit_systems.h"
#include "valeur_vide.h"

namespace kob::test_support {
namespace {

using namespace kob::literals;

TEST_F(DataTest, ReadingTheFile) {
    EXPECT_EQ(load(), 0);

    KOB_00_ERR_RESET_ETAT();
    int ierr = 0;
    KOB_AB_INITIALISER(dir.file("absent.kob") + "   ", ierr);
    EXPECT_EQ(ierr, 1001020);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : Impossible d'ouvrir le fichier de donnees XML : " + dir.file("absent.kob") +
                                      " (" + std::generic_category().message(ENOENT) + ")");

    // What failed: where the parser stopped, the refused word, or the
    // loader's own line before the bare message.
    EXPECT_EQ(load_text("<affaire><ACCUEIL>"), 1003070);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), latin1<"ERREUR : Fichier XML mal formé, ligne 1, colonne 18 : élément non fermé "
                                  "ou balise fermante sans balise ouvrante">);
    EXPECT_EQ(load({{"ACCUEIL/TYPEPROGRAMME", "KOB_X"}}), 1003070);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), latin1<"ERREUR : Valeur refusée pour l'élément ACCUEIL/TYPEPROGRAMME : \"KOB_X\", "
                                  "valeurs admises : KOB_TE, KOB_POIDS">);
    EXPECT_EQ(load({{"KOB/VOILE/HAUTEUR", "quatre"}}), 1003070);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), latin1<"ERREUR : Valeur refusée pour l'élément KOB/VOILE/HAUTEUR : « quatre » "
                                  "n'est pas un nombre (séparateur décimal : point)">);
    EXPECT_EQ(load({{"KOB/VOILE/HAUTEUR", ""}}), 1003070);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), latin1<"ERREUR : élément vide : KOB/VOILE/HAUTEUR">);
    set_glb_code_langue(code_langue::english);
    EXPECT_EQ(load_text("<affaire><ACCUEIL>"), 1003070);
    EXPECT_EQ(KOB_00_ERR_LIGNE(),
              "ERROR : Ill-formed XML file, line 1, column 18 : element not closed, or end tag without its start tag");
    EXPECT_EQ(load({{"ACCUEIL/TYPEPROGRAMME", "KOB_X"}}), 1003070);
    EXPECT_EQ(KOB_00_ERR_LIGNE(),
              "ERROR : Value refused for the element ACCUEIL/TYPEPROGRAMME : \"KOB_X\", accepted values : KOB_TE, "
              "KOB_POIDS");
    set_glb_code_langue(code_langue::french);
    // A refused file leaves nothing behind for the accessors.
    int type = -1;
    KOB_AB_PROGRAMME_SEUL(type);
    EXPECT_EQ(type, 0);

    // Another root, in another letter case too, is named with the one
    // expected: every section below it would read as missing.
    for (const char* racine : {"projet", "AFFAIRE"}) {
        const std::string r = racine;
        EXPECT_EQ(load_text("<" + r + "><ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME></ACCUEIL></" + r + ">"), 1003070);
        EXPECT_EQ(KOB_00_ERR_LIGNE(), std::string(latin1<"ERREUR : Élément racine « ">) + r +
                                          std::string(latin1<" » refusé : élément racine attendu : « affaire »">));
    }
    // A keyword file says which format this program reads, and which build
    // reads the other.
    const std::string mots_cles = "# mur\nBLOC VOILE\n  HAUTEUR 5.0\nFIN\n";
    EXPECT_EQ(load_text(mots_cles), 1003070);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), latin1<"ERREUR : Fichier qui n'est pas au format XML : ce programme lit le XML ; les "
                                         "mots-clés se lisent avec -DKOB_KEYWORD_DATA=ON">);
    set_glb_code_langue(code_langue::english);
    EXPECT_EQ(load_text(mots_cles), 1003070);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERROR : File not in XML format : this program reads XML ; keyword files are read by "
                                  "the build with -DKOB_KEYWORD_DATA=ON");
    EXPECT_EQ(load_text("<AFFAIRE/>"), 1003070);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), latin1<"ERROR : Root element « AFFAIRE » refused : root element expected : « affaire »">);
    set_glb_code_langue(code_langue::french);

    // The wall type missing, or its whole section: named by the path.
    EXPECT_EQ(load_text("<affaire><KOB/></affaire>"), 1004140);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : section manquante : ACCUEIL");
    EXPECT_EQ(load({{"ACCUEIL/TYPEPROGRAMME", std::nullopt}}), 1004130);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), latin1<"ERREUR : Type de mur non défini : ACCUEIL/TYPEPROGRAMME">);
}

// A number that does not read whole (a decimal comma, a unit after it) is
// refused, never cut to its first digits, with the element and the text, in
// kN data and in tonne data alike; blanks around a number are no fault.
TEST_F(DataTest, NumbersThatDoNotReadWholeAreRefusedByName) {
    const std::string tonnes = other_units(t_wall);
    const struct {
        const char* path;
        const char* kn;
        const char* t;
    } cases[] = {
        {"KOB/SEMELLE/LONGUEUR/TALON", "2,4", "2,4"},
        {"KOB/VOILE/HAUTEUR", "4,5", "4,5"},
        {"CHARGEMENTS/REMBLAIAMONT/SURCHARGE/DENSITE", "10,5", "1,05"},
        {"SOLS/CARAFONDATION/CONTRAINTERUPTURE", "800 kPa", "80 t/m2"},
    };
    for (const auto& c : cases) {
        for (const bool in_t : {false, true}) {
            const std::string text = in_t ? c.t : c.kn;
            SCOPED_TRACE(std::string(c.path) + " " + text);
            EXPECT_EQ(load({{c.path, text}}, in_t ? tonnes : t_wall), 1003070);
            EXPECT_EQ(KOB_00_ERR_LIGNE(), std::string(latin1<"ERREUR : Valeur refusée pour l'élément ">) + c.path +
                                              std::string(latin1<" : « ">) + text +
                                              std::string(latin1<" » n'est pas un nombre (séparateur décimal : point)">));
        }
    }
    double patin = 0, talon = 0, a = 0, b = 0, c = 0;
    EXPECT_EQ(load({{"KOB/SEMELLE/LONGUEUR/TALON", "\n  2.4 \t"}}), 0);
    KOB_AB_SEMELLE(patin, talon, a, b, c);
    EXPECT_EQ(talon, 2.4);

    // A long text is kept whole, as typed.
    EXPECT_EQ(load({{"KOB/VOILE/HAUTEUR", std::string(200, '4') + ",5"}}), 1003070);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), std::string(latin1<"ERREUR : Valeur refusée pour l'élément KOB/VOILE/HAUTEUR : « ">) +
                                      std::string(200, '4') +
                                      std::string(latin1<",5 » n'est pas un nombre (séparateur décimal : point)">));

    set_glb_code_langue(code_langue::english);
    EXPECT_EQ(load({{"KOB/SEMELLE/LONGUEUR/TALON", "2,4"}}), 1003070);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), latin1<"ERROR : Value refused for the element KOB/SEMELLE/LONGUEUR/TALON : « 2,4 » "
                                  "is not a number (decimal separator: point)">);
}

// An element written without a value, even an optional one, and a word
// outside its list are named by their path, with the words accepted, in the
// run's language; the one line goes to the error file and the log as to the
// console, before the closing line of a failed load.
TEST_F(DataTest, EmptyElementsAndRefusedWordsAreNamedByTheirPath) {
    const struct {
        edits changes;
        const char* french;   // UTF-8, after "ERREUR : "
        const char* english;  // after "ERROR : "
    } cases[] = {
        {{{"SOLS/CARAFONDATION/COHESION", ""}}, "élément vide : SOLS/CARAFONDATION/COHESION",
         "empty element : SOLS/CARAFONDATION/COHESION"},
        {{{"SOLS/CARAREMBLAIS/GAMMA", ""}}, "élément vide : SOLS/CARAREMBLAIS/GAMMA",
         "empty element : SOLS/CARAREMBLAIS/GAMMA"},
        {{{"SEISME/SEISME", ""}}, "élément vide : SEISME/SEISME", "empty element : SEISME/SEISME"},
        {{{"CHARGEMENTS/REMBLAIAMONT/NUMERO", ""}}, "élément vide : CHARGEMENTS/REMBLAIAMONT/NUMERO",
         "empty element : CHARGEMENTS/REMBLAIAMONT/NUMERO"},
        {{{"ACCUEIL/REGLEMENT", ""}}, "élément vide : ACCUEIL/REGLEMENT", "empty element : ACCUEIL/REGLEMENT"},
        // The file holds three REGLEMENT: the path says which.
        {{{"PONDERATION/REGLEMENT", "EUROCODES"}, {"JUSTIFICATION/REGLEMENT", "FRANCAISE"}},
         "Valeur refusée pour l'élément JUSTIFICATION/REGLEMENT : \"FRANCAISE\", valeurs admises : EUROCODES, "
         "FRANCAIS",
         "Value refused for the element JUSTIFICATION/REGLEMENT : \"FRANCAISE\", accepted values : EUROCODES, "
         "FRANCAIS"},
        {{{"CHARGEMENTS/REMBLAIAMONT[2]/TYPECHARGEMENT", "EXCEPTIONNEL"}},
         "Valeur refusée pour l'élément CHARGEMENTS/REMBLAIAMONT[2]/TYPECHARGEMENT : \"EXCEPTIONNEL\", valeurs "
         "admises : VARIABLE, PERMANENT",
         "Value refused for the element CHARGEMENTS/REMBLAIAMONT[2]/TYPECHARGEMENT : \"EXCEPTIONNEL\", accepted "
         "values : VARIABLE, PERMANENT"},
        // A letter that a title would take as a blank stays in a number or a
        // word: the value is refused as written, never read without it.
        {{{"KOB/VOILE/HAUTEUR", "×4.0"}},
         "Valeur refusée pour l'élément KOB/VOILE/HAUTEUR : « ×4.0 » n'est pas un nombre (séparateur décimal : point)",
         "Value refused for the element KOB/VOILE/HAUTEUR : « ×4.0 » is not a number (decimal separator: point)"},
        {{{"KOB/VOILE/HAUTEUR", "4.0ß"}},
         "Valeur refusée pour l'élément KOB/VOILE/HAUTEUR : « 4.0ß » n'est pas un nombre (séparateur décimal : point)",
         "Value refused for the element KOB/VOILE/HAUTEUR : « 4.0ß » is not a number (decimal separator: point)"},
        {{{"ACCUEIL/TYPEPROGRAMME", "KOB_TEß"}},
         "Valeur refusée pour l'élément ACCUEIL/TYPEPROGRAMME : \"KOB_TEß\", valeurs admises : KOB_TE, KOB_POIDS",
         "Value refused for the element ACCUEIL/TYPEPROGRAMME : \"KOB_TEß\", accepted values : KOB_TE, KOB_POIDS"},
        // An integer is told that a whole number is expected, with a comma
        // too: a decimal point would give a fraction, refused as well.
        {{{"CHARGEMENTS/REMBLAIAMONT/NUMERO", "1,001"}},
         "Valeur refusée pour l'élément CHARGEMENTS/REMBLAIAMONT/NUMERO : « 1,001 » : nombre entier attendu",
         "Value refused for the element CHARGEMENTS/REMBLAIAMONT/NUMERO : « 1,001 » : whole number expected"},
        {{{"CHARGEMENTS/REMBLAIAMONT/NUMERO", "Þ1"}},
         "Valeur refusée pour l'élément CHARGEMENTS/REMBLAIAMONT/NUMERO : « Þ1 » : nombre entier attendu",
         "Value refused for the element CHARGEMENTS/REMBLAIAMONT/NUMERO : « Þ1 » : whole number expected"},
        {{{"CHARGEMENTS/REMBLAIAMONT/NUMERO", "1\u00a0"}},
         "Valeur refusée pour l'élément CHARGEMENTS/REMBLAIAMONT/NUMERO : « 1\u00a0 » : nombre entier attendu : "
         "espace insécable (U+00A0) en position 2",
         "Value refused for the element CHARGEMENTS/REMBLAIAMONT/NUMERO : « 1\u00a0 » : whole number expected : "
         "non-breaking space (U+00A0) at position 2"},
        // Two PHI in SOLS: the path says which.
        {{{"SOLS/CARAREMBLAIS/PHI", "33,0"}},
         "Valeur refusée pour l'élément SOLS/CARAREMBLAIS/PHI : « 33,0 » n'est pas un nombre (séparateur décimal : "
         "point)",
         "Value refused for the element SOLS/CARAREMBLAIS/PHI : « 33,0 » is not a number (decimal separator: "
         "point)"},
    };
    for (const auto& c : cases) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(std::string(c.french) + (english ? " (en)" : ""));
            set_glb_code_langue(english ? code_langue::english : code_langue::french);
            const std::string log = dir.file("refus.LOG");
            ASSERT_TRUE(units::open_write(run_units::unite_log, log));
            testing::internal::CaptureStdout();
            EXPECT_EQ(load(c.changes), 1003070);
            const std::string console = latin1_to_utf8(testing::internal::GetCapturedStdout());
            units::close(run_units::unite_log);
            const std::string line =
                english ? std::string("ERROR : ") + c.english : std::string("ERREUR : ") + c.french;
            EXPECT_EQ(console, " " + line + "\n");
            EXPECT_EQ(latin1_to_utf8(read_file(log)), line + "\n");
        }
    }

    // A word is named whole, with the words accepted, on one line however
    // long.
    set_glb_code_langue(code_langue::french);
    testing::internal::CaptureStdout();
    EXPECT_EQ(load({{"PONDERATION/ELUSISMIQUE/COMBINAISON[2]/TYPECOMBINAISON", "ACCIDENTEL"}}), 1003070);
    EXPECT_EQ(latin1_to_utf8(testing::internal::GetCapturedStdout()),
              " ERREUR : Valeur refusée pour l'élément PONDERATION/ELUSISMIQUE/COMBINAISON[2]/TYPECOMBINAISON : "
              "\"ACCIDENTEL\", valeurs admises : CARACTERISTIQUE, FREQUENTE, QUASI-PERMANENT, FONDAMENTALE, "
              "ACCIDENTELLE\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(load({{"ACCUEIL/TYPEPROGRAMME", std::string(100, 'K')}}), 1003070);
    EXPECT_EQ(latin1_to_utf8(testing::internal::GetCapturedStdout()),
              " ERREUR : Valeur refusée pour l'élément ACCUEIL/TYPEPROGRAMME : \"" + std::string(100, 'K') +
                  "\", valeurs admises : KOB_TE, KOB_POIDS\n");
}

// The lines of the decoding name the encoding the bytes were read in and a
// refused encoding exactly as written, on the console as in the log.
TEST_F(DataTest, DecodingLinesNameTheEncodingRead) {
    // The wall with DECLARATION before it, a comment on line 2, and TITLE
    // (UTF-8 bytes, or stray ones) for its loading's title.
    const auto file = [](const std::string& declaration, const std::string& comment, const std::string& title) {
        std::string wall = t_wall;
        wall.replace(wall.find("Exploitation"), 12, title);
        return declaration + "\n<!-- " + comment + " -->\n" + wall;
    };
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const std::string accepted = "UTF-8, UTF-16, ISO-8859-1, ISO-8859-15, windows-1252, US-ASCII";
    const struct {
        const char* name;
        std::string bytes;
        std::string french, english;  // the console, UTF-8
    } cases[] = {
        {"stray windows-1252 bytes in UTF-8", file(utf8, "pos\xE9", "Fa\xC3\xA7" "ade \xE9t\xE9"),
         " Fichier de données : octet non valide en UTF-8 ligne 2 : lu en windows-1252, le reste en UTF-8 ; 3 octets "
         "non valides en tout\n",
         " Data file : byte not valid in UTF-8 line 2 : read as windows-1252, the rest as UTF-8 ; 3 invalid bytes in "
         "all\n"},
        {"a UTF-8 mark declaring ISO-8859-1", "\xEF\xBB\xBF" + file("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
                                                                  "pos\xE9", "\xE9t\xE9"),
         " Fichier de données : octet non valide en UTF-8 ligne 24 : fichier lu en windows-1252\n",
         " Data file : byte not valid in UTF-8 line 24 : file read as windows-1252\n"},
        {"a windows-1252 dash in ISO-8859-15", file("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", "\x96", "\xA4"),
         " Fichier de données : octet non valide en ISO-8859-15 ligne 2 : lu en windows-1252, le reste en "
         "ISO-8859-15\n",
         " Data file : byte not valid in ISO-8859-15 line 2 : read as windows-1252, the rest as ISO-8859-15\n"},
        // A windows-1252 title whose É and non-breaking space form a UTF-8
        // sequence (U+0260): the file is read whole as windows-1252.
        {"MUR CÔTÉ : AMONT in windows-1252", file("", "x", "MUR C\xD4T\xC9\xA0: AMONT"),
         " Fichier de données : octet non valide en UTF-8 ligne 24 : fichier lu en windows-1252\n",
         " Data file : byte not valid in UTF-8 line 24 : file read as windows-1252\n"},
        {"RUE DU PRÉ : MUR in windows-1252, every byte valid UTF-8", file(utf8, "x", "RUE DU PR\xC9\xA0: MUR"),
         " Fichier de données : séquence UTF-8 hors de windows-1252 ligne 24 : fichier lu en windows-1252 ; s'il est "
         "en UTF-8, l'enregistrer avec sa marque d'ordre des octets (BOM)\n",
         " Data file : UTF-8 sequence outside windows-1252 line 24 : file read as windows-1252 ; if it is UTF-8, save "
         "it with its byte-order mark (BOM)\n"},
        // A φ typed in UTF-8 in the comment: the title decides, and is named.
        {"RUE DU PRÉ : MUR, a φ in the comment", file("", "\xCF\x86", "RUE DU PR\xC9\xA0: MUR"),
         " Fichier de données : séquence UTF-8 hors de windows-1252 ligne 24 : fichier lu en windows-1252 ; s'il est "
         "en UTF-8, l'enregistrer avec sa marque d'ordre des octets (BOM)\n",
         " Data file : UTF-8 sequence outside windows-1252 line 24 : file read as windows-1252 ; if it is UTF-8, save "
         "it with its byte-order mark (BOM)\n"},
        // Greek letters typed in UTF-8: the file is UTF-8, each letter a "?".
        {"a Greek title", file(utf8, "x", "Remblai \xCF\x86=30 \xCE\xB4=20"),
         " Fichier de données : caractère U+03C6 ligne 24 non représentable, remplacé par « ? » ; 2 caractères "
         "remplacés en tout\n",
         " Data file : character U+03C6 line 24 not representable, replaced by « ? » ; 2 characters replaced in all\n"},
        // Without its mark, a file declaring UTF-16 is read as UTF-8.
        {"stray bytes declared UTF-16", file("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", "pos\xE9", "Fa\xC3\xA7" "ade"),
         " Fichier de données : octet non valide en UTF-8 ligne 2 : lu en windows-1252, le reste en UTF-8\n",
         " Data file : byte not valid in UTF-8 line 2 : read as windows-1252, the rest as UTF-8\n"},
        // The letter table blanks × in a title, and says so.
        {"a title with ×", file(utf8, "x", "Poids \xC3\x97" "2"),
         " Fichier de données : caractère U+00D7 ligne 24 non représentable, remplacé par un blanc\n",
         " Data file : character U+00D7 line 24 not representable, replaced by a blank\n"},
        // XML names hold no blank: refused, shown as written.
        {"blanks around the name", file("<?xml version=\"1.0\" encoding=\" utf-8 \"?>", "x", "t"),
         " ERREUR : Encodage du fichier de données non pris en charge : «  utf-8  » ; encodages acceptés : " +
             accepted + "\n",
         " ERROR : Data file encoding not supported : «  utf-8  » ; accepted encodings : " + accepted + "\n"},
        {"a declaration without its end", file("<?xml version=\"1.0\" encoding=\"UTF-8\"", "encoding=\"x\" ?>", "t"),
         " ERREUR : Fichier XML mal formé, ligne 1, colonne 1 : déclaration XML sans sa fin « ?> »\n",
         " ERROR : Ill-formed XML file, line 1, column 1 : XML declaration without its end « ?> »\n"},
    };
    for (const auto& c : cases) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (english ? " (en)" : ""));
            set_glb_code_langue(english ? code_langue::english : code_langue::french);
            const std::string log = dir.file("decodage.LOG");
            ASSERT_TRUE(units::open_write(run_units::unite_log, log));
            testing::internal::CaptureStdout();
            load_text(c.bytes);
            const std::string console = latin1_to_utf8(testing::internal::GetCapturedStdout());
            units::close(run_units::unite_log);
            EXPECT_EQ(console, english ? c.english : c.french);
            // The log gets the decoding lines (the error line through the run's error files).
            if (!console.starts_with(" ERR")) {
                EXPECT_EQ(latin1_to_utf8(read_file(log)), console);
            }
        }
    }
    set_glb_code_langue(code_langue::french);

    // A name of 1000 characters is kept whole, with the list, on one line.
    testing::internal::CaptureStdout();
    EXPECT_EQ(load_text(file("<?xml version=\"1.0\" encoding=\"" + std::string(1000, 'u') + "\"?>", "x", "t")), 1003070);
    const std::string line = latin1_to_utf8(testing::internal::GetCapturedStdout());
    EXPECT_EQ(line, " ERREUR : Encodage du fichier de données non pris en charge : « " + std::string(1000, 'u') +
                        " » ; encodages acceptés : " + accepted + "\n");
}

// An element the loader does not know is named on the console and in the
// log with its parent, and the data are read without it: a misspelt optional
// section (the water table), a misspelt value inside a section, a misspelt
// whole section. Each line is kept for the recall and the general note.
TEST_F(DataTest, UnknownElementsAreNamedOnTheConsoleAndInTheLog) {
    const edits misspelt = {{"SOLS/COTEAU/AMONT", "2.0"}, {"SOLS/COTETERRE/AMONTT", "3.0"},
                            {"MATERIAU/BETON/FCK", "30"}};
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english);
        if (english) set_glb_code_langue(code_langue::english);
        const std::string log = dir.file(english ? "en.LOG" : "fr.LOG");
        ASSERT_TRUE(units::open_write(run_units::unite_log, log));
        testing::internal::CaptureStdout();
        EXPECT_EQ(load(misspelt), 0);
        const std::string console = testing::internal::GetCapturedStdout();
        units::close(run_units::unite_log);
        // A misspelt element the run can do without names the element it
        // most likely meant and what the run takes instead; the closing line
        // repeats them all.
        const std::string expected =
            english ? std::string(" unknown element MATERIAU in affaire, ignored : MATERIAUX meant? default concrete "
                                  "and steel\n"
                                  " unknown element COTEAU in SOLS, ignored : COTEEAU meant? no water level, "
                                  "calculated without water\n"
                                  " unknown element AMONTT in COTETERRE, ignored\n")
                    : std::string(latin1<" élément inconnu MATERIAU dans affaire, ignoré : MATERIAUX voulu ? béton et "
                                  "aciers par défaut\n"
                                  " élément inconnu COTEAU dans SOLS, ignoré : COTEEAU voulu ? aucun niveau d'eau, "
                                  "calcul sans eau\n"
                                  " élément inconnu AMONTT dans COTETERRE, ignoré\n">);
        EXPECT_EQ(console, expected);
        EXPECT_EQ(read_file(log), expected);
        std::string kept;
        for (const std::string& line : data_reading_warnings()) kept += line + "\n";
        EXPECT_EQ(kept, expected);
        EXPECT_EQ(DEC_LEC_XML_LIGNE_INCONNUS(),
                  english ? std::string(" unknown elements ignored : MATERIAU in affaire (MATERIAUX meant? default "
                                        "concrete and steel), COTEAU in SOLS (COTEEAU meant? no water level, "
                                        "calculated without water), AMONTT in COTETERRE")
                          : std::string(latin1<" éléments inconnus ignorés : MATERIAU dans affaire (MATERIAUX voulu ? "
                                        "béton et aciers par défaut), COTEAU dans SOLS (COTEEAU voulu ? aucun niveau "
                                        "d'eau, calcul sans eau), AMONTT dans COTETERRE">));
    }
    double aval = 0, amont = 0;
    KOB_AB_COTE_TERRE(aval, amont);
    EXPECT_EQ(amont, 4.5);
    bool aval_donne = true, amont_donne = true;
    KOB_AB_COTE_EAU(aval_donne, amont_donne, aval, amont);
    EXPECT_FALSE(amont_donne);

    // A file the loader knows whole writes nothing and keeps nothing.
    testing::internal::CaptureStdout();
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(DEC_LEC_XML_LIGNE_INCONNUS(), "");
    EXPECT_TRUE(data_reading_warnings().empty());
}

// What the run takes for a misspelt element is the accessor's own default,
// in the file's unit system; a required element is named alone, since its
// absence stops the run by name.
TEST_F(DataTest, MisspeltElementsSayTheDefaultTheRunTakes) {
    struct misspelling {
        edits changes;
        std::string_view french, english;
    };
    const misspelling cases[] = {
        {{{"MATERIAUX/BETON/FCKK", "30"}},
         latin1<"FCKK dans BETON, ignoré : FCK voulu ? fck = 35 MPa">,
         "FCKK in BETON, ignored : FCK meant? fck = 35 MPa"},
        {{{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}, {"MATERIAUX/BETON/FCKK", "3000"}},
         latin1<"FCKK dans BETON, ignoré : FCK voulu ? fck = 3500 t/m²">,
         latin1<"FCKK in BETON, ignored : FCK meant? fck = 3500 t/m²">},
        {{{"SEISME/COEFFICIENTSISMIQUEHORIZONTALE", "0.1"}},
         latin1<"COEFFICIENTSISMIQUEHORIZONTALE dans SEISME, ignoré : COEFFICIENTSISMIQUEHORIZONTAL voulu ? kh = 0">,
         "COEFFICIENTSISMIQUEHORIZONTALE in SEISME, ignored : COEFFICIENTSISMIQUEHORIZONTAL meant? kh = 0"},
        {{{"SOLS/CARAFONDATION/GAMMA_RD", std::nullopt}, {"SOLS/CARAFONDATION/GAMMA_RDD", "1.0"}},
         latin1<"GAMMA_RDD dans CARAFONDATION, ignoré : GAMMA_RD voulu ?">,
         "GAMMA_RDD in CARAFONDATION, ignored : GAMMA_RD meant?"},
    };
    for (const misspelling& c : cases) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(c.english);
            set_glb_code_langue(english ? code_langue::english : code_langue::french);
            testing::internal::CaptureStdout();
            load(c.changes);
            const std::string console = testing::internal::GetCapturedStdout();
            const std::string line = " " + (english ? std::string("unknown element ") + std::string(c.english)
                                                    : std::string(latin1<"élément inconnu ">) + std::string(c.french));
            EXPECT_EQ(console.substr(0, console.find('\n')), line);
            ASSERT_FALSE(data_reading_warnings().empty());
            EXPECT_EQ(data_reading_warnings().front(), line);
        }
    }
}

// A misspelt Culmann density is said, when read, to default to 10 or less;
// once a calculation has taken its density (the least over its facings),
// the kept warning and the end-of-run line give that one, while the line
// already written stays. A density the data give is never restated.
TEST_F(DataTest, MisspeltDensityIsStatedAsTheCalculationTookIt) {
    const std::string said(latin1<" élément inconnu NOMBREPOINTSCULMAN dans PARAMETRESAVANCES, ignoré : "
                                    "NOMBREPOINTSCULLMAN voulu ? 10 points par mètre (moins si le parement en passe 250)">);
    const std::string taken(latin1<"NOMBREPOINTSCULLMAN voulu ? 6 points par mètre (10 en donnent plus de 250 sur le "
                                     "parement)">);
    testing::internal::CaptureStdout();
    ASSERT_EQ(load({{"PARAMETRESAVANCES/NOMBREPOINTSCULMAN", "10"}}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), said + "\n");
    EXPECT_EQ(KOB_AB_POINTS_CULLMAN_PRIS(), 0);
    EXPECT_FALSE(KOB_AB_POINTS_CULLMAN_REDITS());

    testing::internal::CaptureStdout();
    KOB_AB_NOTER_POINTS_CULLMAN_PRIS(10, true);  // the wall's facing
    KOB_AB_NOTER_POINTS_CULLMAN_PRIS(6, false);  // the virtual back
    KOB_AB_NOTER_POINTS_CULLMAN_PRIS(9, false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(KOB_AB_POINTS_CULLMAN_PRIS(), 6);
    EXPECT_TRUE(KOB_AB_POINTS_CULLMAN_REDITS());
    ASSERT_EQ(data_reading_warnings().size(), 1u);
    EXPECT_EQ(data_reading_warnings().front(),
              std::string(latin1<" élément inconnu NOMBREPOINTSCULMAN dans PARAMETRESAVANCES, ignoré : ">) + taken);
    EXPECT_EQ(DEC_LEC_XML_LIGNE_INCONNUS(),
              std::string(latin1<" élément inconnu ignoré : NOMBREPOINTSCULMAN dans PARAMETRESAVANCES (">) + taken +
                  ")");
    // The next calculation starts afresh: a wall that holds 10 takes 10.
    KOB_AB_NOTER_POINTS_CULLMAN_PRIS(10, true);
    KOB_AB_NOTER_POINTS_CULLMAN_PRIS(10, false);
    EXPECT_EQ(data_reading_warnings().front(),
              std::string(latin1<" élément inconnu NOMBREPOINTSCULMAN dans PARAMETRESAVANCES, ignoré : "
                                 "NOMBREPOINTSCULLMAN voulu ? 10 points par mètre">));

    ASSERT_EQ(load({{"PARAMETRESAVANCES/NOMBREPOINTSCULLMAN", "12"}}), 0);
    KOB_AB_NOTER_POINTS_CULLMAN_PRIS(6, true);
    EXPECT_EQ(KOB_AB_POINTS_CULLMAN_PRIS(), 0);
    EXPECT_FALSE(KOB_AB_POINTS_CULLMAN_REDITS());
}

TEST_F(DataTest, MoreThanTwentyLoadingsAreRefused) {
    edits twenty;
    for (int i = 1; i <= 19; ++i) twenty.push_back({"CHARGEMENTS/TETEVOILE[" + std::to_string(i) + "]/NUMERO", "1"});
    EXPECT_EQ(load(twenty), 0);
    twenty.push_back({"CHARGEMENTS/TETEVOILE[20]/NUMERO", "1"});
    EXPECT_EQ(load(twenty), 1009190);
}

TEST_F(DataTest, AccessorsBeforeAnyFileSeeEmptyData) {
    int type = -1, ierr = 0;
    KOB_AB_PROGRAMME_SEUL(type, &ierr);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(ierr, 1004130);
}

TEST_F(DataTest, GeneralSettingsAndTheirDefaults) {
    ASSERT_EQ(load({{"ACCUEIL/SYSTEMEUNITE", std::nullopt}, {"ACCUEIL/REGLEMENT", std::nullopt}}), 0);
    int code = 0;
    KOB_AB_SYSTEME_UNITE(code);
    EXPECT_EQ(code, 3180);
    KOB_AB_SITUATION(code);
    EXPECT_EQ(code, 3210);
    KOB_AB_OPTIMISATION(code);
    EXPECT_EQ(code, 12020);
    KOB_AB_REGLEMENT_VERIFICATION(code);
    EXPECT_EQ(code, 2150);
    std::string societe, responsable, titre, moe, mou;
    KOB_AB_UTILISATEUR(societe, responsable);
    EXPECT_EQ(societe, "Non connue.");
    EXPECT_EQ(responsable, "Non connu.");
    KOB_AB_PROJET(titre, moe, mou);
    EXPECT_EQ(titre, "");
    EXPECT_EQ(moe, "Non connu.");
    EXPECT_EQ(mou, "Non connu.");
    set_glb_code_langue(code_langue::english);
    KOB_AB_UTILISATEUR(societe, responsable);
    EXPECT_EQ(societe, "Unknown.");
    EXPECT_FALSE(KOB_00_ERR_EXISTE());

    ASSERT_EQ(load({{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"},
                    {"ACCUEIL/SITUATIONCALCUL", "SOL_NON_DRAINE"},
                    {"ACCUEIL/OPTIMISATION", "AUCUNE"},
                    {"ADMINISTRATIF/PROJET/TITRE", std::string(120, 'x') + "  "},
                    {"ADMINISTRATIF/UTILISATEUR/SOCIETE", "Soci\xc3\xa9t\xc3\xa9"}}),
              0);
    KOB_AB_SYSTEME_UNITE(code);
    EXPECT_EQ(code, 3190);
    KOB_AB_SITUATION(code);
    EXPECT_EQ(code, 3220);
    KOB_AB_OPTIMISATION(code);
    EXPECT_EQ(code, 12020);
    KOB_AB_PROJET(titre, moe, mou);
    EXPECT_EQ(titre, std::string(100, 'x'));
    KOB_AB_UTILISATEUR(societe, responsable);
    EXPECT_EQ(societe, latin1<"Société">);
}

TEST_F(DataTest, VerificationRuleTakesJustificationFirst) {
    struct rule_case {
        std::optional<std::string> accueil, justification;
        int expected;
    } const cases[] = {
        {"FRANCAIS", std::nullopt, 2160},
        {"FRANCAIS", "EUROCODES", 2150},
        {"EUROCODES", "FRANCAIS", 2160},
        {std::nullopt, std::nullopt, 2150},
    };
    for (const rule_case& c : cases) {
        // JUSTIFICATION present without a rule: the welcome section decides.
        ASSERT_EQ(load({{"ACCUEIL/REGLEMENT", c.accueil},
                        {"JUSTIFICATION/COEFFSECURITEFR/RHORENVERSEMENTELUFOND", "0.1"},
                        {"JUSTIFICATION/REGLEMENT", c.justification}}),
                  0);
        int code = 0;
        KOB_AB_REGLEMENT_VERIFICATION(code);
        EXPECT_EQ(code, c.expected) << c.accueil.value_or("-") << " " << c.justification.value_or("-");
    }
}

TEST_F(DataTest, DefaultsFollowTheUnitSystem) {
    struct unit_case {
        const char* system;
        double fck, concrete, fyk, fatigue, water;
    } const cases[] = {{"METRE_KILONEWTON", 35, 25, 500, 300, 10}, {"METRE_TONNE", 3500, 2.5, 50000, 30000, 1}};
    for (const unit_case& c : cases) {
        ASSERT_EQ(load({{"ACCUEIL/SYSTEMEUNITE", c.system}}), 0);
        double fck, gamma, fyk, diametre, enrobage, fatigue, fissure;
        KOB_AB_BETON(fck, gamma);
        KOB_AB_ACIER_PASSIF(fyk, diametre, enrobage, fatigue, fissure);
        EXPECT_EQ(fck, c.fck);
        EXPECT_EQ(gamma, c.concrete);
        EXPECT_EQ(fyk, c.fyk);
        EXPECT_EQ(diametre, 0.032);
        EXPECT_EQ(enrobage, 0.04);
        EXPECT_EQ(fatigue, c.fatigue);
        EXPECT_EQ(fissure, 0.3);
        int points;
        double largeur, abscisse, eau, peau;
        bool comprimes, composee, fatigue_f;
        KOB_AB_PARAMETRE_AVANCE_CALCUL(points, largeur, abscisse, eau, peau, comprimes, composee, fatigue_f);
        EXPECT_EQ(points, 10);
        EXPECT_EQ(largeur, 0.0);
        EXPECT_EQ(abscisse, 0.5);
        EXPECT_EQ(eau, c.water);
        EXPECT_EQ(peau, 3.0);
        // Section absent: only the fatigue switch is on.
        EXPECT_FALSE(comprimes);
        EXPECT_FALSE(composee);
        EXPECT_TRUE(fatigue_f);
        EXPECT_FALSE(KOB_00_ERR_EXISTE()) << c.system;
    }
}

TEST_F(DataTest, AdvancedSwitchesAsLoadedWhenTheSectionIsPresent) {
    // A point count of 0 reads as not given.
    ASSERT_EQ(load({{"PARAMETRESAVANCES/NOMBREPOINTSCULLMAN", "0"}, {"PARAMETRESAVANCES/ACIERSCOMPRIMES", "true"}}),
              0);
    int points;
    double largeur, abscisse, eau, peau;
    bool comprimes, composee, fatigue;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(points, largeur, abscisse, eau, peau, comprimes, composee, fatigue);
    EXPECT_EQ(points, 10);
    EXPECT_TRUE(comprimes);
    EXPECT_FALSE(composee);
    EXPECT_FALSE(fatigue);
}

TEST_F(DataTest, OutputSwitches) {
    SORTIES_NDC s;
    ASSERT_EQ(load(), 0);
    int ierr = -1;
    KOB_AB_PARAMETRE_AVANCE_NDC(s, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_TRUE(s.rappel_donnees && s.page_garde && s.sollicitations && s.glissement && s.renversement &&
                s.poinconnement && s.cullman && s.eau && s.chargements_exterieurs && s.sections && s.rdm_els &&
                s.rdm_elu && s.theta);
    // A switch missing from a present section reads false.
    ASSERT_EQ(load({{"EDITIONRESULTATS/SORTIRPAGEGARDE", "true"}, {"EDITIONRESULTATS/SORTIRRESULTATTHETA", "true"}}),
              0);
    KOB_00_ERR_ACTUALISER(1005040);
    KOB_AB_PARAMETRE_AVANCE_NDC(s, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_TRUE(s.page_garde);
    EXPECT_TRUE(s.theta);
    EXPECT_FALSE(s.rappel_donnees || s.sollicitations || s.glissement || s.renversement || s.poinconnement ||
                 s.cullman || s.eau || s.chargements_exterieurs || s.sections || s.rdm_els || s.rdm_elu);
}

TEST_F(DataTest, SeismicDataSetTheRunSwitch) {
    double kh, kv, ag, s, n_max;
    bool seisme, annexe_f;
    ASSERT_EQ(load(), 0);
    set_glb_seisme(true);
    int ierr = -1;
    KOB_AB_SEISME(kh, kv, ag, s, seisme, n_max, annexe_f, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(kh, 0.0);
    EXPECT_EQ(kv, 0.0);
    EXPECT_EQ(ag, 0.0);
    EXPECT_EQ(s, 1.0);
    EXPECT_EQ(n_max, 0.0);
    EXPECT_FALSE(seisme);
    EXPECT_FALSE(annexe_f);
    EXPECT_FALSE(glb_seisme());

    // The switch follows the data even when a check fails.
    ASSERT_EQ(load({{"SEISME/SEISME", "true"}, {"SEISME/PARAMETRESOL", "2"}, {"SEISME/ANNEXE_F", "true"}}), 0);
    KOB_AB_SEISME(kh, kv, ag, s, seisme, n_max, annexe_f, &ierr);
    EXPECT_EQ(ierr, 1018060);
    EXPECT_EQ(s, 2.0);
    EXPECT_TRUE(seisme);
    EXPECT_TRUE(annexe_f);
    EXPECT_TRUE(glb_seisme());
}

TEST_F(DataTest, OptimisationThatDoesNotFitReadsNone) {
    ASSERT_EQ(load({{"ACCUEIL/OPTIMISATION", "BASE"}}), 0);
    int code = 0;
    KOB_AB_OPTIMISATION(code);
    EXPECT_EQ(code, 12020);
    ASSERT_EQ(load({{"ACCUEIL/OPTIMISATION", "TALON"}}), 0);
    KOB_AB_OPTIMISATION(code);
    EXPECT_EQ(code, 4070);
}

TEST_F(DataTest, KeyAndIntermediatePointPresence) {
    struct presence_case {
        const char* base;
        const char* element;
        std::optional<std::string> height, width;
        bool present;
        double h, w;
    } const cases[] = {
        {t_wall, "KOB/BECHE", std::nullopt, std::nullopt, true, 0, 0},  // element alone: both 0
        {t_wall, "KOB/BECHE", "0.3", std::nullopt, true, 0.3, 0},
        {t_wall, "KOB/BECHE", "0.3", "0.4", true, 0.3, 0.4},
        {gravity_wall, "KOB/POINTINTERMEDIAIRE", "0", "0.8", true, 0, 0.8},
    };
    for (const presence_case& c : cases) {
        const std::string e = c.element;
        edits changes{{e + "/HAUTEUR", c.height}, {e + "/LARGEUR", c.width}};
        if (!c.height && !c.width) changes = {{e + "/X", std::nullopt}};
        ASSERT_EQ(load(changes, c.base), 0);
        bool present = false;
        double h = -1, w = -1;
        if (c.base == t_wall) {
            KOB_AB_BECHE(present, h, w);
        } else {
            KOB_AB_POINT_INTERMEDIAIRE(present, h, w);
        }
        // Both values 0 mean no key or point at all.
        EXPECT_EQ(present, c.present && (c.h != 0 || c.w != 0)) << e;
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(w, c.w);
    }
    ASSERT_EQ(load(), 0);
    bool present = true;
    double h = -1, w = -1;
    KOB_AB_BECHE(present, h, w);
    EXPECT_FALSE(present);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(w, 0.0);
}

TEST_F(DataTest, SectionOrdinates) {
    // T-wall: under-stem depth, its half twice, then the data in file order.
    ASSERT_EQ(load({{"KOB/SECTIONSCALCUL/ORDONNEE[1]", "3.0"}, {"KOB/SECTIONSCALCUL/ORDONNEE[2]", "1.5"}}), 0);
    int n = 0, ierr = -1;
    KOB_AB_NBRE_SECTIONS_CALCUL(n, &ierr);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(ierr, 0);
    std::vector<double> ord(5);
    KOB_AB_SECTIONS_CALCUL(ord, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(ord, (std::vector<double>{0.5, 0.25, 0.25, 3.0, 1.5}));

    std::vector<double> short_array(4);
    KOB_AB_SECTIONS_CALCUL(short_array, &ierr);
    EXPECT_EQ(ierr, 1003030);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : (DEC_LEC_XML_Sections_Calcul)");

    struct ordinate_case {
        const char* base;
        const char* y;
        int expected;
    } const cases[] = {
        {t_wall, "0.5", 0}, {t_wall, "0.49", 1005320}, {t_wall, "4.49", 0}, {t_wall, "4.5", 1005330},
        {gravity_wall, "0", 0}, {gravity_wall, "-0.01", 1005320}, {gravity_wall, "3", 1005330},
        // Closer below the head than the thrust is resolved on.
        {t_wall, "4.4999", 0}, {t_wall, "4.49999", 1005330}, {gravity_wall, "2.999999", 1005330},
        {t_wall, "4.499999999", 1005330},
    };
    for (const ordinate_case& c : cases) {
        ASSERT_EQ(load({{"KOB/SECTIONSCALCUL/ORDONNEE", c.y}}, c.base), 0);
        KOB_AB_NBRE_SECTIONS_CALCUL(n);
        std::vector<double> o(static_cast<std::size_t>(n));
        KOB_AB_SECTIONS_CALCUL(o, &ierr);
        EXPECT_EQ(ierr, c.expected) << c.y;
        EXPECT_EQ(o.back(), std::stod(c.y));
    }
    // Just below the backfill top a section is taken at the top.
    for (const char* y : {"3.99999", "3.9999", "4.00001"}) {
        ASSERT_EQ(load({{"SOLS/COTETERRE/AMONT", "4.0"}, {"KOB/SECTIONSCALCUL/ORDONNEE", y}}), 0);
        KOB_AB_NBRE_SECTIONS_CALCUL(n);
        std::vector<double> o(static_cast<std::size_t>(n));
        KOB_AB_SECTIONS_CALCUL(o, &ierr);
        EXPECT_EQ(ierr, 0) << y;
        EXPECT_EQ(o.back(), std::string(y) == "3.99999" ? 4.0 : std::stod(y)) << y;
    }
    // With the backfill at the stem head (4.5 m), a section accepted within
    // the tolerance above its highest place, 1e-4 m below the head, is
    // calculated at that place, never moved onto the head.
    for (const char* y : {"4.49990005", "4.4999"}) {
        ASSERT_EQ(load({{"KOB/SECTIONSCALCUL/ORDONNEE", y}}), 0);
        KOB_AB_NBRE_SECTIONS_CALCUL(n);
        std::vector<double> o(static_cast<std::size_t>(n));
        KOB_AB_SECTIONS_CALCUL(o, &ierr);
        EXPECT_EQ(ierr, 0) << y;
        EXPECT_EQ(o.back(), 4.5 - 1e-4) << y;
    }
    ASSERT_EQ(load({}, gravity_wall), 0);
    KOB_AB_NBRE_SECTIONS_CALCUL(n);
    EXPECT_EQ(n, 1);
}

TEST_F(DataTest, BackfillSurface) {
    int n = 0, ierr = -1;
    std::vector<double> lg(3, -1), ht(3, -1);
    // A single segment with nothing given: horizontal over 10 m.
    ASSERT_EQ(load({{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI", std::nullopt}}), 0);
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n, &ierr);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ierr, 0);
    KOB_AB_GEOM_REMBLAI(lg, ht, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(lg[0], 10.0);
    EXPECT_EQ(ht[0], 0.0);

    ASSERT_EQ(load({{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[1]/LONGUEUR", "2"},
                    {"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[1]/HAUTEUR", "1"},
                    {"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/LONGUEUR", "8"},
                    {"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/HAUTEUR", "-0.5"}}),
              0);
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
    EXPECT_EQ(n, 2);
    KOB_AB_GEOM_REMBLAI(lg, ht, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(lg[1], 8.0);
    EXPECT_EQ(ht[1], -0.5);
    std::vector<double> one(1);
    KOB_AB_GEOM_REMBLAI(one, one, &ierr);
    EXPECT_EQ(ierr, 1003030);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : (DEC_LEC_XML_Geom_Remblai)");

    struct surface_case {
        edits changes;
        int expected;
    } const cases[] = {
        {{{"SOLS/GEOMETRIEREMBLAIAMONT", std::nullopt}}, 1006140},
        {{{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[1]/LONGUEUR", "-1"}}, 1006160},
        {{{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[1]/LONGUEUR", "0.00009"}}, 1006160},
        {{{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[1]/LONGUEUR", "0.0001"}}, 0},
        {{{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/HAUTEUR", "1"}}, 1006150},
        {{{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/LONGUEUR", "1"}}, 1006170},
        {{{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/LONGUEUR", "-1"},
          {"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[3]/LONGUEUR", "1"}},
         1006160},
    };
    for (const surface_case& c : cases) {
        ASSERT_EQ(load(c.changes), 0);
        KOB_AB_GEOM_REMBLAI(lg, ht, &ierr);
        EXPECT_EQ(ierr, c.expected);
    }
    ASSERT_EQ(load({{"SOLS/GEOMETRIEREMBLAIAMONT", std::nullopt}}), 0);
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n, &ierr);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ierr, 1006140);
}

TEST_F(DataTest, SoilsValuesAndPermeabilityInMetresPerSecond) {
    ASSERT_EQ(load({{"SOLS/CARAREMBLAIS/PERMEABILITE", "500"}, {"SOLS/COTEEAU/AMONT", "2"}}), 0);
    double phi, g, gp, gd, delta, kp, k;
    KOB_AB_CARA_REMBLAIS(phi, g, gp, gd, delta, kp, k);
    EXPECT_DOUBLE_EQ(k, 5e-4);
    EXPECT_EQ(kp, 0.0);
    int type_sol, type_fondation;
    double fphi, c, cu, q, grd, fg, tau;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, fphi, c, cu, q, grd, fg, tau);
    EXPECT_EQ(type_sol, 6050);
    EXPECT_EQ(type_fondation, 6130);
    EXPECT_EQ(c, 0.0);
    EXPECT_EQ(cu, 0.0);
    EXPECT_EQ(tau, 0.0);
    bool av, am;
    double wav, wam;
    KOB_AB_COTE_EAU(av, am, wav, wam);
    EXPECT_FALSE(av);
    EXPECT_TRUE(am);
    EXPECT_EQ(wav, 0.0);
    EXPECT_EQ(wam, 2.0);
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
}

}  // namespace
}  // namespace kob::test_support
