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

# --- a hair either side of a bound: the bound's figures --------------------------
# A slope the data check takes as on a bound (within 1e-7 degree, either side,
# the band's edge in it: a slope typed 1e-7 above was refused) is computed as
# on it: the thrust printed is the bound's, to the last digit,
# and a wall that fails at the bound fails a hair off it. A hair above used to
# lose up to two thirds of the thrust, 1e-9 degree below a few per cent.
# Each row, its fields parted by @: label, example, sed program, notes
# suffix, limit state, combination, the label of the run at the bound (empty
# for the bound itself).
rise_gravity() {  # <phi> <delta> <length> <rise>
  echo "s|<PHI>30.0</PHI>|<PHI>$1</PHI>|g;s|<DELTA0>20.0</DELTA0>|<DELTA0>$2</DELTA0>|;s|<GEOMETRIEREMBLAIAMONT/>|<GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>$3</LONGUEUR><HAUTEUR>$4</HAUTEUR></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT>|"
}
# phi 32, delta 21.3, kh 0.12, kv 0.06, no water: the limit phi'd - theta of
# the ascending case (theta = atan(kh / (1 - kv))).
quake='s|<SEISME>false</SEISME>|<SEISME>true</SEISME>|;s|<COEFFICIENTSISMIQUEHORIZONTAL>0.0<|<COEFFICIENTSISMIQUEHORIZONTAL>0.12<|'
quake="$quake;s|<COEFFICIENTSISMIQUEVERTICAL>0.0<|<COEFFICIENTSISMIQUEVERTICAL>0.06<|;s|<ACCELERATIONCALCUL>0.0<|<ACCELERATIONCALCUL>1.0<|"
quake_te="$quake;s|<PHI>30.0</PHI>|<PHI>32.0</PHI>|;s|<DELTA0>20.0</DELTA0>|<DELTA0>21.3</DELTA0>|"
quake_limit=$(awk 'BEGIN { r = atan2(0, -1) / 180; s = sin(32 * r) / cos(32 * r) / 1.25
  printf "%.17g", atan2(s, 1) / r - atan2(0.12, 0.94) / r }')
quake_rise() { tan_height "$(awk -v b="$quake_limit" -v d="$1" 'BEGIN { printf "%.17g", b + d }')" 10.0; }
# The gravity wall of the examples, base 1.35 m, under the same earthquake:
# at the limit the ascending case fails on the resultant's eccentricity.
quake_gravity="s|</SOLS>|</SOLS><SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.12</COEFFICIENTSISMIQUEHORIZONTAL>"
quake_gravity="$quake_gravity<COEFFICIENTSISMIQUEVERTICAL>0.06</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>1.0</ACCELERATIONCALCUL></SEISME>|"
quake_gravity="$quake_gravity;s|<BAS>1.2</BAS>|<BAS>1.35</BAS>|"
rows=(
  "te_bound@mur_te@$(slope_te 5.773502691896258)@@ELS@11010@"
  "te_5.77350269@mur_te@$(slope_te 5.77350269)@@ELS@11010@te_bound"
  "te_5.773502692@mur_te@$(slope_te 5.773502692)@@ELS@11010@te_bound"
  "te_5.7735027@mur_te@$(slope_te 5.7735027)@@ELS@11010@te_bound"
  "gravity36_bound@mur_poids_minimal@$(rise_gravity 36.0 18.0 7.3 "$(tan_height 36 7.3)")@@ELS@11010@"
  "gravity36_5.30376046@mur_poids_minimal@$(rise_gravity 36.0 18.0 7.3 5.30376046)@@ELS@11010@gravity36_bound"
  "gravity_edge@mur_poids_minimal@$(slope_gravity "$(awk 'BEGIN { r = atan2(0, -1) / 180; printf "%.17g", 10 * sin(30.0000001 * r) / cos(30.0000001 * r) }')")@@ELS@11010@gravity_30"
  "quake_te_bound@mur_te@$quake_te;$(slope_te "$(quake_rise 0)")@_Seisme_Asc@ELU@12010@"
  "quake_te_-1e-9@mur_te@$quake_te;$(slope_te "$(quake_rise -1e-9)")@_Seisme_Asc@ELU@12010@quake_te_bound"
  "quake_te_+1e-9@mur_te@$quake_te;$(slope_te "$(quake_rise 1e-9)")@_Seisme_Asc@ELU@12010@quake_te_bound"
  "quake_te_+3e-8@mur_te@$quake_te;$(slope_te "$(quake_rise 3e-8)")@_Seisme_Asc@ELU@12010@quake_te_bound"
)
# The T-wall's 10 kPa strip runs to the backfill's end, and so on along the
# slope without end: the loaded combinations print the bound's thrust too (a
# hair above, the strip's direction kept the unsnapped slope and the thrust
# lost two fifths). A strip ending at 6 m leaves the last piece unloaded.
strip_to_6='s|<ABSCISSEFIN>10.0</ABSCISSEFIN>|<ABSCISSEFIN>6.0</ABSCISSEFIN>|'
for h in 5.77350269 5.773502692 5.7735027; do
  rows+=("te_$h@mur_te@$(slope_te "$h")@@ELS@11020@te_bound"
         "te_$h@mur_te@$(slope_te "$h")@@ELU@12050@te_bound"
         "strip6_$h@mur_te@$strip_to_6;$(slope_te "$h")@@ELS@11020@strip6_bound")
done
rows=("te_bound@mur_te@$(slope_te 5.773502691896258)@@ELS@11020@"
      "te_bound@mur_te@$(slope_te 5.773502691896258)@@ELU@12050@"
      "strip6_bound@mur_te@$strip_to_6;$(slope_te 5.773502691896258)@@ELS@11020@"
      "${rows[@]}")
# Under the earthquake the strip's own slope keeps the limit finite: its
# combination prints the bound's figures either side of it.
rows+=("quake_te_bound@mur_te@@_Seisme_Asc@ELU@12020@")
for d in -1e-9 +1e-9 +3e-8; do rows+=("quake_te_$d@mur_te@@_Seisme_Asc@ELU@12020@quake_te_bound"); done
declare -A ran=()
for row in "${rows[@]}"; do
  IFS=$'@' read -r label example program suffix state combination bound <<<"$row"
  # A label already run is read again, not run again.
  [ -n "${ran[$label]:-}" ] || bounded_run "$label" "$example" "$program"
  ran[$label]=1
  printed=$(thrust "$label" "$example" "$suffix" "$state" "$combination")
  [ -n "$printed" ] || fail "$label: no thrust printed"
  [ -z "$bound" ] || check "$label: the thrust of $bound" "$(thrust "$bound" "$example" "$suffix" "$state" "$combination")" "$printed"
done
# At phi itself the gravity wall's thrust is Coulomb's (beta = phi: the root
# of the closed form vanishes).
coulomb36=$(awk 'BEGIN { pi = atan2(0, -1); r = pi / 180
  a = atan2(2.5, 0.8); phi = 36 * r; d = 18 * r
  ka = sin(a + phi)^2 / (sin(a)^2 * sin(a - d)); p = 0.5 * 19 * 2.5^2 * ka
  w = d + pi / 2 - a; printf "%.4f %.4f", -p * cos(w), -p * sin(w) }')
near "gravity wall phi 36, rise 5.30376046 m: Coulomb's thrust" "$coulomb36" \
  "$(thrust gravity36_5.30376046 mur_poids_minimal "" ELS 11010)" 2e-4
# The wall that fails at the limit fails a hair above it, with the same line.
eccentricity() {
  local d="$work/$1"; mkdir -p "$d"
  sed -e "$2" "$EXAMPLES/mur_poids_minimal/mur_poids_minimal.kob" > "$d/mur_poids_minimal.kob"
  run_kob "$d" mur_poids_minimal.kob fr
  iconv -f latin1 -t utf-8 <<<"$out" | grep -ao 'ELU G Sismique : e = .* m > B/2 = .* m' | head -1
}
at_limit=$(eccentricity quake_gravity_bound "$quake_gravity;$(rise_gravity 32.0 20.0 10.0 "$(quake_rise 0)")")
[ -n "$at_limit" ] || fail "seismic gravity wall at the limit: no eccentricity refusal"
for d in 1e-8 3e-8; do
  check "seismic gravity wall $d degree above the limit: the limit's refusal" "$at_limit" \
    "$(eccentricity "quake_gravity_$d" "$quake_gravity;$(rise_gravity 32.0 20.0 10.0 "$(quake_rise "$d")")")"
done
# A 3 m berm, then a rise at phi that goes on without end: the thrust does
# not depend on where the last segment's typed end lies.
berm() {  # <length>
  echo "s|<SEGMENTREMBLAI>|<SEGMENTREMBLAI><LONGUEUR>3.0</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI><SEGMENTREMBLAI>|;s|<LONGUEUR>10.0</LONGUEUR>|<LONGUEUR>$1</LONGUEUR>|;$(slope_te "$(tan_height 30 "$1")")"
}
bounded_run berm_1km mur_te "$(berm 1000.0)"
bounded_run berm_10km mur_te "$(berm 10000.0)"
check "berm then phi: 10 km as 1 km" "$(thrust berm_1km mur_te "" ELS 11010)" "$(thrust berm_10km mur_te "" ELS 11010)"

# --- a strip on a last segment inside the band: every figure the bound's ------
# mur_te on a 2 m berm, then a rise at phi of 10 m to 100 km with its 10 kPa
# strip from 3 m to the backfill's end (and so on without end) or to the
# middle of the rise. A rise typed 5e-8 or 1e-9 degree either side of phi
# prints in every note the figures of the rise at phi: the vertical strip
# used to keep 1e-10 degree of tilt on the snapped slope, and a strip ending
# inside the rise left the piece before its end a hair off phi (12050 moved
# by 0.4 % on 1 km, the moments and the steel on 10 m).
strip_rise() {  # <length> <rise> <strip end>
  echo "s|<SEGMENTREMBLAI>|<SEGMENTREMBLAI><LONGUEUR>2.0</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI><SEGMENTREMBLAI>|;s|<LONGUEUR>10.0</LONGUEUR>|<LONGUEUR>$1</LONGUEUR>|;$(slope_te "$2");s|<ABSCISSEDEBUT>0.0</ABSCISSEDEBUT>|<ABSCISSEDEBUT>3.0</ABSCISSEDEBUT>|;s|<ABSCISSEFIN>10.0</ABSCISSEFIN>|<ABSCISSEFIN>$3</ABSCISSEFIN>|"
}
notes_of() { cat "$work/$1"/mur_te_NDC_fichiers/mur_te_NDC_{Efforts,Criteres,Sections,Aciers}.txt 2>/dev/null; }
for length in 10 1000 99990; do
  for end in end middle; do
    strip_end=$(awk -v l="$length" -v e="$end" 'BEGIN { printf "%.15g", e == "end" ? l + 2 : 2 + l / 2 }')
    bounded_run "strip_${length}_${end}_bound" mur_te "$(strip_rise "$length" "$(tan_height 30 "$length")" "$strip_end")"
    bound_notes=$(notes_of "strip_${length}_${end}_bound")
    [ -n "$bound_notes" ] || fail "strip on a $length m rise to the $end: no notes at the bound"
    for d in 5e-8 -5e-8 1e-9 -1e-9; do
      label="strip_${length}_${end}_$d"
      bounded_run "$label" mur_te "$(strip_rise "$length" "$(tan_height "$(awk -v d="$d" 'BEGIN { printf "%.17g", 30 + d }')" "$length")" "$strip_end")"
      [ "$(notes_of "$label")" == "$bound_notes" ] || fail "strip on a $length m rise to the $end, $d degree off phi: notes differ from the bound's"
    done
  done
done
# The strip to the end on every length prints the same thrust.
for length in 1000 99990; do
  check "strip to the end of a $length m rise at phi: the 10 m rise's thrust" \
    "$(thrust strip_10_end_bound mur_te "" ELU 12050)" "$(thrust "strip_${length}_end_bound" mur_te "" ELU 12050)"
done
# A gravity wall under a rise at phi loaded all along by a vertical q per m
# of surface: every Coulomb wedge carries q over the surface side of its
# triangle, whose height is the distance dd from the back's foot to the
# surface, so q acts as a unit weight 2 q / dd added to gamma. Back from
# (1.2, 2.5) to (2.0, 0), q 10 kPa; a rise 5e-8 degree either side of phi,
# on 10 m and 1 km, prints the same thrust.
coulomb_q=$(awk 'BEGIN { pi = atan2(0, -1); r = pi / 180
  a = atan2(2.5, 0.8); phi = 30 * r; d = 20 * r; dd = 0.8 * sin(phi) + 2.5 * cos(phi)
  ka = sin(a + phi)^2 / (sin(a)^2 * sin(a - d)); p = 0.5 * (19 + 2 * 10 / dd) * 2.5^2 * ka
  w = d + pi / 2 - a; printf "%.4f %.4f", -p * cos(w), -p * sin(w) }')
strip_gravity() {  # <length> <rise>
  echo "s|<HAUT>0.4</HAUT>|<HAUT>1.2</HAUT>|;s|<BAS>1.2</BAS>|<BAS>2.0</BAS>|;$(slope_gravity "$2" | sed "s|<LONGUEUR>10.0<|<LONGUEUR>$1<|")"
  echo "s|</SOLS>|</SOLS><CHARGEMENTS><REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT><TITRECHARGEMENT>q</TITRECHARGEMENT><SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>0.0</ABSCISSEDEBUT><ABSCISSEFIN>$1</ABSCISSEFIN><DENSITE>10.0</DENSITE><INCLINAISON>0.0</INCLINAISON></SURCHARGE></REMBLAIAMONT></CHARGEMENTS>|"
}
for length in 10 1000; do
  for d in 0 5e-8 -5e-8; do
    label="strip_gravity_${length}_$d"
    bounded_run "$label" mur_poids_minimal "$(strip_gravity "$length" "$(tan_height "$(awk -v d="$d" 'BEGIN { printf "%.17g", 30 + d }')" "$length")")"
    near "gravity wall, strip on a $length m rise $d degree off phi: Coulomb's thrust" "$coulomb_q" \
      "$(thrust "$label" mur_poids_minimal "" ELS 11020)" 1e-4
  done
done

finish "slope bound"
