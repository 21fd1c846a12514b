"""French left in the documents of an English run (used by english_run.sh).

Arguments: files to read (windows-1252). A .html file is read as a reader
sees it: without its conditional comments for old browsers (fixed French
lines that no current browser shows), scripts and style sheets, tags dropped
except the alternative text of an image. Prints each line holding French,
prefixed by its file's name, and exits 1 if any.

French is an accented letter or a word of the program's French vocabulary,
once the texts the documents keep in French wherever they run are taken out,
each only where it stands:
- "INSTABLE", the state of a criterion: the last column of a criteria table;
- ", Partie : n", the part number of a table caption split in parts;
- "Retour Accueil", the button back to the general note;
- "Logiciel KOB", the alternative text of the program's logo.
Lines of the console and the log holding the end-of-case summary of the
criteria (its count, its worst rows) are not read here.
"""
import html as htmllib
import os
import re
import sys

ACCENTED = re.compile("[À-ÖØ-öø-ÿŒœ]")
WORDS = re.compile(r"\b(INSTABLE|Partie|Retour|Accueil|Logiciel|Impossible|afficher|virgule|vide|élément|"
                   r"ERREUR|erreur|refusée?|séparateur|ignoré|donné|Valeur|valeur|nombre|entier|Cas|cas|"
                   r"Séisme|statique|critères?|combinaison|Poinçonnement|Glissement|Renversement|Soulèvement|"
                   r"note de calcul|Rappel|données|Vérification|Résultats?|Chargement|"
                   r"Solution retenue|retenue|fichier|Fichier|Effectuée?|effectuee)\b")
SUMMARY = re.compile(r"INSTABLE criteria|[Ww]orst|[Cc]rit[eè]re|pire")


def visible_text(source):
    source = re.sub(r"<!--\[if[^\]]*\]>.*?<!\[endif\]-->", " ", source, flags=re.S)
    source = re.sub(r"<(script|style)\b[^>]*>.*?</\1>", " ", source, flags=re.S | re.I)
    source = re.sub(r"<!--.*?-->", " ", source, flags=re.S)
    # The logo's alternative text is what a reader without pictures sees.
    source = re.sub(r"<img\b[^>]*\balt=\"Logiciel KOB\"[^>]*>", " ", source, flags=re.S | re.I)
    source = re.sub(r"<img\b[^>]*\balt=\"([^\"]*)\"[^>]*>", r" \1 ", source, flags=re.S | re.I)
    source = re.sub(r"<a\b[^>]*>\s*Retour Accueil\s*</a>", " ", source, flags=re.S | re.I)
    source = re.sub(r"<td>\s*INSTABLE\s*</td>\s*</tr>", "</tr>", source, flags=re.S | re.I)
    source = re.sub(r", Partie : +\d+ *</caption>", "</caption>", source, flags=re.S | re.I)
    source = re.sub(r"<[^>]+>", " ", source)
    return htmllib.unescape(source)


def main():
    found = 0
    for path in sys.argv[1:]:
        text = open(path, encoding="windows-1252").read()
        name = os.path.basename(path)
        console_or_log = not name.endswith((".txt", ".html"))
        if name.endswith(".html"):
            text = visible_text(text)
        for line in text.split("\n"):
            if console_or_log and SUMMARY.search(line):
                continue
            if name.endswith(".txt"):
                line = re.sub(r"\| +INSTABLE *$", "|", line)
                line = re.sub(r", Partie : +\d+ *$", "", line)
            if ACCENTED.search(line) or WORDS.search(line):
                print(f"{name}: {line.strip()[:160]}")
                found += 1
    sys.exit(1 if found else 0)


main()
