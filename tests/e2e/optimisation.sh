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
batter=$(sed -n 's/^ *Fruit avant optimisé (pourcentage) *: *//p' <<<"$recall")
check "base: the console's kept dimensions are the recall's" "fruit $batter %, base $base, haut du voile $top m" "$kept"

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
# The kept wall is the one its recall prints, not the sum of its steps: the
# passing copy, typed with those figures, gives the same notes.
if [ -n "$found" ]; then
  for f in Efforts Criteres Sections; do
    cmp -s "$notes/${name}_NDC_$f.txt" "$s/scan_NDC_fichiers/scan_NDC_$f.txt" || fail "scan: the $f note of the copy differs"
  done
fi

# --- the last base step past H ------------------------------------------------------
# The bound is tested before each step, so the last trial may be a base one
# step wider than H. On a foundation of phi' = 16 degrees the base at H,
# 3.00 m, fails as ordinary data and the search keeps 3.05 m; in tonnes alike.
tonnes='s|METRE_KILONEWTON|METRE_TONNE|;s|<CONTRAINTERUPTURE>400.0<|<CONTRAINTERUPTURE>40.0<|;s|<GAMMA_FONDATION>19.0<|<GAMMA_FONDATION>1.9<|;s|<GAMMA>19.0<|<GAMMA>1.9<|;s|<GAMMAP>9.0<|<GAMMAP>0.9<|;s|<GAMMAD>17.0<|<GAMMAD>1.7<|;s|<DENSITE>5.0<|<DENSITE>0.5<|'
for unit in kN t; do
  u=""; [ "$unit" = t ] && u="$tonnes"
  sed -e '56s|<PHI>30.0</PHI>|<PHI>16.0</PHI>|' ${u:+-e "$u"} "$data" > "$work/past_h_$unit.kob"
  optimised_run "past H $unit" "$work/past_h_$unit.kob"
  check "past H $unit: the base kept" "fruit 5.000 %, base 3.050, haut du voile 2.450 m" "$kept"
  grep -q 'INSTABLE' "$notes"/*_NDC_Criteres*.txt && fail "past H $unit: the kept wall has an unstable criterion"
  s="$work/at-h-$unit"; mkdir -p "$s"
  sed -e 's|<OPTIMISATION>BASE</OPTIMISATION>|<OPTIMISATION>AUCUNE</OPTIMISATION>|' \
      -e "/<EPAISSEUR>/,/<\/EPAISSEUR>/s|<BAS>[^<]*</BAS>|<BAS>3.0</BAS>|" \
      -e "/<EPAISSEUR>/,/<\/EPAISSEUR>/s|<HAUT>[^<]*</HAUT>|<HAUT>2.4</HAUT>|" "$work/past_h_$unit.kob" > "$s/scan.kob"
  run_kob "$s" scan.kob fr
  grep -q 'INSTABLE' "$s"/scan_NDC_fichiers/scan_NDC_Criteres*.txt || fail "past H $unit: the base at H holds as ordinary data"
done

# Gravity searches that find no wall: the base at its bound names the last
# trial and the failed check, by its combination's code and title as the
# notes do (on two lines, too wide for one line of the text error file); the
# batter at 100 % names the check that failed at the last batter calculated,
# not the batter bound of the next trial; the batter at 100 % without soil
# reaction says that the resultant leaves the base. Each exactly, in French
# and in English.
gravity="$EXAMPLES/mur_poids_optimisation/mur_poids_optimisation.kob"
failed_run base-failed "$gravity" '56s|<PHI>30.0</PHI>|<PHI>5.0</PHI>|'
check "base failed: error lines" "ERREUR : Problème d'optimisation : Largeur maximale de la base atteinte (H = 3.00 m) : dernier essai f = 5.00 %, B = 3.05 m
ERREUR : Première justification non vérifiée : Glissement à l'ELU, combinaison n° 12010 (EC : ELU Gmin (Wmin))
ERREUR : Glissement à l'ELU, combinaison n° 12010 : calculé 36.916 kN, admissible 13.315 kN" "$(error_lines)"
check "base failed: error file" "$(error_lines)" "$(grep -v '^==>' <<<"$err")"
contains "base failed: recall" "OPTIMISATION : Echec de l'optimisation" "$recall"
lacks "base failed: recall" "Base optimisée" "$recall"

failed_run base-failed-en "$gravity" '56s|<PHI>30.0</PHI>|<PHI>5.0</PHI>|' en
check "base failed, English: error lines" "ERROR : Optimisation problem : Maximum base width reached (H = 3.00 m) : last trial f = 5.00 %, B = 3.05 m
ERROR : First check not satisfied : ULS sliding, combination No. 12010 (EC : ULS Gmin (Wmin))
ERROR : ULS sliding, combination No. 12010 : computed 36.916 kN, allowable 13.315 kN" "$(error_lines)"
check "base failed, English: error file" "$(error_lines)" "$(grep -v '^==>' <<<"$err")"

batter_to_bound='s|<OPTIMISATION>BASE</OPTIMISATION>|<OPTIMISATION>FRUIT</OPTIMISATION>|; 56s|<PHI>30.0</PHI>|<PHI>10.0</PHI>|; s|<BAS>1.75</BAS>|<BAS>3.0</BAS>|'
failed_run fruit-bound "$gravity" "$batter_to_bound"
check "fruit at 100 %: error lines" "ERREUR : Problème d'optimisation : Fruit maximum atteint : dernier essai calculé f = 100.00 %, B = 3.00 m
ERREUR : Première justification non vérifiée : Soulèvement à l'ELS, combinaison n° 11010 (EC : ELS G)
ERREUR : Soulèvement à l'ELS, combinaison n° 11010 : calculé 0.789 m, admissible 0.750 m" "$(error_lines)"
lacks "fruit at 100 %: not its own bound" "Fruit avant du kob incorrecte" "$out"
failed_run fruit-bound-en "$gravity" "$batter_to_bound" en
check "fruit at 100 %, English: error lines" "ERROR : Optimisation problem : Maximum batter reached : last calculated trial f = 100.00 %, B = 3.00 m
ERROR : First check not satisfied : SLS uplift, combination No. 11010 (EC : SLS G) : computed 0.789 m, allowable 0.750 m" "$(error_lines)"
check "fruit at 100 %, English: error file" "$(error_lines)" "$(grep -v '^==>' <<<"$err")"

failed_run fruit-failed "$gravity" \
  's|<OPTIMISATION>BASE</OPTIMISATION>|<OPTIMISATION>FRUIT</OPTIMISATION>|; s|<DENSITE>5.0</DENSITE>|<DENSITE>400.0</DENSITE>|'
check "fruit failed: error lines" "ERREUR : Il n'existe pas de solution au probleme : dernier essai f = 100.00 %, B = 1.75 m
ERREUR : Première justification non vérifiée : la résultante sort de la base même au plus grand fruit" "$(error_lines)"
contains "fruit failed: recall" "OPTIMISATION : Echec de l'optimisation" "$recall"

finish optimisation
