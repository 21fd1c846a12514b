#include <gtest/gtest.h>

#include "text.h"
#include "writer_fixture.h"

using namespace kob;
using namespace kob::literals;
using kob::test_support::lines;

namespace {

class Titles : public test_support::writer_test {
protected:
    // The HTML heading lines written for titles at `levels`.
    lines headings(const std::vector<int>& levels) {
        for (std::size_t k = 0; k < levels.size(); ++k) UTL_02_ECRIRE_TITRE("T" + std::to_string(k + 1), levels[k]);
        return html_lines();
    }
};

}  // namespace

TEST_F(Titles, NumbersFollowTheLevels) {
    const struct {
        std::vector<int> levels;
        lines expected;
    } cases[] = {
        {{1, 2, 2, 3, 1, 2},
         {"<h2 id='1'>1. T1</h2>", "<h3 id='2'>1.1. T2</h3>", "<h3 id='3'>1.2. T3</h3>",
          "<h4 id='4'>1.2.1. T4</h4>", "<h2 id='5'>2. T5</h2>", "<h3 id='6'>2.1. T6</h3>"}},
        // back to a shallower level, then deeper again: the nearest parent one level up
        {{1, 2, 1, 3}, {"<h2 id='1'>1. T1</h2>", "<h3 id='2'>1.1. T2</h3>", "<h2 id='3'>2. T3</h2>",
                        "<h4 id='4'>1.1.1. T4</h4>"}},
        // the first title counts as level 1
        {{3, 2}, {"<h4 id='1'>1. T1</h4>", "<h3 id='2'>1.1. T2</h3>"}},
    };
    for (const auto& c : cases) {
        reopen();
        start({.numerotation_titres = true, .sommaire_dynamique = true});
        EXPECT_EQ(headings(c.levels), c.expected);
    }
}

TEST_F(Titles, ContentsDepthLimitsRecordingAndIds) {
    // Depth 2 with a contents: a level-3 title is neither recorded nor
    // numbered, and its heading repeats the last recorded id.
    start({.numerotation_titres = true, .sommaire_statique = true, .sommaire_profondeur = 2});
    EXPECT_EQ(headings({1, 3}), (lines{"<h2 id='1'>1. T1</h2>", "<h4 id='1'>T2</h4>"}));
    EXPECT_EQ(UTL_02_SOMMAIRE_DOCUMENT().TAILLE_SOMMAIRE, 1);
    // Numbering without contents, depth 4: a level-4 title is numbered but has
    // no id; a level-3 title gets its entry number.
    reopen();
    start({.numerotation_titres = true, .sommaire_profondeur = 4});
    EXPECT_EQ(headings({1, 2, 3, 4}), (lines{"<h2 id='1'>1. T1</h2>", "<h3 id='2'>1.1. T2</h3>",
                                             "<h4 id='3'>1.1.1. T3</h4>", "<h5>1.1.1.1. T4</h5>"}));
}

TEST_F(Titles, HtmlFormsByLevelAndLink) {
    start();
    UTL_02_ECRIRE_TITRE_HTML("Fin", 5);
    UTL_02_ECRIRE_TITRE_HTML("Six", 6);
    UTL_02_ECRIRE_PASSAGE_LIGNE_HTML();
    UTL_02_ECRIRE_TITRE_HTML(latin1<"Zéro < 1">, 0);
    UTL_02_ECRIRE_TITRE("Lien", 1, {.id = "x", .lien_ancre = "cible", .lien_fichier = "f.html"});
    UTL_02_ECRIRE_TITRE("Lien", 1, {.lien_ancre = "cible"});
    // Given both directly, the HTML half writes the link.
    UTL_02_ECRIRE_TITRE_HTML("Lien", 1, {.id = "x", .lien_ancre = "cible", .lien_fichier = "f.html"});
    EXPECT_EQ(html_lines(), (lines{"<h6>Fin : </h6>", "<br>", "<p>Six : </p><br>", "<h1>Z&#233;ro &#60; 1</h1>",
                                   "<h2 id='x'>Lien</h2>", "<a href='#cible'>Lien</a>",
                                   "<a href='f.html#cible'>Lien</a>"}));
    // A title of 150 accented letters is kept whole, every reference with it.
    reopen();
    UTL_02_ECRIRE_TITRE_HTML(std::string(150, '\xE9'), 1, {.unite = html});
    EXPECT_EQ(html_lines()[0].size(), 4 + 150 * 6 + 5u);
}

// A loading title of 100 characters behind its number "1.1. " keeps its end
// in both forms, not only in the contents.
TEST_F(Titles, LongNumberedTitleKeepsItsEnd) {
    start({.numerotation_titres = true});
    const std::string titre = std::string(96, 'c') + " fin";
    UTL_02_ECRIRE_TITRE("Chargements", 1);
    UTL_02_ECRIRE_TITRE(titre, 2);
    const lines t = text_lines();
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[5], "    1.1. " + titre + "   ");
    EXPECT_EQ(t[6], "    " + std::string(5 + 100, '.'));
    EXPECT_EQ(html_lines()[1], "<h3 id='2'>1.1. " + titre + "</h3>");
}

TEST_F(Titles, TextFormsByLevel) {
    start({.numerotation_titres = true});
    UTL_02_ECRIRE_TITRE(std::string(20, 't'), 1);
    UTL_02_ECRIRE_TITRE_TXT("", 0);
    UTL_02_ECRIRE_TITRE_TXT("Trois", 3);
    UTL_02_ECRIRE_TITRE_TXT("Cinq", 5);
    UTL_02_ECRIRE_TITRE_TXT("Six", 6);
    UTL_02_ECRIRE_TITRE_TXT("Sept", 7);
    UTL_02_ECRIRE_TEXTE_TXT("suite");
    UTL_02_ECRIRE_TITRE_TXT(std::string(150, 'L'), 1);
    const lines got = text_lines();
    const lines expected = {
        "  " + std::string(23, '-'), "  1. " + std::string(20, 't') + "   ", "  " + std::string(23, '-'), "",
        "*", "   ", "*", "",
        "      Trois   ", "      *****", "",
        "          Cinq : ", "",
        "            Six : ",
        "              Sept : suite",
        "  " + std::string(150, '-'), "  " + std::string(150, 'L') + "   ", "  " + std::string(150, '-'), "",
    };
    EXPECT_EQ(got, expected);
}

// The fixed texts of the contents and its menu follow the document's language.
TEST_F(Titles, ContentsAndMenuInEnglish) {
    for (const bool statique : {false, true}) {
        reopen();
        start({.sommaire_statique = statique, .sommaire_dynamique = !statique, .langue = "en"});
        UTL_02_ECRIRE_TITRE("E1", 1);
        UTL_02_FINALISER_HTML();
        std::string all;
        for (const auto& l : html_lines()) all += l + "\n";
        EXPECT_NE(all.find("<h2>Contents</h2>"), std::string::npos);
        EXPECT_EQ(all.find("Sommaire"), std::string::npos);
        if (statique) continue;
        EXPECT_NE(all.find("<a href=\"\"> Back to top</a>"), std::string::npos);
        EXPECT_NE(all.find("<a href=\"\" > Collapse the contents</a>"), std::string::npos);
        EXPECT_NE(all.find("<a href=\"javascript:window.print()\">Print</a>"), std::string::npos);
    }
}

// Titles at levels 1, 2, 3, 2, 1 in the static contents; 1, 2, 1, 3 in the
// collapsible one, where the jump of two levels opens a single sub-list.
TEST_F(Titles, StaticAndCollapsibleContents) {
    start({.sommaire_statique = true});
    for (int level : {1, 2, 3, 2, 1}) UTL_02_ECRIRE_TITRE("E" + std::to_string(level), level);
    units::close(html);
    ASSERT_TRUE(units::open_write(html, dir.file("doc.html")));
    UTL_02_FINALISER_HTML();
    const lines stat = html_lines();
    const lines expected_static = {
        "</div>  <!-- Fermeture du bloc content-->",
        "<style type=\"text/css\"  media=\"screen\">", " .content{ ", " margin-left : 25px;",
        "  top :" + std::string(17, ' ') + "125px;", "  margin-bottom :" + std::string(17, ' ') + "125px;",
        "  z-index: 8;", "  position: relative;", "} ", "</style> ",
        "<div class = \"Tab_sommaire\" id= \"tab_sommaire\">", "<h2>Sommaire</h2>",
        "<ol style=\"list-style-type:upper-roman;\">", "<li><a href='#1'>E1</a></li>",
        "<ol style=\"list-style-type:arabic-numbers;\">", "<li><a href='#2'>E2</a></li>",
        "<ol style=\"list-style-type:arabic-numbers;\">", "<li><a href='#3'>E3</a></li>",
        "</ol>", "<li><a href='#4'>E2</a></li>",
        "</ol>", "<li><a href='#5'>E1</a></li>",
        "</ol>", "</div> <!-- fin du sommaire-->",
        "  </div><!-- close content1 -->",
    };
    ASSERT_GE(stat.size(), expected_static.size());
    EXPECT_EQ(lines(stat.begin(), stat.begin() + static_cast<long>(expected_static.size())), expected_static);

    reopen();
    start({.sommaire_dynamique = true});
    for (int level : {1, 2, 1, 3}) UTL_02_ECRIRE_TITRE("D" + std::to_string(level), level);
    UTL_02_ECRIRE_TITRE("D1", 1);
    units::close(html);
    ASSERT_TRUE(units::open_write(html, dir.file("doc.html")));
    UTL_02_FINALISER_HTML("Mur");
    const lines dyn = html_lines();
    const std::string toggle = "<li><span onClick=\"expandcontent(this, 'sc1')\" style=\"cursor:hand; "
                               "cursor:pointer\" class=\"showstate\"></span><a href='#1'>D1</a></li>";
    const lines expected_dynamic = {
        "</div>  <!-- Fermeture du bloc content-->",
        "  </div><!-- close content1 -->",
        " <!--[if(!IE)|(gte IE 9)]><!--> ",
        "  <div class=\"conteneur\">",
        "  <div class=\"menu_bar\">",
        "<ul>",
        "<li><div class=\"bouton\"> <a href=\"../Mur_NDC.html\">Retour Accueil</a></div></li>",
        "<li><div class=\"bouton\"><a href=\"\"> Retour haut de page</a></div></li>",
        "<li><div class=\"bouton\"  OnClick=\"location.reload() ; \"><a href=\"\" > R&#233;duire le "
        "sommaire</a></div></li>",
        "<li><div class=\"bouton\"><a href=\"javascript:window.print()\">Imprimer</a></div></li>",
        "</ul>",
        "</div> ",
        "<div class = \"Tab_sommaire_dynam\" id= \"Tab_sommaire_dynam\">",
        "<h2>Sommaire</h2>",
        "<ol style=\"list-style-type:none;\">",
        toggle,
        "<ol class=\"switchcontent\" id=\"sc1\" style=\"list-style-type:none;\">",
        "<li><a href='#2'>D2</a></li>",
        "</ol>",
        "<li><a href='#3'>D1</a></li>",  // no toggle: the next title is two levels deeper
        "<ol class=\"switchcontent\" id=\"sc3\" style=\"list-style-type:none;\">",
        "<li><a href='#4'>D3</a></li>",
        "</ol>",  // back to level 1 closes the sub-list only, never the top list
        "<li><a href='#5'>D1</a></li>",
        "</ol>",
        "<br>",
        "</div> <!-- fin du sommaire dynamique-->",
        "</div> ",
        "<!--<![endif]-->",
        "  </div><!-- close main -->",
    };
    ASSERT_GE(dyn.size(), expected_dynamic.size());
    EXPECT_EQ(lines(dyn.begin(), dyn.begin() + static_cast<long>(expected_dynamic.size())), expected_dynamic);
}

TEST_F(Titles, EmptyContentsAndSecondInitialisation) {
    start({.sommaire_dynamique = true});
    UTL_02_ECRIRE_TITRE("Un", 1);
    // A document without numbering or contents leaves the record untouched.
    UTL_02_INITIALISER({.unite_html = html});
    EXPECT_EQ(UTL_02_SOMMAIRE_DOCUMENT().TAILLE_SOMMAIRE, 1);
    EXPECT_FALSE(UTL_02_SOMMAIRE_DOCUMENT().TAB_SOMMAIRE_INITIALISE);
    // A new document with a contents empties it.
    start({.sommaire_statique = true});
    EXPECT_TRUE(UTL_02_SOMMAIRE_DOCUMENT().TAB_SOMMAIRE_INITIALISE);
    units::close(html);
    ASSERT_TRUE(units::open_write(html, dir.file("doc.html")));
    UTL_02_FINALISER_HTML();
    const lines got = html_lines();
    EXPECT_EQ(got[11], "<h2>Sommaire</h2>");
    EXPECT_EQ(got[12], "</div> <!-- fin du sommaire-->");
}
