#!/usr/bin/env bash
# Data at the edge of what the calculation can hold: a seismic inertia past
# the bearing formula's reach, and stems so long that their pressure points
# overflow a count. Each ends with its error, never with a document holding
# a number that is not one.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?examples folder}"

source "$(dirname "$0")/checks.sh"

# variant <label> <example> <sed expression>: the example edited in its own folder.
variant() {
  mkdir -p "$work/$1"
  sed "$3" "$EXAMPLES/$2/$2.kob" > "$work/$1/$2.kob"
}
# No NaN or infinity in any document of a folder ("Inf" alone also heads
# the columns of the lower steel).
no_bad_number() {
  local found
  found=$(grep -rlaE '\bNaN\b|Infinity|-Inf\b' "$1" 2>/dev/null)
  check "$2: documents without a number that is not one" "" "$found"
}

# --- the seismic bearing capacity: 1 - m F^k reaching zero and passing it ---
# ag 5.1 leaves a sliver of capacity below the normal load; at 5.2 the base
# of the power is negative. Both stop with the same error and its advice.
bound="ERREUR : Poinconnement non verifiable : (1-mF^k)^k_prime-N<0"
for ag in 5.1 5.2; do
  variant "ag$ag" mur_te_sismique "s|<ACCELERATIONCALCUL>1.962<|<ACCELERATIONCALCUL>$ag<|"
  run_kob "$work/ag$ag" mur_te_sismique.kob fr
  check "ag $ag: status" 1 "$status"
  contains "ag $ag: error" "$bound" "$out"
  contains "ag $ag: error in the log" "$bound" "$(cat "$work/ag$ag/mur_te_sismique.LOG")"
  no_bad_number "$work/ag$ag" "ag $ag"
done

# --- pressure points of a stem past 2^31 -------------------------------------
# 10 points a metre: 214e6 m asks 2.14e9 points, just below 2^31; 215e6 m and
# 3e8 m ask more than an int holds. All three are refused the same way: not
# even 1 point a metre fits.
points="ERREUR : Trop de points de pression par Cullman (250 au plus) : parement trop long, meme a 1 point par metre"
for h in 214e6 215e6 3e8; do
  variant "h$h" mur_te "0,/<HAUTEUR>4.0</s|<HAUTEUR>4.0<|<HAUTEUR>$h<|"
  run_kob "$work/h$h" mur_te.kob fr
  check "stem $h m: status" 1 "$status"
  contains "stem $h m: error" "$points" "$out"
  no_bad_number "$work/h$h" "stem $h m"
done

# --- a 30 m stem: more points than the wall takes at 10 a metre ----------------
# Without a density in the data the default is lowered and the wall runs;
# 20 a metre stops with the largest density that fits, on one error line.
tall="0,/<HAUTEUR>4.0</s|<HAUTEUR>4.0<|<HAUTEUR>30.0<|;s|<AMONT>4.5<|<AMONT>30.5<|;s|<PATIN>0.8<|<PATIN>8<|"
tall="$tall;s|<TALON>1.8<|<TALON>14<|;s|<LONGUEUR>10.0</LONGUEUR>|<LONGUEUR>60.0</LONGUEUR>|"
variant tall_default mur_te "$tall;/NOMBREPOINTSCULLMAN/d"
run_kob "$work/tall_default" mur_te.kob fr
check "30 m stem, default density: status" 0 "$status"
no_bad_number "$work/tall_default" "30 m stem"
variant tall_20 mur_te "$tall;s|<NOMBREPOINTSCULLMAN>10<|<NOMBREPOINTSCULLMAN>20<|"
run_kob "$work/tall_20" mur_te.kob fr
check "30 m stem, 20 a metre: status" 1 "$status"
contains "30 m stem, 20 a metre: error" \
  "ERREUR : Trop de points de pression par Cullman (250 au plus) : donner NOMBREPOINTSCULLMAN au plus 5" "$out"
check "30 m stem, 20 a metre: one error line" 1 "$(grep -c 'ERREUR' <<<"$out")"

# --- an English run of a failing wall speaks English ---------------------------
variant ag5.1en mur_te_sismique "s|<ACCELERATIONCALCUL>1.962<|<ACCELERATIONCALCUL>5.1<|"
run_kob "$work/ag5.1en" mur_te_sismique.kob en
check "ag 5.1 in English: status" 1 "$status"
contains "ag 5.1 in English: error" "ERROR : Bearing not checkable: (1-mF^k)^k_prime-N<0" "$out"
lacks "ag 5.1 in English: no French" "Poinconnement" "$out"

# --- a vertical strip load is refused before anything is drawn ----------------
for a in 90 -90; do
  variant "strip$a" mur_te "s|<INCLINAISON>0.0<|<INCLINAISON>$a<|"
  run_kob "$work/strip$a" mur_te.kob fr
  check "strip load at $a: status" 1 "$status"
  word=elevee op='>='; [ "$a" = -90 ] && word=faible op='<='
  # The degree sign is a single byte in the program's output: matched up to it.
  contains "strip load at $a: error" \
    "ERREUR : Inclinaison de la surcharge trop $word : chargement 1, surcharge 1, INCLINAISON : $a.00 $op $a.00" "$out"
  contains "strip load at $a: open range" "hors de l'intervalle ouvert ]-90 ; 90[ (degr" "$out"
  check "strip load at $a: nothing drawn" "" "$(find "$work/strip$a" -name '*.svg')"
done

# --- documented extremes: a batter of 100 %, water down to -100 m --------------
# The recall widens its fields and every drawing stays valid XML with numbers
# for coordinates. The heel reaches the vertical through the leaning stem's
# head: at least 100 x 4.0 / 100 + 0.25 - 0.35 = 3.90 m.
variant wide mur_te "s|<FRUITAVANT>0.0<|<FRUITAVANT>100<|;s|<TALON>1.8<|<TALON>3.9<|;s|</COTETERRE>|</COTETERRE><COTEEAU><AVAL>-100</AVAL><AMONT>-10</AMONT></COTEEAU>|"
run_kob "$work/wide" mur_te.kob fr RAPPEL
check "extremes recall: status" 0 "$status"
recall=$(iconv -f latin1 -t utf-8 "$work/wide/mur_te_NDC_fichiers/mur_te_RAP.txt")
contains "extremes recall: batter" "Fruit avant du voile (pourcentage) : 100.0" "$recall"
contains "extremes recall: water downstream" "Côte de l'eau aval (m)            : -100.000" "$recall"
contains "extremes recall: water upstream" "Côte de l'eau amont (talus) (m)   : -10.000" "$recall"
check "extremes recall: no asterisk in a value line" "" "$(grep -E ':.*\*' <<<"$recall")"
svgs=$(find "$work/wide" -name '*.svg' | sort)
[ -n "$svgs" ] || fail "extremes: no drawing written"
for svg in $svgs; do
  xmllint --noout "$svg" 2>/dev/null || fail "extremes: $(basename "$svg") is not well-formed"
  check "extremes: $(basename "$svg") without asterisks" "" "$(grep -c '\*' "$svg" | grep -v '^0$')"
done

finish "extremes"
