#!/usr/bin/env bash
# The T-wall asking for its heel, run end to end, against an independent
# scan: the ordinary calculation, without optimisation, on copies of the data
# whose heel is 0.05 k (k = 1, 2, ...); the first copy whose every criterion of
# every design case holds is the wall the optimised run must calculate,
# recall and draw.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?path of the examples folder}"

source "$(dirname "$0")/checks.sh"

name=mur_te_optimisation

run() {
  local folder=$1; shift
  out=$(cd "$folder" && env -u LANG OS=LINUX "$KOB" "$@" </dev/null 2>&1)
  status=$?
}

# --- the optimised run -----------------------------------------------------------
d="$work/$name"; mkdir -p "$d"
cp "$EXAMPLES/$name/$name.kob" "$d/"
start=$(date +%s%N)
run "$d" "$name.kob" fr
end=$(date +%s%N)
notes="$d/${name}_NDC_fichiers"
check "optimised run: status" 0 "$status"
trials=$(grep -c 'Itération n°' <<<"$(iconv -f latin1 -t utf-8 <<<"$out")")
echo "optimised run: $trials trials, $(awk -v t=$((end - start)) 'BEGIN { printf "%.3f", t / 1e9 }') s"
check "optimised run: banner once" 1 "$(grep -c '^                          Lancement Calcul Complet de la Solution$' <<<"$out")"
last_trial=$(grep -an 'ration n' <<<"$out" | tail -n 1 | cut -d: -f1)
banner=$(grep -n 'Lancement Calcul Complet' <<<"$out" | cut -d: -f1)
[ "${last_trial:-0}" -lt "${banner:-0}" ] || fail "optimised run: banner after the last trial"
[ -e "$notes/${name}_ERR.txt" ] && fail "optimised run: error files deleted"

# The recall, rewritten once from its start, states toe, heel and width.
recall=$(iconv -f latin1 -t utf-8 "$notes/${name}_RAP.txt")
check "recall: one title" 1 "$(grep -c 'Calcul      : ' <<<"$recall")"
width=$(sed -n 's/^ *Largeur de la semelle optimisée (m) : *//p' <<<"$recall")
toe=$(sed -n 's/^ *Largeur du patin optimisé (m) *: *//p' <<<"$recall")
heel=$(sed -n 's/^ *Largeur du talon optimisé (m) *: *//p' <<<"$recall")
[ -n "$width" ] && [ -n "$toe" ] && [ -n "$heel" ] || fail "recall: optimised toe, heel and width stated"
contains "recall: optimised wall drawn" "DESSIN DU KOB OPTIMIS" "$recall"
[ -s "$notes/svg/Geometrie.svg" ] || fail "optimised run: wall drawing"

# --- the independent scan ----------------------------------------------------------
data="$EXAMPLES/$name/$name.kob"
found=""
for k in $(seq 1 60); do
  t=$(awk -v k="$k" 'BEGIN { printf "%.2f", 0.05 * k }')
  s="$work/scan$k"; mkdir -p "$s"
  sed -e 's|<OPTIMISATION>TALON</OPTIMISATION>|<OPTIMISATION>AUCUNE</OPTIMISATION>|' \
      -e "0,/<TALON>/s|<TALON>[^<]*</TALON>|<TALON>$t</TALON>|" "$data" > "$s/scan.kob"
  run "$s" scan.kob fr
  [ "$status" -eq 0 ] || continue
  grep -q 'INSTABLE' "$s"/scan_NDC_fichiers/scan_NDC_Criteres*.txt && continue
  found="$t"
  echo "scan: first passing copy k = $k (heel $t m)"
  break
done
[ -n "$found" ] || fail "scan: no passing copy within 60 steps"
check "scan: the optimised heel" "$found" "$(awk -v x="$heel" 'BEGIN { printf "%.2f", x }')"
check "scan: the data's toe kept" "0.80" "$(awk -v x="$toe" 'BEGIN { printf "%.2f", x }')"
[ "$k" -eq "$trials" ] || fail "scan: first passing copy at step $k, the optimisation stopped at trial $trials"

finish optimisation_te
