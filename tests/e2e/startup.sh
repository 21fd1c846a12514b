#!/usr/bin/env bash
# Runs the built program as a user would, in a temporary folder: command line,
# environment, output places, batch list and exit status.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?path of the examples folder}" "${EXE:?shipped exe folder}"

source "$(dirname "$0")/checks.sh"

# The shipped files beside the work folders, as an installation has them: the
# runs below then write no line about them.
cp -r "$EXE" "$work/exe"

# run <folder> <env...> -- <args...>: sets out and status; stdin at its end.
run() {
  local folder=$1; shift
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  out=$(cd "$folder" && env -u OS -u LANG "${envs[@]}" "$KOB" "$@" </dev/null 2>&1)
  status=$?
}

fresh() { rm -rf "$work/case"; mkdir -p "$work/case"; echo "$work/case"; }
example=$EXAMPLES/mur_te/mur_te.kob

# --- argument count and lengths -------------------------------------------
d=$(fresh)
run "$d" LANG=en -- a b c d e
check "five arguments" " ERREUR : nombre d'argument du programme invalide" "$(head -n 1 <<<"$out")"
check "five arguments usage" $'Usage : kob <fichier de donn\xe9es> [langue] [RAPPEL] [dossier d\'installation]' "$(sed -n 2p <<<"$out")"
check "five arguments status" 1 "$status"
check "five arguments write nothing" "" "$(ls "$d")"

name200=$(printf 'a%.0s' $(seq 1 196)).kob
run "$d" -- "$name200"
lacks "200 characters accepted" "Premier argument" "$out"
contains "200 characters: the data file is looked for" "Impossible d'ouvrir le fichier de donnees XML : $d/aaaa" "$out"
check "missing data file status" 1 "$status"
run "$d" -- "x$name200"
check "201 characters" $' ERREUR : Premier argument du programme invalide : chemin de plus de 200 caract\xe8res' "$out"
check "201 characters status" 1 "$status"

run "$d" -- a.kob english
check "long language" $' ERREUR : Second argument du programme invalide : "english" ; langues accept\xe9es : fr, en, es, it, de' "$out"
check "long language status" 1 "$status"
run "$d" -- a.kob fr "$(printf 'r%.0s' $(seq 1 201))"
check "long third argument" " ERREUR : Troisieme argument du programme invalide" "$out"
run "$d" -- a.kob fr RAPPEL "$(printf 'r%.0s' $(seq 1 201))"
check "long fourth argument" $' ERREUR : Quatrieme argument du programme invalide : chemin de plus de 200 caract\xe8res' "$out"
run "$d" -- a.kob fr RAPPEL "$d/no/such/folder"
check "installation folder" " ERREUR : Impossible d'acceder au repertoire d installation : $d/no/such/folder (No such file or directory)" "$out"
check "installation folder status" 1 "$status"

# --- languages --------------------------------------------------------------
d=$(fresh)
run "$d" LANG=de -- a.kob
contains "LANG=de" "UNBEKANNTER TEXT a" "$out"
run "$d" LANG=de -- a.kob EN
contains "argument 2 EN gives French" "FICHIER : a" "$out"
# LANG's language is the part before its territory, codeset or modifier.
while IFS='|' read -r lang banner; do
  run "$d" "LANG=$lang" -- a.kob
  contains "LANG=$lang" "$banner" "$out"
done <<EOF_LANG
en_US.UTF-8|FILE : a
en_GB|FILE : a
en.UTF-8|FILE : a
en@euro|FILE : a
fr_FR.UTF-8|FICHIER : a
C.UTF-8|FICHIER : a
english|FICHIER : a
EOF_LANG
run "$d" LANG=en_GB.UTF-8 -- a.kob fr
contains "argument 2 fr over LANG=en_GB" "FICHIER : a" "$out"
run "$d" LANG=fr -- a.kob es
contains "argument 2 es" "TEXTO DESCONOCIDO a" "$out"
run "$d" LANG=es -- a.kob english
contains "argument 2 error in the language of LANG" " TEXTO DESCONOCIDO : \"english\" ; " "$out"
run "$d" LANG=fr -- a.kob it RAPPEL "$d/none"
check "installation folder error in the language of argument 2" " TESTO SCONOSCIUTO : $d/none (No such file or directory)" "$out"

# --- operating system ------------------------------------------------------
# An unknown system stops after the banner, naming the value read and the
# accepted ones on the console and in the log.
for os in linux " LINUX" Windows Linux BEOS; do
  d=$(fresh)
  run "$d" "OS=$os" -- a.kob
  line=$'ERREUR : Erreur du Syt\xe8me d\'exploitation : suppression du dossier '"$d/a_NDC_fichiers"' : OS = "'"$os"$'" ; valeurs accept\xe9es : OS non d\xe9fini, Windows_NT, LINUX, OSX'
  contains "OS=[$os] banner first" "FICHIER : a" "$(head -n 3 <<<"$out")"
  check "OS=[$os] line" " $line" "$(tail -n 1 <<<"$out")"
  check "OS=[$os] log" "$line" "$(cat "$d/a.LOG")"
  check "OS=[$os] status" 1 "$status"
  check "OS=[$os] no notes folder" "" "$(ls "$d" | grep NDC)"
done
run "$d" LANG=en OS=BEOS -- a.kob
check "OS in English" " ERROR : Operating system error : deleting the folder $d/a_NDC_fichiers : OS = \"BEOS\" ; accepted values : OS unset, Windows_NT, LINUX, OSX" \
  "$(tail -n 1 <<<"$out")"
for os in LINUX OSX Windows_NT; do
  d=$(fresh)
  cp "$example" "$d/mur_te.kob"
  run "$d" "OS=$os" -- mur_te.kob fr RAPPEL
  check "OS=$os status" 0 "$status"
  [ -d "$d/mur_te_NDC_fichiers/svg" ] || fail "OS=$os: notes folder"
done

# --- data folder and base name -------------------------------------------------
d=$(fresh)
mkdir -p "$d/Etudes/Projet A"
cp "$example" "$d/Etudes/Projet A/Ouvrage.2024.kob"
run "$d" -- 'Etudes\Projet A/Ouvrage.2024.xml' fr RAPPEL
check "backslash path status" 0 "$status"
contains "base name keeps its inner point" "FICHIER : Ouvrage.2024" "$out"
[ -f "$d/Etudes/Projet A/Ouvrage.2024.LOG" ] || fail "log beside the data file"
[ -d "$d/Etudes/Projet A/Ouvrage.2024_NDC_fichiers/svg" ] || fail "notes folder beside the data file"

# A name without extension is the base name, whatever points the folders hold.
d=$(fresh)
mkdir -p "$d/Etudes" "$d/Etudes.v2"
cp "$example" "$d/Etudes/MurT5.kob"
cp "$example" "$d/Etudes.v2/MurT5.kob"
for arg in Etudes/MurT5 ../case/Etudes/MurT5 Etudes.v2/MurT5; do
  folder=$(dirname "$d/$arg")
  run "$d" -- "$arg" fr RAPPEL
  check "[$arg] status" 0 "$status"
  check "[$arg] base name" "FICHIER : MurT5" "$(sed -n 3p <<<"$out")"
  [ -f "$folder/MurT5.LOG" ] || fail "[$arg]: log MurT5.LOG"
  [ -d "$folder/MurT5_NDC_fichiers/svg" ] || fail "[$arg]: notes folder"
done
check "no hidden file" "" "$(ls -A "$d" "$d/Etudes" | grep '^\.')"
# A name with nothing before its point, or no name, is refused before any
# file, with the reason.
d=$(fresh)
before=$'aucun nom de fichier avant l\'extension'
after=$'aucun nom de fichier apr\xe8s le dossier'
folder=$'d\xe9signe un dossier, pas un fichier'
# "." and ".." name a folder, wherever they end the name; a base of points
# alone is no name.
for c in "Etudes/|$after" ".kob|$before" "Etudes/.kob|$before" "..|$folder" ".|$folder" "Etudes/..|$folder" \
         "a/.|$folder" "../..|$folder" "...|$before" "Etudes/....kob|$before"; do
  IFS='|' read -r arg reason <<<"$c"
  run "$d" -- "$arg"
  check "[$arg] refused" " ERREUR : Premier argument du programme invalide : $arg ($reason)" "$out"
  check "[$arg] status" 1 "$status"
done
run "$d" LANG=en -- Etudes/.kob en
check "[Etudes/.kob] refused in English" \
  " ERROR : First program argument invalid : Etudes/.kob (no file name before the extension)" "$out"
run "$d" LANG=en -- .. en
check "[..] refused in English" " ERROR : First program argument invalid : .. (names a folder, not a file)" "$out"
# An empty or blank argument is said to be so, whatever the language: tabs
# and newlines are blanks too, and write no log or notes folder of their own.
for arg in "" "   " $'\t' $'\n' $'  \t' $' \t\n '; do
  run "$d" -- "$arg"
  check "[$arg] refused" $' ERREUR : Premier argument du programme invalide : argument vide ou blanc : nom du fichier de donn\xe9es attendu' "$out"
  check "[$arg] status" 1 "$status"
done
run "$d" LANG=en -- "  " en
check "[  ] refused in English" " ERROR : First program argument invalid : empty or blank argument : data file name expected" "$out"
check "refused names write nothing" "" "$(ls -A "$d")"

# --help and -h print the usage and write nothing.
d=$(fresh)
for h in --help -h; do
  run "$d" LANG=en -- "$h"
  check "$h status" 0 "$status"
  check "$h usage" "Usage : kob <data file> [language] [RAPPEL] [installation folder]" "$(head -n 1 <<<"$out")"
  contains "$h batch list" "Without argument : runs the examples of the list ../Projets/A_Liste_Exemples.txt" "$out"
done
run "$d" -- --help fr
contains "usage in French" $'Usage : kob <fichier de donn\xe9es>' "$out"
# The usage follows the language argument, over LANG.
run "$d" LANG=fr -- --help en
check "--help en" "Usage : kob <data file> [language] [RAPPEL] [installation folder]" "$(head -n 1 <<<"$out")"
run "$d" LANG=en -- -h fr
contains "-h fr over LANG=en" $'Usage : kob <fichier de donn\xe9es>' "$out"
check "usage writes nothing" "" "$(ls -A "$d")"

d=$(fresh)
mkdir -p "$d/inst/data"
cp "$example" "$d/inst/data/mur_te.kob"
run "$d" -- data/mur_te.kob fr CALCUL "$d/inst"
check "relative to the installation folder" 0 "$status"
[ -f "$d/inst/data/mur_te.LOG" ] || fail "log in the installation folder's data folder"
[ -s "$d/inst/data/mur_te_NDC.txt" ] || fail "general note in the installation folder's data folder"

# --- a run on the same data file twice -------------------------------------
d=$(fresh)
cp "$example" "$d/mur_te.kob"
run "$d" -- mur_te.kob fr RAPPEL
touch "$d/mur_te_NDC_fichiers/old.txt" "$d/mur_te_NDC.txt" "$d/mur_te_NDC.html"
echo previous > "$d/mur_te.LOG"
run "$d" -- mur_te.kob fr RAPPEL
check "second run status" 0 "$status"
[ -e "$d/mur_te_NDC_fichiers/old.txt" ] && fail "notes folder emptied"
check "previous general note replaced by an empty one" "" "$(cat "$d/mur_te_NDC.txt")"
check "log replaced" "" "$(cat "$d/mur_te.LOG")"
banner=$(printf '=%.0s' $(seq 1 95))
check "banner" "$(printf '\n%s\nFICHIER : mur_te\n%s\n' "$banner" "$banner")" "$out"

# --- missing data file -----------------------------------------------------
d=$(fresh)
run "$d" -- absent.kob
check "missing data file status" 1 "$status"
contains "error line" " ERREUR : Impossible d'ouvrir le fichier de donnees XML : $(cd "$d" && pwd -P)/absent.kob (No such file or directory)" "$out"
contains "end of a failed run" " Une erreur est survenue ! Consultez le fichier Erreur : xxx_ERR.html" "$out"
# One line naming the file with its absolute path; the log and error files stay.
check "log of a failed run" "ERREUR : Impossible d'ouvrir le fichier de donnees XML : $(cd "$d" && pwd -P)/absent.kob (No such file or directory)
 Une erreur est survenue ! Consultez le fichier Erreur : xxx_ERR.html
 $(cd "$d" && pwd -P)/absent_NDC_fichiers/absent_ERR.html" "$(cat "$d/absent.LOG")"
check "missing data file named once" 1 "$(grep -c "donnees XML" <<<"$out")"
check "error file of a missing data file" "ERREUR : Impossible d'ouvrir le fichier de donnees XML : $(cd "$d" && pwd -P)/absent.kob (No such file or directory)
==> EXECUTION ABANDONNEE" "$(cat "$d/absent_NDC_fichiers/absent_ERR.txt")"
check "console names the error file" " $(cd "$d" && pwd -P)/absent_NDC_fichiers/absent_ERR.html" "$(tail -n 1 <<<"$out")"
[ -f "$d/absent_NDC_fichiers/absent_ERR.html" ] || fail "the error file named exists"

# --- data file that cannot be opened: its path and the system's reason -------
d=$(fresh)
p=$(cd "$d" && pwd -P)
mkdir "$d/dossier.kob"
ln -s perdu.kob "$d/lien.kob"
while IFS='|' read -r label data expected; do
  run "$d" LANG=en -- "$data"
  check "$label: status" 1 "$status"
  contains "$label: path and reason" " ERROR : Unable to open the XML data file : $expected" "$out"
done <<EOF_CASES
a folder named as the data file|dossier.kob|$p/dossier.kob (Is a directory)
a dangling link|lien.kob|$p/lien.kob -> $p/perdu.kob (No such file or directory)
EOF_CASES
# Root reads a file without read permission.
if [ "$(id -u)" -ne 0 ]; then
  cp "$example" "$d/ferme.kob"
  chmod a-r "$d/ferme.kob"
  run "$d" -- ferme.kob
  contains "unreadable data file" " ERREUR : Impossible d'ouvrir le fichier de donnees XML : $p/ferme.kob (Permission denied)" "$out"
fi
# Run from an installation folder, the path is where the files are.
d=$(fresh)
mkdir -p "$d/inst/data"
run "$d" -- data/absent.kob fr CALCUL "$d/inst"
check "installation folder: error file path" " $(cd "$d" && pwd -P)/inst/data/absent_NDC_fichiers/absent_ERR.html" \
  "$(tail -n 1 <<<"$out")"

# --- data file with a refused value ------------------------------------------
d=$(fresh)
sed 's|<HAUTEUR>4.0</HAUTEUR>|<HAUTEUR>quatre</HAUTEUR>|' "$example" > "$d/refus.kob"
run "$d" -- refus.kob
check "refused value status" 1 "$status"
contains "refused value error line names the text" $'HAUTEUR : \xab quatre \xbb' "$out"
check "refused value: one error line" 1 "$(grep -ac "ERREUR" <<<"$out")"

# --- log that cannot be written: one line, the log and the system's reason ----
d=$(fresh)
mkdir "$d/x.LOG" "$d/ro"
chmod a-w "$d/ro"
# Bad inputs, each with the one line it prints (English run) and nothing else.
while IFS='|' read -r label data expected; do
  run "$d" LANG=en -- "$data"
  check "$label: one line" " ERROR : $expected" "$out"
  check "$label: status" 1 "$status"
done <<EOF_CASES
log is a folder|x.kob|Unable to write the log : $d/x.LOG (Is a directory) : a folder stands at this name ; delete or rename it, then run again
no data folder|absent/x.kob|Unable to write the log : $d/absent/x.LOG (No such file or directory)
path of 201 characters|x$name200|First program argument invalid: path longer than 200 characters
EOF_CASES
# Root writes in a read-only folder.
if [ "$(id -u)" -ne 0 ]; then
  run "$d" -- ro/x.kob
  check "read-only data folder" $' ERREUR : Impossible d\'\xe9crire le journal : '"$d/ro/x.LOG (Permission denied)" "$out"
fi
chmod u+w "$d/ro"

# --- batch list ------------------------------------------------------------
root=$(fresh)
mkdir -p "$root/bin" "$root/Projets/ex1" "$root/Projets/ex2"
cp -r "$EXE" "$root/exe"
run "$root/bin" LANG=en --
check "missing list (English)" " ==> List of files not found. $(cd "$root" && pwd -P)/Projets/A_Liste_Exemples.txt
 To run a data file : kob <data file> [language] ; help : kob --help" "$out"
check "missing list status" 1 "$status"

cp "$example" "$root/Projets/ex1/ex1.kob"
cp "$example" "$root/Projets/ex2/ex2.kob"
touch "$root/Projets/ex1/ex1_NDC.txt"
printf '# examples\n\n   ex1 rappel\nex2 RAPPEL\n  #ex3\n' > "$root/Projets/A_Liste_Exemples.txt"
run "$root/bin" --
check "batch writes nothing to the console" "" "$out"
check "batch status" 0 "$status"
for n in ex1 ex2; do
  [ -f "$root/Projets/$n/$n.LOG" ] || fail "batch log of $n"
  [ -d "$root/Projets/$n/${n}_NDC_fichiers/svg" ] || fail "batch notes folder of $n"
done
check "batch replaces the previous general note" "" "$(cat "$root/Projets/ex1/ex1_NDC.txt")"
[ -e "$root/Projets/ex3" ] && fail "comment line runs nothing"

printf 'ex1 RAPPEL\nmissing RAPPEL\n' > "$root/Projets/A_Liste_Exemples.txt"
mkdir -p "$root/Projets/missing"
run "$root/bin" --
check "batch with a failed example" 1 "$status"
contains "failed example reported" "missing/missing.kob" "$out"
[ -f "$root/Projets/ex1/ex1.LOG" ] || fail "first example still ran"

{ for i in $(seq 1 100); do echo "# $i"; done; echo ex1; } > "$root/Projets/A_Liste_Exemples.txt"
rm -f "$root/Projets/ex1/ex1.LOG"
run "$root/bin" --
check "only 100 lines are read" 0 "$status"
[ -e "$root/Projets/ex1/ex1.LOG" ] && fail "line 101 ignored"

printf 'ex1 RAPPEL\nnofolder\nex2 RAPPEL\n' > "$root/Projets/A_Liste_Exemples.txt"
rm -f "$root/Projets/ex2/ex2.LOG"
run "$root/bin" --
check "example folder missing: status" 1 "$status"
check "example folder missing: one line" \
  " ERREUR : Dossier de l'exemple introuvable : nofolder ($(cd "$root" && pwd -P)/Projets/nofolder/)" "$out"
[ -e "$root/Projets/ex2/ex2.LOG" ] || fail "the batch goes on after a missing example folder"
[ -e "$root/Projets/nofolder" ] && fail "nothing made for a missing example"

# An example whose run is under way elsewhere (this shell holds its log's
# lock, as a running run does; the process named is the one that took it): refused with one line naming it, nothing of
# it touched, and the batch goes on.
printf 'ex1 RAPPEL\nex2 RAPPEL\n' > "$root/Projets/A_Liste_Exemples.txt"
rm -f "$root/Projets/ex2/ex2.LOG"
echo "told so far" > "$root/Projets/ex1/ex1.LOG"
listing() { (cd "$root/Projets/ex1" && find . -exec stat -c '%n %s %Y %i' {} + | sort); }
before=$(listing)
exec 9>>"$root/Projets/ex1/ex1.LOG"
if flock -n 9; then
  run "$root/bin" --
  check "example under way: status" 1 "$status"
  check "example under way: one line naming it and the running process" \
    $' ERREUR : Calcul de ce fichier de donn\xe9es d\xe9j\xe0 en cours : '"$(cd "$root" && pwd -P)/Projets/ex1/ex1.kob (processus N)" \
    "$(sed 's/ [1-9][0-9]*)$/ N)/' <<<"$out")"
  check "example under way: nothing of it touched" "$before" "$(listing)"
  [ -e "$root/Projets/ex2/ex2.LOG" ] || fail "the batch goes on after an example under way"
else
  fail "example under way: the lock not taken"
fi
exec 9>&-
run "$root/bin" --
check "example no longer under way: status" 0 "$status"

finish start-up
