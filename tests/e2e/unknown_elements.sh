#!/usr/bin/env bash
# Elements the program does not know: each is named once on the console and
# once in the log with its parent, and the run goes on as if it were not
# there: same exit status, same documents. A misspelt element is such an
# element, so the user learns that the value was not read.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?examples folder}"

source "$(dirname "$0")/checks.sh"

# run_copy <label> <data file>: a full calculation on a copy, in French. Sets
# d (its folder), status, out and log (both in UTF-8).
run_copy() {
  d="$work/$1"
  mkdir -p "$d"
  cp "$2" "$d/m.kob"
  run_kob "$d" m.kob fr
  out=$(iconv -f latin1 -t utf-8 <<<"$out")
  log=$(iconv -f latin1 -t utf-8 "$d/m.LOG")
}

# with_extras <data> <copy>: the data with a whole unknown section, an unknown
# element in a section and an unknown value beside AVAL and AMONT.
with_extras() {
  sed -e 's|</affaire>|  <MATERIAU><BETON><FCK>30</FCK></BETON></MATERIAU>\n</affaire>|' \
      -e 's|<SOLS>|<SOLS><COMMENTAIRE>remblai compacté</COMMENTAIRE>|' \
      -e 's|<COTETERRE>|<COTETERRE><AMONTT>9.9</AMONTT>|' "$1" > "$2"
}
# The examples have their MATERIAUX: MATERIAU is not taken for it.
extras=("élément inconnu MATERIAU dans affaire, ignoré"
        "élément inconnu COMMENTAIRE dans SOLS, ignoré"
        "élément inconnu AMONTT dans COTETERRE, ignoré")
closing="éléments inconnus ignorés : MATERIAU dans affaire, COMMENTAIRE dans SOLS, AMONTT dans COTETERRE"

# named <label> <line>: the line once on the console (after its blank) and
# once in the log, and no other warning of the kind.
named() {
  check "$1: console names [$2]" 1 "$(grep -cxF -- " $2" <<<"$out")"
  check "$1: log names [$2]" 1 "$(grep -cxF -- " $2" <<<"$log")"
}

# A T-wall in kN and a gravity wall in tonnes: warned about, then computed
# to the very documents of the original.
for name in mur_te mur_poids_francais; do
  run_copy "$name" "$EXAMPLES/$name/$name.kob"
  base_status=$status
  lacks "$name: no warning for the shipped example" "inconnu" "$out$log"
  with_extras "$EXAMPLES/$name/$name.kob" "$work/$name-extras.kob"
  run_copy "$name-extras" "$work/$name-extras.kob"
  check "$name with extras: status" "$base_status" "$status"
  for line in "${extras[@]}" "$closing"; do named "$name with extras" "$line"; done
  check "$name with extras: warnings" 4 "$(grep -c 'inconnu' <<<"$out")"
  check "$name with extras: closing line last" " $closing" "$(tail -n 1 <<<"$log")"
  diff -r "$work/$name/m_NDC_fichiers" "$d/m_NDC_fichiers" >/dev/null ||
    fail "$name with extras: documents differ from the original's"
  diff "$work/$name/m_NDC.txt" "$d/m_NDC.txt" >/dev/null || fail "$name with extras: general note differs"
done

# A run that fails on its data still names the unknown elements, and fails
# with the same status and error line.
sed 's|<AMONT>4.5</AMONT>|<AMONT>9.0</AMONT>|' "$EXAMPLES/mur_te/mur_te.kob" > "$work/haute.kob"
run_copy haute "$work/haute.kob"
check "refused wall: status" 1 "$status"
error_line=$(grep '^ ERREUR' <<<"$out" | head -n 1)
[ -n "$error_line" ] || fail "refused wall: no error line"
with_extras "$work/haute.kob" "$work/haute-extras.kob"
run_copy haute-extras "$work/haute-extras.kob"
check "refused wall with extras: status" 1 "$status"
check "refused wall with extras: error line" "$error_line" "$(grep '^ ERREUR' <<<"$out" | head -n 1)"
for line in "${extras[@]}" "$closing"; do named "refused wall with extras" "$line"; done

# The misspelt water table of the issue's wall: the run goes on without it,
# and says so.
sed 's|COTEEAU>|COTEAU>|g' "$EXAMPLES/mur_te_eurocodes/mur_te_eurocodes.kob" > "$work/coteau.kob"
grep -q '<COTEAU>' "$work/coteau.kob" || fail "the example has no COTEEAU to misspell"
run_copy coteau "$work/coteau.kob"
check "misspelt COTEEAU: status" 0 "$status"
named "misspelt COTEEAU" "élément inconnu COTEAU dans SOLS, ignoré : aucun niveau d'eau, calcul sans eau"

finish "unknown element"
