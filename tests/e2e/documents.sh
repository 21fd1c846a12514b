#!/usr/bin/env bash
# The documents of a run as a reader gets them: with the shipped files of
# exe/ beside the run (title page, inlined style sheets and script, logos),
# their character set, a drawing that cannot be made, and the installed
# program finding its files.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?examples folder}" "${GOLDEN:?reviewed recalls}" \
  "${EXE:?shipped exe folder}" "${BUILD:?build folder}"

source "$(dirname "$0")/checks.sh"

# The width at which the head copy cuts a line of a shipped file.
width=130

# A shipped file as the documents hold it: each line cut to the width,
# without trailing blanks.
as_copied() { cut -c1-"$width" "$1" | sed 's/[[:space:]]*$//'; }

# --- the shipped files fit the width at which they are copied ----------------
for f in "$EXE"/*.css "$EXE"/*.js "$EXE"/*.txt; do
  longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n + 0 }' "$f")
  [ "$longest" -le "$width" ] || fail "$(basename "$f"): a line of $longest characters is cut at $width"
done

# --- a run beside ../exe, compared end to end -------------------------------
mkdir -p "$work/projets/mur_te"
cp -r "$EXE" "$work/projets/exe"
cp "$EXAMPLES/mur_te/mur_te.kob" "$work/projets/mur_te/"
d="$work/projets/mur_te"
run_kob "$d" mur_te.kob fr RAPPEL
check "run beside exe: status" 0 "$status"
notes="$d/mur_te_NDC_fichiers"

# The text recall: the title page, a blank line and a form feed, then the
# recall as reviewed.
{ as_copied "$EXE/Page_garde_NORDAL.txt"; printf ' \n\f\n'; cat "$GOLDEN/mur_te.fr.txt"; } > "$work/expected.txt"
cmp -s "$work/expected.txt" "$notes/mur_te_RAP.txt" || fail "text recall with its title page differs"

# The HTML recall: each shipped file inlined in its block, followed by a line
# of one blank and an empty line; the rest as reviewed.
inline() { as_copied "$EXE/$1"; printf ' \n\n'; }
screen='<style type="text/css" media="screen">'
awk -v screen="$screen" '
  { print }
  $0 == "<script type='"'"'text/javascript'"'"'>" { print "@NDC.js" }
  $0 == screen { print (++n == 1 ? "@default.css" : "@ajout_dyn.css") }
  $0 == "<style type=\"text/css\" media=\"print\">" { print "@print.css" }
' "$GOLDEN/mur_te.fr.html" | while IFS= read -r line; do
  case $line in @*) inline "${line#@}" ;; *) printf '%s\n' "$line" ;; esac
done > "$work/expected.html"
cmp -s "$work/expected.html" "$notes/mur_te_RAP.html" || fail "HTML recall with its style sheets and script differs"

# Every HTML document says its character set first, and the logos it shows
# stand beside it.
check "recall: character set" '<meta charset="windows-1252">' "$(sed -n 2p "$notes/mur_te_RAP.html")"
for logo in "logo nordal ZUBEN.jpg" "Icone KOB.png"; do
  contains "recall: logo $logo" "src =\"Images_Source_UTL/$logo\"" "$(cat "$notes/mur_te_RAP.html")"
  cmp -s "$EXE/Images_Source_UTL/$logo" "$notes/Images_Source_UTL/$logo" || fail "logo $logo copied beside the recall"
done
lacks "recall: no link to a site without an address" "Site Web" "$(cat "$notes/mur_te_RAP.html")"

# --- a drawing whose numbers are not finite ------------------------------------
d="$work/projets/huge"; mkdir -p "$d"
sed '0,/<HAUTEUR>[^<]*<\/HAUTEUR>/s||<HAUTEUR>1.7e308</HAUTEUR>|' "$EXAMPLES/mur_te/mur_te.kob" > "$d/huge.kob"
run_kob "$d" huge.kob fr RAPPEL
check "non-finite drawing: status" 1 "$status"
line="ERREUR : Nombre incorrect Geometrie.svg"
contains "non-finite drawing: console line" " $line" "$out"
contains "non-finite drawing: log" "$line" "$(cat "$d/huge.LOG")"
err="$d/huge_NDC_fichiers/huge_ERR"
contains "non-finite drawing: error file" "$line" "$(cat "$err.txt" 2>/dev/null)"
check "error HTML: character set first" '<meta charset="windows-1252">' "$(head -n 1 "$err.html" 2>/dev/null)"
[ -e "$d/huge_NDC_fichiers/svg/Geometrie.svg" ] && fail "non-finite drawing: no drawing left"
lacks "non-finite drawing: no Infinity anywhere" "Infinity" "$(cat "$d"/huge_NDC_fichiers/*.html 2>/dev/null)"

# --- the installed program finds its shipped files ---------------------------
prefix="$work/prefix"
if cmake --install "$BUILD" --prefix "$prefix" >/dev/null 2>&1; then
  [ -x "$prefix/exe/kob" ] || fail "install: the program in exe/"
  for f in default.css ajout_dyn.css print.css NDC.js Page_garde_NORDAL.txt "Images_Source_UTL/Icone KOB.png"; do
    [ -f "$prefix/exe/$f" ] || fail "install: $f beside the program"
  done
  d="$work/own"; mkdir -p "$d"
  cp "$EXAMPLES/mur_te/mur_te.kob" "$d/"
  out=$(cd / && env -u LANG OS=LINUX "$prefix/exe/kob" "$d/mur_te.kob" fr RAPPEL "$prefix/exe" </dev/null 2>&1)
  check "installed program: status" 0 "$?"
  cmp -s "$work/expected.html" "$d/mur_te_NDC_fichiers/mur_te_RAP.html" || fail "installed program: HTML recall"
else
  fail "cmake --install"
fi

finish documents
