#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "text.h"
#include "utl_00_parametres.h"
#include "writer_fixture.h"

using namespace kob;
using namespace kob::literals;
using kob::test_support::lines;
namespace fs = std::filesystem;

namespace {

// Runs in "<dir>/run" with "<dir>/exe" beside it, as the program does.
class Document : public test_support::writer_test {
protected:
    void SetUp() override {
        writer_test::SetUp();
        previous = fs::current_path();
        fs::create_directories(dir.path() / "run");
        fs::create_directories(dir.path() / "exe");
        fs::current_path(dir.path() / "run");
    }
    void TearDown() override {
        fs::current_path(previous);
        writer_test::TearDown();
    }
    void put(const std::string& relative, const std::string& content) {
        fs::create_directories((dir.path() / relative).parent_path());
        test_support::write_file((dir.path() / relative).string(), content);
    }
    fs::path previous;
};

// Runs `statement` in a child whose console is its error stream, so that the
// death test can read the message.
#define EXPECT_PROGRAMMING_STOP(statement, message)                  \
    EXPECT_EXIT(                                                      \
        {                                                             \
            dup2(2, 1);                                               \
            statement;                                                \
        },                                                            \
        ::testing::ExitedWithCode(1), message)

lines slice(const lines& all, std::size_t from, std::size_t count) {
    return lines(all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(std::min(all.size(), from + count)));
}

}  // namespace

TEST_F(Document, TextHeaderTemplatesAndChapterBlock) {
    // The maker words are tried in order, each in both folders.
    put("exe/Page_garde_NORDAL.txt", "GARDE " + std::string(200, 'x') + "\n\nfin   \n");
    put("run/Page_garde_PLEVO.txt", "PLEVO\n");
    start({.type_logiciel = 2});
    UTL_02_ECRIRE_ENTETE_TXT(0);
    UTL_02_ECRIRE_ENTETE_TXT(3, {.titre = std::string(latin1<"Critères">)});
    UTL_02_INITIALISER({.unite_txt = txt, .langue = "en"});
    UTL_02_ECRIRE_ENTETE_TXT(0);  // no English template: nothing
    const std::string m(37, ' ');
    EXPECT_EQ(text_lines(), (lines{"GARDE " + std::string(124, 'x'), "", "fin", " ", "\f",
                                   m, m, m, m, m + std::string(latin1<"Critères">), m,
                                   m + "Note de calcul KOB partielle, NORDAL QEL", m, m, m, m, "\f"}));
}

TEST_F(Document, HtmlHeaderIncludesAndLogos) {
    put("exe/default.css", "body { color: red; }\n");
    put("run/default.css", "never read\n");
    put("run/NDC.js", "function f() {}\n");
    start({.type_logiciel = 6, .sommaire_dynamique = true});
    UTL_02_ECRIRE_ENTETE(0, {.sous_titre = "ignored without a title"});
    const lines h = html_lines();
    EXPECT_EQ(slice(h, 0, 15), (lines{"<html>", "<meta charset=\"windows-1252\">",
                                      "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=9\"/>",
                                      "<script type='text/javascript'>", "function f() {}", " ", "", "</script>",
                                      "<head>", "<style type=\"text/css\" media=\"screen\">", "body { color: red; }",
                                      " ", "", "</style>", "<!--[if(!IE)|(gte IE 9)]><!-->"}));
    const auto at = [&](std::string_view start) {
        for (const auto& l : h)
            if (l.rfind(start, 0) == 0) return l;
        return std::string();
    };
    EXPECT_EQ(at("            <h3>"), "            <h3>Logiciel TEMBRO, NORDAL QEL</h3>");
    EXPECT_EQ(at("         <img class=\"logo_logiciel\""), "         <img class=\"logo_logiciel\" alt=\"LUTEVA-P\"");
    // No web address set: the logos are looked up beside the document.
    EXPECT_EQ(at(" src =\"Images_Source_UTL/l"), " src =\"Images_Source_UTL/logo nordal ZUBEN.jpg\" height =\"110px \">");
    EXPECT_EQ(at(" src =\"Images_Source_UTL/T"), " src =\"Images_Source_UTL/TEMBRO.png\" height =\" 100px \" >");
    EXPECT_EQ(h.back(), "  <div class='content'> ");
    EXPECT_EQ(h.size(), 55u);

    reopen();
    UTL_02_FIXER_ADRESSE_SITE_WEB("https://logiciels.example");
    start({.type_logiciel = 2});
    UTL_02_ECRIRE_ENTETE_HTML(0);
    const lines with_site = html_lines();
    EXPECT_NE(std::find(with_site.begin(), with_site.end(),
                        " src =\"https://logiciels.example/Images_Source_UTL/Icone KOB.png\" height =\" 100px \">"),
              with_site.end());
}

// The two logos that the header names are copied from the shipped folder
// (or the working folder) beside the documents; a missing one is skipped.
TEST_F(Document, LogosAreCopiedBesideTheDocuments) {
    put("exe/Images_Source_UTL/logo nordal ZUBEN.jpg", "jpg");
    put("exe/Images_Source_UTL/Icone KOB.png", "png");
    put("run/Images_Source_UTL/Icone KOB.png", "local copy, not taken");
    put("run/Images_Source_UTL/TEMBRO.png", "tembro");
    fs::create_directories(dir.path() / "notes");
    UTL_02_COPIER_LOGOS((dir.path() / "notes").string() + "/", 2);
    const fs::path logos = dir.path() / "notes" / "Images_Source_UTL";
    EXPECT_EQ(test_support::read_file((logos / "logo nordal ZUBEN.jpg").string()), "jpg");
    EXPECT_EQ(test_support::read_file((logos / "Icone KOB.png").string()), "png");
    EXPECT_FALSE(fs::exists(logos / "TEMBRO.png"));

    fs::remove_all(dir.path() / "exe");
    fs::remove_all(logos);
    UTL_02_COPIER_LOGOS((dir.path() / "notes").string(), 6);
    EXPECT_EQ(test_support::read_file((logos / "TEMBRO.png").string()), "tembro");
    EXPECT_FALSE(fs::exists(logos / "logo nordal ZUBEN.jpg"));
}

TEST(ProductNames, ByProgramType) {
    const std::pair<int, const char*> cases[] = {{0, "LUTEVA-P"}, {2, "KOB"}, {6, "TEMBRO"}, {9, "LUTEVA-P"}, {-1, "LUTEVA-P"}};
    for (const auto& [code, name] : cases) EXPECT_EQ(NOM_LOGICIEL(code), name);
}

TEST_F(Document, EndBannersAndFooters) {
    start({.langue = "en"});
    UTL_02_FINALISER({.nom_base = "Mur"});
    const lines t = text_lines();
    ASSERT_EQ(t.size(), 27u);
    EXPECT_EQ(t[12], "  XXXXX XX   XX XXXX        XX   XXXXXX    XXXXXXXX XX   XX XXXXX    XXXX     XX  ");
    EXPECT_EQ(t[26], "");
    const lines h = html_lines();
    EXPECT_EQ(slice(h, 9, 6), (lines{"      <TD align='center' width=40%> ", " <a href=\"../", "Mur",
                                     "_NDC.html\">Retour Accueil</a> ", "      </TD> ",
                                     "      <TD align='right' width=25%> "}));
    // No web address set: no link to a site.
    EXPECT_EQ(slice(h, 14, 2), (lines{"      <TD align='right' width=25%> ", "      </TD> "}));
    EXPECT_EQ(h.back(), "</html>");

    reopen();
    start({.langue = "EN"});  // only "en" is English
    UTL_02_FINALISER();
    EXPECT_EQ(text_lines()[12], "  XXXXXX XX XX   XX    XXXX   XXXXX    XX     XXXX      XX   XX XXXX     XX  ");
    const lines general = html_lines();
    EXPECT_EQ(slice(general, 9, 2), (lines{"      <TD align='center' width=40%> ", "      </TD> "}));

    reopen();
    UTL_02_FIXER_ADRESSE_SITE_WEB("https://logiciels.example");
    start();
    UTL_02_FINALISER_HTML();
    EXPECT_EQ(html_lines()[12], "        <a href='https://logiciels.example/'>Site Web TOSK</a>");
}

TEST_F(Document, BulletLevelsInText) {
    start({.largeur_page = 30});
    UTL_02_DEBUT_PUCE();
    UTL_02_ECRIRE_PUCE("un");
    UTL_02_DEBUT_PUCE();
    EXPECT_EQ(UTL_02_PUCE().GLB_Tiret, "* ");
    EXPECT_EQ(UTL_02_PUCE().GLB_Espace_Puce, 4);
    UTL_02_ECRIRE_PUCE("deux mots qui passent la largeur de la page");
    UTL_02_FIN_PUCE();
    UTL_02_FIN_PUCE();
    UTL_02_FINALISER_TXT();
    const lines t = text_lines();
    EXPECT_EQ(slice(t, 0, 4), (lines{"    - un", "      * deux mots qui passent", "        la largeur de la page", ""}));
    EXPECT_EQ(slice(html_lines(), 0, 7),
              (lines{"<ul>", "<li>un</li>", "<ul>", "<li>deux mots qui passent la largeur de la page</li>", "</ul>",
                     "</ul>"}));
}

TEST_F(Document, BulletMisuseStopsTheProgram) {
    // With text output off the level never moves, so nothing stops.
    UTL_02_INITIALISER({.unite_html = html, .ecriture_txt = false});
    UTL_02_FIN_PUCE();
    UTL_02_FINALISER_HTML();  // the HTML end does not check the bullets
    EXPECT_EQ(html_lines().front(), "</ul>");

    start();
    EXPECT_PROGRAMMING_STOP(
        {
            for (int k = 0; k < 5; ++k) UTL_02_DEBUT_PUCE_TXT();
        },
        "ERREUR PROGRAMMATION UTL_ECRIRE_02 GLB_Tiret : rang de puce desire = 5 : NON GERE !");
    EXPECT_PROGRAMMING_STOP(UTL_02_FIN_PUCE_TXT(), "rang de puce desire = -1 : NON GERE !");
    EXPECT_PROGRAMMING_STOP(
        {
            UTL_02_DEBUT_PUCE();
            UTL_02_FINALISER();
        },
        "ERREUR PROGRAMMATION : Nombre d'ouverture d'enumeration different du nombre de fermeture");
}

TEST_F(Document, HtmlItems) {
    start();
    UTL_02_ECRIRE_PUCE_HTML(latin1<"Entrée">, {.lien_ancre = "ici", .numero_entree = 12});
    UTL_02_ECRIRE_PUCE_HTML("x", {.numero_entree = 12});
    UTL_02_ECRIRE_PUCE_HTML("x", {.id = "i7"});
    UTL_02_ECRIRE_PUCE_HTML("un deux", {.opt_style_html = 'b', .plage = UTL_02_PLAGE{4, 4}});
    UTL_02_ECRIRE_PUCE("y", {.id = "i", .lien_ancre = "a"});
    EXPECT_EQ(html_lines(), (lines{"<li><a href='#ici'>Entr&#233;e</a></li>", "<li><a href='#12'>x</a></li>",
                                   "<li id='i7'>x</li>", "<li>un<b>deux</b></li>", "<li id='i'>y</li>"}));
}

TEST_F(Document, ObjectsLinksPageBreaksNotes) {
    start();
    UTL_02_ECRIRE_INCLUSION_OBJET_HTML("svg/a&b.svg");
    UTL_02_ECRIRE_INCLUSION_OBJET_HTML("svg/Geometrie.svg", std::array<int, 2>{800, 12345});
    UTL_02_ECRIRE_LIEN_HYPERTEXTE("page.html?a=1&b=2", "Voir la page  ");
    UTL_02_ECRIRE_SAUT_PAGE();
    UTL_02_ECRIRE_NOTE("Note <1>");
    UTL_02_ECRIRE_CLEANER_HTML();
    EXPECT_EQ(text_lines(), (lines{"Voir la page", "\f", "Note <1>"}));
    const lines h = html_lines();
    // A drawing is one block, which printing keeps whole.
    EXPECT_EQ(slice(h, 0, 17),
              (lines{"<div class='dessin'>", "<!--[if lt IE 8]>",
                     "<span class='ie' >Impossible d'afficher l'objet</span>", "<![endif]-->", " <!--[if gte IE 8]>",
                     "<object data = 'svg/a&#38;b.svg'", " width  = '  10'  ", " height = '  10' >", "</object>",
                     "<![endif]-->", " <!--[if !IE ]><!-->", "<object data = 'svg/a&#38;b.svg'", " width  = '  10'  ",
                     " height = '  10' >", "</object>", "<!--<![endif]-->", "</div>"}));
    EXPECT_EQ(h[23], " width  = ' 800'  ");
    EXPECT_EQ(h[24], " height = '****' >");
    EXPECT_EQ(slice(h, 34, 5), (lines{"<a href='page.html?a=1&#38;b=2'>", "Voir la page", "</a>",
                                     "<div class=\"saut\"></div>", ""}));
    EXPECT_EQ(h[39], "<span class=\"surlign\">Note &#60;1&#62;" + std::string(484, ' ') + "</span>");
    EXPECT_EQ(h[40], "<div class=\"cleaner\">&nbsp;</div>");
}

TEST_F(Document, Warnings) {
    start();
    UTL_02_ECRIRE_AVERTISSEMENT("a < b", {.id = "w1", .lien_ancre = "x"});
    UTL_02_ECRIRE_AVERTISSEMENT("c", {.lien_fichier = "f.html"});
    UTL_02_ECRIRE_AVERTISSEMENT_HTML("d", {.lien_ancre = "x", .lien_fichier = "f.html"});
    UTL_02_ECRIRE_AVERTISSEMENT_HTML("e", {.lien_ancre = "x"});
    UTL_02_ECRIRE_AVERTISSEMENT_HTML(std::string(600, 'w'));
    EXPECT_EQ(text_lines(), (lines{"a < b", "c"}));
    EXPECT_EQ(html_lines(), (lines{"<p class='avert' id='w1'>a &#60; b</p>", "<p class='avert'>c</p>",
                                   "<p class='avert'><a href='f.html#x'>d</a></p><br>",
                                   "<p class='avert'><a href='#x'>e</a></p><br>",
                                   "<p class='avert'>" + std::string(500, 'w') + "</p>"}));
}

TEST_F(Document, OpeningAndClosingTheDefaultUnits) {
    UTL_02_INITIALISER({.unite_txt = 31, .unite_html = 32});
    int iostat = -1;
    UTL_02_OUVRIR_FICHIER(dir.file("n.txt"), {}, iostat);
    EXPECT_EQ(iostat, 1);  // HTML output on and no HTML file
    EXPECT_TRUE(units::is_open(31));
    UTL_02_OUVRIR_FICHIER(dir.file("n.txt"), {.nom_html = dir.file("n.html"), .statut = "REPLACE"}, iostat);
    EXPECT_EQ(iostat, 0);
    // A text file that cannot be opened is reported although the HTML one opens.
    UTL_02_OUVRIR_FICHIER(dir.file("absent.txt"), {.nom_html = dir.file("n.html"), .statut = "OLD"}, iostat);
    EXPECT_NE(iostat, 0);
    EXPECT_TRUE(units::is_open(32));
    UTL_02_OUVRIR_FICHIER(dir.file("n.txt"), {.nom_html = dir.file("n.html"), .statut = "old"}, iostat);
    EXPECT_EQ(iostat, 0);
    UTL_02_ECRIRE_TEXTE("kept");
    UTL_02_FERMER_FICHIER();
    EXPECT_FALSE(units::is_open(31) || units::is_open(32));
    EXPECT_EQ(test_support::read_file(dir.file("n.html")), "<p>kept</p>\n");
}

TEST_F(Document, ModuleList) {
    put("exe/UTL_Liste_Module.txt",
        "# modules\n\n  2 \"Rappel\" *_RAP* &_RAP_ERR&\n3 \"Efforts\"\n5 \"Sections\"\n3 \"Doublon\"\n");
    const struct {
        int module;
        const char* title;
    } cases[] = {{3, "Efforts"}, {4, "Sections"}, {6, "Rappel"}, {0, "Rappel"}};
    for (const auto& c : cases) {
        std::string title = "unchanged";
        UTL_00_LIRE_TITRE_MODULE(c.module, title);
        EXPECT_EQ(title, c.title) << c.module;
    }
    std::string ext;
    UTL_00_LIRE_EXTENSION_NDC_MODULE(2, ext);
    EXPECT_EQ(ext, "_RAP");
    UTL_00_LIRE_EXTENSION_ERR_MODULE(2, ext);
    EXPECT_EQ(ext, "_RAP_ERR");
    UTL_00_LIRE_EXTENSION_ERR_MODULE(3, ext);
    EXPECT_EQ(ext, "");
    int n = 0;
    UTL_00_NOMBRE_MODULE(n);
    EXPECT_EQ(n, 4);
    UTL_00_NUMERO_MODULE(3, n);
    EXPECT_EQ(n, 5);
    UTL_00_NUMERO_MODULE(9, n);
    EXPECT_EQ(n, -100);
    // A header without title takes the module's title and the default subtitle.
    start({.type_logiciel = 2});
    UTL_02_ECRIRE_ENTETE_TXT(5, {.sous_titre = "given"});
    EXPECT_EQ(slice(text_lines(), 4, 3), (lines{std::string(37, ' ') + "Sections", std::string(37, ' '),
                                                std::string(37, ' ') + "given"}));

    fs::remove(dir.path() / "exe/UTL_Liste_Module.txt");
    testing::internal::CaptureStdout();
    std::string title = "unchanged";
    UTL_00_LIRE_TITRE_MODULE(1, title);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " ==> Liste des modules introuvable.\n");
    EXPECT_EQ(title, "unchanged");
    EXPECT_EQ(UTL_00_ERR_MESSAGE(1000220), "Erreur d'Ouverture de fichier dans le module 01 :");
    EXPECT_EQ(UTL_00_ERR_MESSAGE(42), "Erreur non cataloguee : 42");
}
