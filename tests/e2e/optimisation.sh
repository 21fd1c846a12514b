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

# --- the optimised run -----------------------------------------------------------
optimised_run base "$EXAMPLES/$name/$name.kob"
[ "$trials" -ge 2 ] || fail "base: the data's first trial should not pass (got $trials trials)"
# The recall states the optimised wall.
base=$(sed -n 's/^ *Largeur de la base optimisée *(m) : *//p' <<<"$recall")
top=$(sed -n 's/^ *Largeur du haut du voile optimisé (m) : *//p' <<<"$recall")
[ -n "$base" ] && [ -n "$top" ] || fail "recall: optimised base and top thickness stated"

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
  run_kob "$s" scan.kob fr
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

# Gravity searches that find no wall: the base at its bound names the last
# trial and the failed check; the batter at 100 % without soil reaction says
# that the resultant leaves the base.
gravity="$EXAMPLES/mur_poids_optimisation/mur_poids_optimisation.kob"
failed_run base-failed "$gravity" '56s|<PHI>30.0</PHI>|<PHI>5.0</PHI>|'
for text in "$out" "$err"; do
  contains "base failed: stop line" \
    "Problème d'optimisation : Largeur maximale de la base atteinte : dernier essai f = 5.00 %, B = 3.05 m" "$text"
  contains "base failed: failed check" \
    "Première justification non vérifiée : Glissement à l'ELU, combinaison 1 : calculé 36.916 kN, admissible 13.315 kN" "$text"
done
contains "base failed: recall" "OPTIMISATION : Echec de l'optimisation" "$recall"
lacks "base failed: recall" "Base optimisée" "$recall"

failed_run fruit-failed "$gravity" \
  's|<OPTIMISATION>BASE</OPTIMISATION>|<OPTIMISATION>FRUIT</OPTIMISATION>|; s|<DENSITE>5.0</DENSITE>|<DENSITE>400.0</DENSITE>|'
contains "fruit failed: stop line" \
  "Il n'existe pas de solution au probleme : la résultante sort de la base même au plus grand fruit (f = 100.00 %, B = 1.75 m)" "$out"
contains "fruit failed: recall" "OPTIMISATION : Echec de l'optimisation" "$recall"

finish optimisation
