#!/usr/bin/env bash
# A last backfill segment a hair below its limit slope (phi in a static case,
# phi'd - theta in a seismic one) puts the critical slip line tens of
# kilometres out, where its turning point and the poles of the thrust
# functions lie: every run ends, and prints the thrust of the limit slope
# within what the slope's difference moves. At the limit itself the thrust
# of a gravity wall is Coulomb's closed form.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?examples folder}"

source "$(dirname "$0")/checks.sh"

# bounded_run <label> <example> <sed program>: the example edited in its own
# folder, run with a time limit; a run that does not end fails.
bounded_run() {
  local d="$work/$1"; mkdir -p "$d"
  sed -e "$3" "$EXAMPLES/$2/$2.kob" > "$d/$2.kob"
  out=$(cd "$d" && env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX timeout 120 "$KOB" "$2.kob" fr </dev/null 2>&1)
  status=$?
  [ "$status" = 124 ] && fail "$1: the run did not end"
  check "$1: status" 0 "$status"
}
# thrust <label> <example> <notes file suffix> <ELS|ELU> <combination>: the
# horizontal and vertical forces of the upstream thrust printed for it.
thrust() {
  iconv -f latin1 -t utf-8 "$work/$1/$2_NDC_fichiers/$2_NDC_Efforts$3.txt" 2>/dev/null |
    grep -A12 "Poussée du sol amont à l'$4" | awk -F'|' -v c="$5" '$1 + 0 == c { print $3 + 0, $4 + 0; exit }'
}
# near <description> <expected "H V"> <actual "H V"> <relative tolerance>
near() {
  local ok
  ok=$(awk -v e="$2" -v a="$3" -v tol="$4" 'BEGIN {
    split(e, x, " "); split(a, y, " ")
    if (y[1] == "" || y[2] == "") { print 0; exit }
    scale = sqrt(x[1] * x[1] + x[2] * x[2])
    print (scale > 0 && (x[1] - y[1])^2 + (x[2] - y[2])^2 <= (tol * scale)^2) ? 1 : 0 }')
  [ "$ok" = 1 ] || fail "$1: expected [$2] within $4, got [$3]"
}
# tan_height <degrees> <length>: the rise of a segment at that slope.
tan_height() { awk -v b="$1" -v l="$2" 'BEGIN { printf "%.15g", l * sin(b * atan2(0, -1) / 180) / cos(b * atan2(0, -1) / 180) }'; }

# --- a T-wall under a backfill rising at phi = 30 degrees ----------------------
# 5.77350265 hung, 5.7735026 printed a thrust without its heel part, and the
# limit itself lost the heel face's thrust: all three print the same forces
# (the slope's difference of 4e-7 degrees moves them by 1e-4 of the force).
slope_te() { echo "s|<HAUTEUR>0.0</HAUTEUR>|<HAUTEUR>$1</HAUTEUR>|"; }
bounded_run te_limit mur_te "$(slope_te 5.773502691896258)"
at_limit=$(thrust te_limit mur_te "" ELS 11010)
for h in 5.77350265 5.7735026; do
  bounded_run "te_$h" mur_te "$(slope_te "$h")"
  near "T-wall, backfill rise $h m: thrust as at the limit" "$at_limit" "$(thrust "te_$h" mur_te "" ELS 11010)" 5e-4
done
# The heel face's thrust counts: more than on the cut above the heel alone
# (Coulomb on 5.0966 m at delta = beta = phi: 0.5 x 20 x 5.0966^2 x cos 30,
# H = 194.85 kN).
h_limit=${at_limit%% *}
awk -v h="$h_limit" 'BEGIN { exit !(-h > 194.85 * 1.1) }' || fail "T-wall at the limit: heel face's thrust in H [$h_limit]"

# --- a gravity wall at phi = 30 degrees: Coulomb --------------------------------
# Back from (0.4, 2.5) to (1.2, 0), delta 20, gamma 19; the limit slope beta =
# phi gives Ka = sin^2(a + phi) / (sin^2 a sin(a - delta)), a the back's angle
# with the horizontal, and the thrust at delta + (90 - a) from the horizontal.
coulomb=$(awk 'BEGIN { pi = atan2(0, -1); r = pi / 180
  a = atan2(2.5, 0.8); phi = 30 * r; d = 20 * r
  ka = sin(a + phi)^2 / (sin(a)^2 * sin(a - d)); p = 0.5 * 19 * 2.5^2 * ka
  w = d + pi / 2 - a; printf "%.4f %.4f", -p * cos(w), -p * sin(w) }')
slope_gravity() {
  echo "s|<GEOMETRIEREMBLAIAMONT/>|<GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>10.0</LONGUEUR><HAUTEUR>$1</HAUTEUR></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT>|"
}
# 5.77350269 hung; 1e-8 and 1e-9 degree below the limit printed a fifth less.
for b in 30 29.99999999 29.999999999; do
  h=$(tan_height "$b" 10.0)
  [ "$b" = 30 ] && h=5.773502691896258
  bounded_run "gravity_$b" mur_poids_minimal "$(slope_gravity "$h")"
  near "gravity wall, slope $b: Coulomb's thrust" "$coulomb" \
    "$(thrust "gravity_$b" mur_poids_minimal "" ELS 11010)" 2e-4
done
bounded_run gravity_hung mur_poids_minimal "$(slope_gravity 5.77350269)"
near "gravity wall, rise 5.77350269 m: Coulomb's thrust" "$coulomb" \
  "$(thrust gravity_hung mur_poids_minimal "" ELS 11010)" 2e-4

# --- the T-wall under an earthquake: phi'd - theta ------------------------------
# kh 0.10, kv 0.05: phi'd = atan(tan 30 / 1.25), theta = atan(kh / (1 - kv))
# in the ascending case, which sets the limit.
seismic='s|<SEISME>false</SEISME>|<SEISME>true</SEISME>|;s|<COEFFICIENTSISMIQUEHORIZONTAL>0.0<|<COEFFICIENTSISMIQUEHORIZONTAL>0.1<|'
seismic="$seismic;s|<COEFFICIENTSISMIQUEVERTICAL>0.0<|<COEFFICIENTSISMIQUEVERTICAL>0.05<|;s|<ACCELERATIONCALCUL>0.0<|<ACCELERATIONCALCUL>1.0<|"
limit=$(awk 'BEGIN { r = atan2(0, -1) / 180; s = sin(30 * r) / cos(30 * r) / 1.25
  printf "%.17g", atan2(s, 1) / r - atan2(0.1, 0.95) / r }')
bounded_run seismic_limit mur_te "$seismic;$(slope_te "$(tan_height "$limit" 10.0)")"
at_limit=$(thrust seismic_limit mur_te _Seisme_Asc ELU 12010)
below=$(awk -v b="$limit" 'BEGIN { printf "%.17g", b * (1 - 1e-8) }')
bounded_run seismic_below mur_te "$seismic;$(slope_te "$(tan_height "$below" 10.0)")"
near "seismic T-wall, 1e-8 below phi'd - theta: thrust as at the limit" "$at_limit" \
  "$(thrust seismic_below mur_te _Seisme_Asc ELU 12010)" 5e-4

finish "slope bound"
