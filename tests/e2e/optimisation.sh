#!/usr/bin/env bash
# The gravity wall asking for its base, run end to end, against an
# independent scan: the ordinary calculation, without optimisation, on copies
# of the data whose base and top thickness grow together by 0.05 m; the first
# copy whose every criterion of every design case holds is the wall the
# optimised run must calculate, recall and draw.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?path of the examples folder}"

source "$(dirname "$0")/checks.sh"

name=mur_poids_optimisation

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
[ "$trials" -ge 2 ] || fail "optimised run: the data's first trial should not pass (got $trials trials)"
check "optimised run: banner once" 1 "$(grep -c '^                          Lancement Calcul Complet de la Solution$' <<<"$out")"
# Every trial comes before the banner, the calculation of the retained wall after.
last_trial=$(grep -an 'ration n' <<<"$out" | tail -n 1 | cut -d: -f1)
banner=$(grep -n 'Lancement Calcul Complet' <<<"$out" | cut -d: -f1)
[ "${last_trial:-0}" -lt "${banner:-0}" ] || fail "optimised run: banner after the last trial"
[ -e "$notes/${name}_ERR.txt" ] && fail "optimised run: error files deleted"

# The recall, rewritten once from its start, states the optimised wall.
recall=$(iconv -f latin1 -t utf-8 "$notes/${name}_RAP.txt")
check "recall: one title" 1 "$(grep -c 'Calcul      : ' <<<"$recall")"
base=$(sed -n 's/^ *Largeur de la base optimisée *(m) : *//p' <<<"$recall")
top=$(sed -n 's/^ *Largeur du haut du voile optimisé (m) : *//p' <<<"$recall")
[ -n "$base" ] && [ -n "$top" ] || fail "recall: optimised base and top thickness stated"
contains "recall: optimised wall drawn" "DESSIN DU KOB OPTIMIS" "$recall"
[ -s "$notes/svg/Geometrie.svg" ] || fail "optimised run: wall drawing"

# --- the independent scan ----------------------------------------------------------
data="$EXAMPLES/$name/$name.kob"
b0=$(sed -n '/<EPAISSEUR>/,/<\/EPAISSEUR>/s|.*<BAS>\(.*\)</BAS>.*|\1|p' "$data")
e0=$(sed -n '/<EPAISSEUR>/,/<\/EPAISSEUR>/s|.*<HAUT>\(.*\)</HAUT>.*|\1|p' "$data")
found=""
for k in $(seq 1 40); do
  b=$(awk -v x="$b0" -v k="$k" 'BEGIN { printf "%.2f", x + 0.05 * k }')
  e=$(awk -v x="$e0" -v k="$k" 'BEGIN { printf "%.2f", x + 0.05 * k }')
  s="$work/scan$k"; mkdir -p "$s"
  sed -e 's|<OPTIMISATION>BASE</OPTIMISATION>|<OPTIMISATION>AUCUNE</OPTIMISATION>|' \
      -e "/<EPAISSEUR>/,/<\/EPAISSEUR>/s|<BAS>[^<]*</BAS>|<BAS>$b</BAS>|" \
      -e "/<EPAISSEUR>/,/<\/EPAISSEUR>/s|<HAUT>[^<]*</HAUT>|<HAUT>$e</HAUT>|" "$data" > "$s/scan.kob"
  run "$s" scan.kob fr
  [ "$status" -eq 0 ] || continue
  # Every design case's criteria note, and none of its rows unstable.
  grep -q 'INSTABLE' "$s"/scan_NDC_fichiers/scan_NDC_Criteres*.txt && continue
  found="$b $e"
  echo "scan: first passing copy k = $k (base $b m, top $e m)"
  break
done
[ -n "$found" ] || fail "scan: no passing copy within 40 steps"
check "scan: the optimised base and top thickness" "$found" \
  "$(awk -v b="$base" -v e="$top" 'BEGIN { printf "%.2f %.2f", b, e }')"
[ "$k" -eq "$trials" ] || fail "scan: first passing copy at step $k, the optimisation stopped at trial $trials"

finish optimisation
