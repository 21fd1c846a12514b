#!/usr/bin/env bash
# A T-wall with 100 user-given ULS combinations designs its steel. Not run in
# the sanitizer build: its large design programmes take minutes there.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?path of the examples folder}"

source "$(dirname "$0")/checks.sh"

# --- a T-wall with 100 user-given ULS combinations --------------------------------
# One design group of 100 combinations, whose linear programmes are large;
# the stem base, toe and heel only, to keep the run short.
d="$work/hundred"; mkdir -p "$d"
cp "$EXAMPLES/mur_te_personnalise/mur_te_personnalise.kob" "$d/hundred.kob"
sed -i '/<SECTIONSCALCUL>/,/<\/SECTIONSCALCUL>/d' "$d/hundred.kob"
elu=""
for i in $(seq 1 100); do
  thrust=$(awk -v i="$i" 'BEGIN { printf "%.2f", 1.0 + 0.35 * ((i * 37) % 100) / 99 }')
  weight=$(awk -v i="$i" 'BEGIN { printf "%.2f", 1.0 + 0.35 * ((i * 61) % 100) / 99 }')
  load=$(awk -v i="$i" 'BEGIN { printf "%.2f", 1.5 * ((i * 13) % 100) / 99 }')
  elu+="<COMBINAISON><NUMERO>$((200 + i))</NUMERO><TYPECOMBINAISON>FONDAMENTALE</TYPECOMBINAISON>"
  elu+="<TITRE>ELU $i</TITRE><GAMMAS3>1.0</GAMMAS3><GAMMAPOIDSKOB>$weight</GAMMAPOIDSKOB>"
  elu+="<GAMMAPOIDSTERRE>$weight</GAMMAPOIDSTERRE><GAMMAPOUSSEETERRE>$thrust</GAMMAPOUSSEETERRE>"
  elu+="<GAMMAEAU>1.0</GAMMAEAU><GAMMACHARGEAVAL>0.0</GAMMACHARGEAVAL>"
  elu+="<GAMMACHARGEMENTREMBLAIAMONT>$load</GAMMACHARGEMENTREMBLAIAMONT></COMBINAISON>"
done
sed -i '/<ELU>/,/<\/ELU>/d' "$d/hundred.kob"
sed -i "s|</ELS>|</ELS><ELU>$elu</ELU>|" "$d/hundred.kob"
check "100 ULS combinations: in the data" 100 "$(grep -o '<TITRE>ELU [0-9]*</TITRE>' "$d/hundred.kob" | wc -l)"
run_kob "$d" hundred.kob fr
check "100 ULS combinations: status" 0 "$status"
steel=$(cat "$d/hundred_NDC_fichiers/hundred_NDC_Aciers.txt")
lacks "100 ULS combinations: every section reinforced" "SECTIONS NON FERRAILLABLES" "$steel"
contains "100 ULS combinations: the last one designed" "ELU 100" "$(cat "$d/hundred_NDC_fichiers/hundred_NDC_Sections.txt")"

# Its design programmes (1402 rows by 302 columns, about 1 % non-zero) are
# held once and sparsely: the whole run stays under 16 MB.
if [ -x /usr/bin/time ]; then
  (cd "$d" && env -u LANG OS=LINUX /usr/bin/time -f %M -o "$work/peak_kb" "$KOB" hundred.kob fr >/dev/null 2>&1)
  peak=$(tail -n 1 "$work/peak_kb")
  [ "${peak:-16000}" -lt 16000 ] || fail "100 ULS combinations: peak memory ${peak} kB, not under 16000 kB"
fi

finish hundred
