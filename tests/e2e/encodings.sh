#!/usr/bin/env bash
# The data file is read in the encoding it declares: one title and comments
# written in UTF-8, ISO-8859-1 and windows-1252, declared or not, give the
# same recall byte for byte; a file whose bytes are not valid in its encoding
# is read as windows-1252 with one line, on the console and in the log, naming
# the first line holding such a byte; stray bytes in a UTF-8 file change
# themselves only. The console follows the terminal's
# locale; the log and the documents do not.
set -u
: "${KOB:?path of the kob program}" "${DATA:?data folder}"

source "$(dirname "$0")/checks.sh"

src="$DATA/riviere.kob"
title_utf8="Mur poids – soutènement côté rivière"
title_cp1252=$(printf '%s' "$title_utf8" | iconv -f utf-8 -t windows-1252)

# as_declared <encoding> <file>: FILE (UTF-8, declared UTF-8) declaring
# ENCODING instead, or nothing when ENCODING is empty.
as_declared() { if [ -z "$1" ]; then sed 1d "$2"; else sed "1s/\"UTF-8\"/\"$1\"/" "$2"; fi; }
# first_line <byte class> <file>: line of the first byte of that class (C locale).
first_line() { LC_ALL=C grep -naP -m1 "$1" "$2" | cut -d: -f1; }
# first_text_line <byte class> <file>: the same outside comments, which decide
# nothing of the file's encoding (each comment kept as its line breaks).
first_text_line() {
  LC_ALL=C perl -0777 -pe 's{<!--.*?-->}{$& =~ tr/\n//cdr}gse' "$2" | first_line "$1" -
}

# recall_run <label> <bytes file>: the recall of the data, run in a folder of
# its own; sets d, status, out and log (both read as windows-1252, in UTF-8).
recall_run() {
  d="$work/$1"; mkdir -p "$d"
  cp "$2" "$d/riviere.kob"
  run_kob "$d" riviere.kob fr RAPPEL
  out=$(iconv -f windows-1252 -t utf-8 <<<"$out")
  log=$(iconv -f windows-1252 -t utf-8 "$d/riviere.LOG")
}

warning_count() { grep -c '^ Fichier de données : ' <<<"$1"; }

# The three texts: the whole one (dash, quotes, œ, euro), one within
# ISO-8859-1, and titles whose capital É and the non-breaking space after it
# are also a UTF-8 sequence (C9 A0, U+0260).
mkdir -p "$work/sources"
latin1_src="$work/sources/latin1.kob"
sed -e 's/–/-/g' -e "s/’/'/g" -e 's/œ/oe/g' -e 's/€/EUR/g' "$src" > "$latin1_src"
cote_src="$work/sources/cote.kob"
sed -e "s|<TITRE>.*</TITRE>|<TITRE>MUR CÔTÉ\xC2\xA0: AMONT</TITRE>|" \
  -e "s|<MAITREOEUVRE>.*</MAITREOEUVRE>|<MAITREOEUVRE>«\xC2\xA0CÔTÉ\xC2\xA0»</MAITREOEUVRE>|" "$src" > "$cote_src"
check "the titles hold É and a non-breaking space" 2 "$(grep -c 'É'$'\xC2\xA0' "$cote_src")"

# label | source | declared encoding | bytes as | byte class of the warning's line (none: no warning)
# | encoding the warning names (the declared one when empty)
while IFS='|' read -r label source declared bytes invalid named; do
  file="$work/$label.kob"
  as_declared "$declared" "$source" > "$file.utf8"
  if [ "$bytes" = UTF-8 ]; then cp "$file.utf8" "$file"; else iconv -f utf-8 -t "$bytes" "$file.utf8" > "$file"; fi
  recall_run "$label" "$file"
  check "$label: status" 0 "$status"
  reference="$work/reference_$(basename "$source" .kob)/riviere_NDC_fichiers/riviere_RAP.txt"
  if [ "${label#reference_}" != "$label" ]; then
    [ -s "$d/riviere_NDC_fichiers/riviere_RAP.txt" ] || fail "$label: recall written"
  else
    recall="$d/riviere_NDC_fichiers/riviere_RAP.txt"
    # A file read with a warning gets the same recall, then the warning.
    if [ -z "$invalid" ]; then
      cmp -s "$reference" "$recall" || fail "$label: recall differs from the UTF-8 one"
    else
      cmp -s -n "$(stat -c %s "$reference")" "$reference" "$recall" ||
        fail "$label: recall differs from the UTF-8 one before its warnings"
    fi
  fi
  if [ -z "$invalid" ]; then
    check "$label: no line on the reading" 0 "$(warning_count "$out")"
    check "$label: no line on the reading in the log" 0 "$(warning_count "$log")"
  else
    encoding=${named:-${declared:-UTF-8}}
    line=$(first_text_line "$invalid" "$file")
    expected=" Fichier de données : octet non valide en $encoding ligne $line : fichier lu en windows-1252"
    contains "$label: the reading named" "$expected" "$out"
    contains "$label: the reading named in the log" "$expected" "$log"
    check "$label: one line" 1 "$(warning_count "$out")"
    check "$label: one line in the log" 1 "$(warning_count "$log")"
    tail_of_recall=$(tail -c +"$(($(stat -c %s "$reference") + 1))" "$recall" | iconv -f windows-1252 -t utf-8)
    contains "$label: the recall's warnings" "AVERTISSEMENTS DE LA LECTURE DES DONNÉES" "$tail_of_recall"
    contains "$label: the reading named in the recall" "  ${expected# }" "$tail_of_recall"
  fi
done <<EOF_CASES
reference_riviere|$src|UTF-8|UTF-8|
utf8_undeclared|$src||UTF-8|
cp1252|$src|windows-1252|WINDOWS-1252|
cp1252_upper|$src|CP1252|WINDOWS-1252|
cp1252_undeclared|$src||WINDOWS-1252|[\x80-\xFF]
cp1252_declared_latin1|$src|ISO-8859-1|WINDOWS-1252|[\x80-\x9F]
reference_latin1|$latin1_src|UTF-8|UTF-8|
latin1|$latin1_src|ISO-8859-1|ISO-8859-1|
latin1_undeclared|$latin1_src||ISO-8859-1|[\x80-\xFF]
reference_cote|$cote_src|UTF-8|UTF-8|
cote_undeclared|$cote_src||WINDOWS-1252|[\x80-\xFF]
cote_declared_utf8|$cote_src|UTF-8|WINDOWS-1252|[\x80-\xFF]
cote_declared_utf16|$cote_src|UTF-16|WINDOWS-1252|[\x80-\xFF]|UTF-8
EOF_CASES

# A line of an old windows-1252 file pasted into a UTF-8 one: a stray byte
# in the title (line 14) and one in a comment (line 20). Every other letter is
# read as written, so the recall is the UTF-8 file's; one line names the first
# and counts them.
stray="$work/stray.kob"
LC_ALL=C sed -e '14s/è/\xE8/' -e '20s/é/\xE9/' "$src" > "$stray"
check "stray bytes: two written" 2 "$(LC_ALL=C grep -caP '[\xE8\xE9](?![\x80-\xBF])' "$stray")"
recall_run stray "$stray"
check "stray bytes: status" 0 "$status"
reference="$work/reference_riviere/riviere_NDC_fichiers/riviere_RAP.txt"
recall="$d/riviere_NDC_fichiers/riviere_RAP.txt"
cmp -s -n "$(stat -c %s "$reference")" "$reference" "$recall" ||
  fail "stray bytes: the recall differs from the UTF-8 one before its warnings"
expected=" Fichier de données : octet non valide en UTF-8 ligne 14 : lu en windows-1252, le reste en UTF-8 ; 2 octets non valides en tout"
contains "stray bytes: the reading named in the recall" "  ${expected# }" \
  "$(tail -c +"$(($(stat -c %s "$reference") + 1))" "$recall" | iconv -f windows-1252 -t utf-8)"
contains "stray bytes: the reading named" "$expected" "$out"
contains "stray bytes: the reading named in the log" "$expected" "$log"
check "stray bytes: one line" 1 "$(warning_count "$out")"

# The title in the recall: its windows-1252 bytes.
grep -qaF "$title_cp1252" "$work/reference_riviere/riviere_NDC_fichiers/riviere_RAP.txt" ||
  fail "the recall holds the title's windows-1252 bytes"
# The undeclared windows-1252 file's first byte beyond ASCII is in its
# comment (line 1 once the declaration is gone): the line named is a later one.
check "undeclared windows-1252: the first line holding such a byte" 1 \
  "$(first_line '[\x80-\xFF]' "$work/cp1252_undeclared.kob")"
check "undeclared windows-1252: the first such line outside comments" 9 \
  "$(first_text_line '[\x80-\xFF]' "$work/cp1252_undeclared.kob")"

# A UTF-16 file that lost its byte-order mark is not read: the refusal names
# its byte order and the way out, in either language; with its mark the same
# bytes read.
for order in LE BE; do
  file="$work/utf16_$order.kob"
  as_declared UTF-16 "$src" | iconv -f utf-8 -t "UTF-16$order" > "$file"
  for lang in fr en; do
    d="$work/utf16_$order-$lang"; mkdir -p "$d"; cp "$file" "$d/riviere.kob"
    run_kob "$d" riviere.kob $lang RAPPEL
    check "UTF-16$order without mark $lang: status" 1 "$status"
    if [ $lang = fr ]; then
      line="ERREUR : Fichier de données apparemment en UTF-16$order sans sa marque d'ordre des octets (BOM) : l'enregistrer avec sa marque, ou en UTF-8"
    else
      line="ERROR : Data file apparently in UTF-16$order without its byte-order mark (BOM) : save it with its mark, or as UTF-8"
    fi
    check "UTF-16$order without mark $lang: the refusal" " $line" \
      "$(grep -a '^ ERR' <<<"$out" | head -n 1 | iconv -f windows-1252 -t utf-8)"
    lacks "UTF-16$order without mark $lang: no parser position" "colonne" "$out"
  done
  if [ $order = LE ]; then mark=$'\xFF\xFE'; else mark=$'\xFE\xFF'; fi
  { printf '%s' "$mark"; cat "$file"; } > "$file.marked"
  recall_run "utf16_${order}_marked" "$file.marked"
  check "UTF-16$order with its mark: status" 0 "$status"
done

# The console in the terminal's character set. A refused number: its
# guillemets and accents, the same text in each character set.
d="$work/console"; mkdir -p "$d"
sed 's|<HAUTEUR>2.5</HAUTEUR>|<HAUTEUR>5,0</HAUTEUR>|' "$src" > "$d/m.kob"
# locale_run <label> <VAR=value...>: the refused run under that locale.
locale_run() {
  local label=$1; shift
  (cd "$d" && env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX "$@" "$KOB" m.kob fr </dev/null >"$label.console" 2>&1)
  cp "$d/m.LOG" "$d/$label.log"
}
# label | locale variables | console charset
while IFS='|' read -r label vars charset; do
  # shellcheck disable=SC2086
  locale_run "$label" $vars
  if [ "$charset" = UTF-8 ]; then
    iconv -f windows-1252 -t utf-8 "$d/c.console" | cmp -s - "$d/$label.console" ||
      fail "$label: the console is the C locale's text in UTF-8"
    iconv -f utf-8 -t utf-8 "$d/$label.console" >/dev/null 2>&1 || fail "$label: the console is UTF-8"
  else
    cmp -s "$d/c.console" "$d/$label.console" || fail "$label: the console is the C locale's bytes"
  fi
  cmp -s "$d/c.log" "$d/$label.log" || fail "$label: the log does not follow the locale"
done <<EOF_LOCALES
c||windows-1252
c_utf8|LANG=C.UTF-8|UTF-8
fr_utf8_lower|LANG=fr_FR.utf8|UTF-8
lc_ctype|LC_CTYPE=fr_FR.UTF-8 LANG=C|UTF-8
lc_all_c|LC_ALL=C LANG=fr_FR.UTF-8|windows-1252
latin9|LANG=fr_FR.ISO-8859-15@euro|windows-1252
EOF_LOCALES
refusal="ERREUR : Valeur refusée pour l'élément KOB/VOILE/HAUTEUR : « 5,0 » n'est pas un nombre (séparateur décimal : point)"
contains "the refusal in a UTF-8 terminal" "$refusal" "$(cat "$d/c_utf8.console")"
contains "the refusal in the log, windows-1252" "$refusal" "$(iconv -f windows-1252 -t utf-8 "$d/c.log")"
lacks "no UTF-8 in the C locale's console" "«" "$(cat "$d/c.console")"

finish "encoding"
