#!/usr/bin/env bash
# The T-wall optimisations run end to end, each against an independent scan
# made of ordinary calculations, without optimisation, on copies of the data:
# - heel (TALON) and toe (PATIN): the copies lengthen the searched length by
#   0.05 m at a time; the first copy whose every criterion of every design case
#   holds is the wall the optimised run must calculate, recall and draw;
# - whole footing (SEMELLE, keyed example): the optimised footing must pass, and
#   every narrower buildable footing of the search's lattice, for the heels the
#   search went through, must fail.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?path of the examples folder}"

source "$(dirname "$0")/checks.sh"

# A copy of the data without optimisation, with the given toe and heel
# (an empty length keeps the data's).
copy_data() {  # <data> <toe> <heel> <target>
  sed -e 's|<OPTIMISATION>[A-Z]*</OPTIMISATION>|<OPTIMISATION>AUCUNE</OPTIMISATION>|' \
      ${2:+-e "0,/<PATIN>/s|<PATIN>[^<]*</PATIN>|<PATIN>$2</PATIN>|"} \
      ${3:+-e "0,/<TALON>/s|<TALON>[^<]*</TALON>|<TALON>$3</TALON>|"} "$1" > "$4"
}

# passes <folder>: the ordinary calculation ran and no criterion is unstable.
passes() {
  run_kob "$1" scan.kob fr
  [ "$status" -eq 0 ] && ! grep -q 'INSTABLE' "$1"/scan_NDC_fichiers/scan_NDC_Criteres*.txt
}

two() { awk -v x="$1" 'BEGIN { printf "%.2f", x + 0 }'; }

# optimised_run, then the toe, heel and width the recall states, and no
# unstable criterion in the optimised wall's notes.
optimised_te_run() {
  optimised_run "$1" "$2"
  width=$(sed -n 's/^ *Largeur de la semelle optimisée (m) : *//p' <<<"$recall")
  toe=$(sed -n 's/^ *Largeur du patin optimisé (m) *: *//p' <<<"$recall")
  heel=$(sed -n 's/^ *Largeur du talon optimisé (m) *: *//p' <<<"$recall")
  [ -n "$width" ] && [ -n "$toe" ] && [ -n "$heel" ] || fail "$1: recall states the optimised toe, heel and width"
  check "$1: the console's kept dimensions are the recall's" "patin $toe, talon $heel, semelle $width m" "$kept"
  grep -q 'INSTABLE' "$notes"/*_NDC_Criteres*.txt && fail "$1: the optimised wall has an unstable criterion"
}

# scan_length <label> <data> <toe|heel>: the first passing copy of <data> whose
# toe or heel is 0.05 k, the other length kept; sets k and found.
scan_length() {
  local label=$1 data=$2 which=$3
  found=""
  for k in $(seq 1 60); do
    local t s; t=$(awk -v k="$k" 'BEGIN { printf "%.2f", 0.05 * k }')
    s="$work/$label-scan$k"; mkdir -p "$s"
    if [ "$which" = toe ]; then copy_data "$data" "$t" "" "$s/scan.kob"; else copy_data "$data" "" "$t" "$s/scan.kob"; fi
    passes "$s" || continue
    found="$t"
    echo "$label scan: first passing copy k = $k ($which $t m)"
    return
  done
  fail "$label scan: no passing copy within 60 steps"
}

# --- heel: mur_te_optimisation as shipped ------------------------------------------
data="$EXAMPLES/mur_te_optimisation/mur_te_optimisation.kob"
optimised_te_run talon "$data"
scan_length talon "$data" heel
check "talon scan: the optimised heel" "$found" "$(two "$heel")"
check "talon: the data's toe kept" "0.80" "$(two "$toe")"
[ "$k" -eq "$trials" ] || fail "talon scan: first passing copy at step $k, the optimisation stopped at trial $trials"

# --- toe: the same wall asking for its toe ------------------------------------------
sed 's|<OPTIMISATION>TALON</OPTIMISATION>|<OPTIMISATION>PATIN</OPTIMISATION>|' "$data" > "$work/mur_te_patin.kob"
optimised_te_run patin "$work/mur_te_patin.kob"
scan_length patin "$work/mur_te_patin.kob" toe
check "patin scan: the optimised toe" "$found" "$(two "$toe")"
check "patin: the data's heel kept" "1.20" "$(two "$heel")"
[ "$k" -eq "$trials" ] || fail "patin scan: first passing copy at step $k, the optimisation stopped at trial $trials"

# --- the kept wall typed back ------------------------------------------------------
# The lengths a search keeps are the ones its recall prints: typed back into
# the data, with no search, they give the same notes, force rows included.
# Under a 20 kN/m2 strip the heel search keeps 1.35 m, reached as a sum of
# steps (1.3500000000000005) which moves two force rows by 0.01.
sed 's|<DENSITE>10.0</DENSITE>|<DENSITE>20.0</DENSITE>|' "$data" > "$work/bande.kob"
optimised_te_run bande "$work/bande.kob"
check "bande: the kept heel" "1.350" "$heel"
s="$work/bande-typed"; mkdir -p "$s"
copy_data "$work/bande.kob" "$toe" "$heel" "$s/scan.kob"
run_kob "$s" scan.kob fr
check "bande typed back: status" 0 "$status"
for f in Efforts Criteres Sections Aciers; do
  cmp -s "$notes/bande_NDC_$f.txt" "$s/scan_NDC_fichiers/scan_NDC_$f.txt" || fail "bande typed back: the $f note differs"
done

# --- typed lengths computed as typed ---------------------------------------------------
# A search changes only the length it grows. Under a heel search the toe typed
# 0.8125 m is calculated and kept as typed, not at the 0.812 of three
# decimals (with which the ULS bearing of the kept footing failed); the width
# printed is the sum calculated; typed back, the footing gives the same notes.
# Under a toe search the heel typed at the least heel (FRUITAVANT 10.0375 %:
# 0.100375 x 4 + 0.25 - 0.35 = 0.3015 m) stays there, and under a heel search
# the heel found is at least it. Each in tonnes too, where the notes print
# the kN figures divided by 10; the heel search in English as well.
typed_back() {  # <label> <data>: the kept footing typed back gives the same notes
  local s="$work/$1-typed"; mkdir -p "$s"
  copy_data "$2" "$toe" "$heel" "$s/scan.kob"
  run_kob "$s" scan.kob fr
  check "$1 typed back: status" 0 "$status"
  for f in Efforts Criteres Sections Aciers; do
    cmp -s "$notes/$(basename "$2" .kob)_NDC_$f.txt" "$s/scan_NDC_fichiers/scan_NDC_$f.txt" ||
      fail "$1 typed back: the $f note differs"
  done
}
width_of() { awk -v p="$1" -v t="$2" 'BEGIN { printf "%.4f", p + t + 0.35 }'; }
tonnes='s|METRE_KILONEWTON|METRE_TONNE|;s|<CONTRAINTERUPTURE>800.0<|<CONTRAINTERUPTURE>80.0<|;s|<GAMMA_FONDATION>20.0<|<GAMMA_FONDATION>2.0<|;s|<GAMMA>20.0<|<GAMMA>2.0<|;s|<GAMMAP>10.0<|<GAMMAP>1.0<|;s|<GAMMAD>18.0<|<GAMMAD>1.8<|;s|<DENSITE>10.0<|<DENSITE>1.0<|;s|<FCK>25.0<|<FCK>2500.0<|;s|<POIDSVOLUMIQUE>25.0<|<POIDSVOLUMIQUE>2.5<|;s|<FYK>500.0<|<FYK>50000.0<|;s|<CRITEREFATIGUE>300.0<|<CRITEREFATIGUE>30000.0<|;s|<POIDSVOLUMIQUEEAU>10.0<|<POIDSVOLUMIQUEEAU>1.0<|'
declare -A kept_in
for unit in kN t; do
  u=""; [ "$unit" = t ] && u="$tonnes"
  sed -e 's|<PATIN>0.8</PATIN>|<PATIN>0.8125</PATIN>|' ${u:+-e "$u"} "$data" > "$work/toe_typed_$unit.kob"
  optimised_te_run "toe typed $unit" "$work/toe_typed_$unit.kob"
  kept_in[$unit]+="$kept | "
  check "toe typed $unit: the toe kept as typed" "0.8125" "$toe"
  check "toe typed $unit: the width printed is the one calculated" "$(width_of "$toe" "$heel")" "$(awk -v w="$width" 'BEGIN { printf "%.4f", w }')"
  typed_back "toe typed $unit" "$work/toe_typed_$unit.kob"
  [ "$unit" = kN ] && toe_typed_kept="toe $toe, heel $heel, footing $width m"

  sed -e 's|<FRUITAVANT>0.0</FRUITAVANT>|<FRUITAVANT>10.0375</FRUITAVANT>|' -e 's|<TALON>1.2</TALON>|<TALON>0.3015</TALON>|' \
      -e 's|<OPTIMISATION>TALON</OPTIMISATION>|<OPTIMISATION>PATIN</OPTIMISATION>|' ${u:+-e "$u"} "$data" > "$work/least_heel_$unit.kob"
  optimised_te_run "least heel $unit" "$work/least_heel_$unit.kob"
  kept_in[$unit]+="$kept | "
  check "least heel $unit: the heel kept as typed" "0.3015" "$heel"
  typed_back "least heel $unit" "$work/least_heel_$unit.kob"

  sed 's|<OPTIMISATION>PATIN</OPTIMISATION>|<OPTIMISATION>TALON</OPTIMISATION>|' "$work/least_heel_$unit.kob" > "$work/heel_found_$unit.kob"
  optimised_te_run "heel found $unit" "$work/heel_found_$unit.kob"
  kept_in[$unit]+="$kept | "
  awk -v t="$heel" 'BEGIN { exit !(t >= 0.3015) }' || fail "heel found $unit: $heel below the least heel 0.3015"
  typed_back "heel found $unit" "$work/heel_found_$unit.kob"
done
check "the same footings in tonnes as in kN" "${kept_in[kN]}" "${kept_in[t]}"
d="$work/toe-typed-en"; mkdir -p "$d"
cp "$work/toe_typed_kN.kob" "$d/en.kob"
run_kob "$d" en.kob en
check "toe typed, English: status" 0 "$status"
contains "toe typed, English: kept line" " Retained solution : $toe_typed_kept" "$out"

# --- a heel search that finds nothing: the run fails, without notes -------------------
# Under a 400 kN/m2 surcharge no heel holds: the search ends at the width bound
# H + hs = 4.5 m (heels 0.05 to 3.35 m behind the 0.8 m toe and 0.35 m stem:
# 67 trials, before its stop line; the searches run after it, PATIN and
# SEMELLE, find nothing either) and the run ends with its error.
d="$work/talon-echec"; mkdir -p "$d"
sed 's|<DENSITE>10.0</DENSITE>|<DENSITE>400.0</DENSITE>|' "$data" > "$d/echec.kob"
run_kob "$d" echec.kob fr
check "failed search: status" 1 "$status"
check "failed search: trials" 67 "$(iconv -f latin1 -t utf-8 <<<"$out" | sed '/^ ERREUR/,$d' | grep -c 'Itération n°')"
contains "failed search: error line" "Largeur maximale de la semelle atteinte" "$(iconv -f latin1 -t utf-8 <<<"$out")"
lacks "failed search: no calculation" "Lancement Calcul Complet" "$out"
[ -s "$d/echec_NDC_fichiers/echec_ERR.txt" ] || fail "failed search: error file kept"
[ -s "$d/echec_NDC_fichiers/echec_NDC_Criteres.txt" ] && fail "failed search: a criteria note written"

# --- whole footing: the keyed example ------------------------------------------------
name=mur_te_semelle_beche
data="$EXAMPLES/$name/$name.kob"
optimised_te_run semelle "$data"
last_heel=$(iconv -f latin1 -t utf-8 <<<"$out" | sed -n 's/^ *Longueur de talon testée *(m) *: *//p' | tail -n 1)
stem=0.35 key_height=0.3 key_width=0.3
s="$work/semelle-best"; mkdir -p "$s"
copy_data "$data" "$toe" "$heel" "$s/scan.kob"
passes "$s" || fail "semelle: the optimised footing ($toe, $heel) fails as ordinary data"

# The narrowing ends at a local minimum: it stops at the first search that
# comes back wider, so it answers for the heels it searched, from the first
# phase's heel down to the last trial's. For each of those heels, every
# buildable footing of the search's lattice (toe 0.01 m, a multiple of 0.05 m,
# or 0.01 + 0.05 k under the key's height bound) narrower than the optimised
# one must fail as ordinary data; they are calculated several at a time.
mapfile -t lattice < <(awk -v B="$width" -v T="$heel" -v Tlow="$last_heel" -v E="$stem" -v hk="$key_height" \
                           -v wk="$key_width" 'BEGIN {
  for (j = -40; j <= 40; j++) {
    t = T + 0.05 * j
    if (t < Tlow - 1e-7 || t <= wk + 1e-7) continue
    for (i = 0; i <= 60; i++) {
      for (o = 0; o <= 0.011; o += 0.01) {
        p = o + 0.05 * i
        if (p < 0.01 - 1e-9) continue
        b = p + t + E
        if (b >= B - 1e-7 || hk >= 0.15 * b - 1e-7) continue
        printf "%.2f %.2f\n", p, t
      }
    }
  }
}' | sort -u)
echo "semelle scan: ${#lattice[@]} narrower buildable footings, heels $last_heel m and above"
[ "${#lattice[@]}" -ge 20 ] || fail "semelle scan: lattice of ${#lattice[@]} footings only"
jobs_max=$(nproc)
i=0
for pair in "${lattice[@]}"; do
  i=$((i + 1))
  read -r p t <<<"$pair"
  s="$work/semelle-scan$i"; mkdir -p "$s"
  copy_data "$data" "$p" "$t" "$s/scan.kob"
  ( passes "$s" && echo "$p $t" > "$s/passed" ) &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n; done
done
wait
passed=$(cat "$work"/semelle-scan*/passed 2>/dev/null)
check "semelle scan: narrower lattice footings that pass" "" "$passed"

# A search that finds no wall names its last trial and the check that kept
# failing, and its recall says the search failed.
# The first phase of SEMELLE ends at its widest footing with the toe at its
# minimum: a line says so, then the other searches run on the same data
# find nothing either, each with its last trial and failed check; the
# failed check is named by its combination's code and title, its figures on
# a line of their own.
semelle_fails='s|<OPTIMISATION>TALON</OPTIMISATION>|<OPTIMISATION>SEMELLE</OPTIMISATION>|; 72s|<PHI>35.0</PHI>|<PHI>8.0</PHI>|'
failed_run semelle-failed "$EXAMPLES/mur_te_optimisation/mur_te_optimisation.kob" "$semelle_fails"
check "semelle failed: error lines" "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 0.01, T = 4.14, B = 4.50 m
ERREUR : Première justification non vérifiée : Glissement à l'ELU, combinaison n° 12010 (EC : ELU Gmin (Wmin))
ERREUR : Glissement à l'ELU, combinaison n° 12010 : calculé 77.853 kN, admissible 60.663 kN
ERREUR : SEMELLE garde d'abord le patin à 0.01 m, talon jusqu'à Bmax = H + hs = 4.50 m
ERREUR : aucune recherche ne trouve de semelle jusqu'à Bmax = H + hs = 4.50 m : PATIN, TALON
ERREUR : PATIN : dernier essai P = 2.95, T = 1.20, B = 4.50 m
ERREUR : PATIN : Glissement à l'ELU, combinaison n° 12010 : calculé 76.230 kN, admissible 31.865 kN
ERREUR : TALON : dernier essai P = 0.80, T = 3.35, B = 4.50 m
ERREUR : TALON : Glissement à l'ELU, combinaison n° 12010 : calculé 77.853 kN, admissible 52.812 kN
ERREUR : à Bmax = H + hs = 4.50 m, patins de 0.01 à 4.14 m : aucun ne tient
ERREUR : Bmax : P = 0.80, T = 3.35, B = 4.50 m
ERREUR : Bmax : Glissement à l'ELU, combinaison n° 12010 : calculé 77.853 kN, admissible 52.812 kN" "$(error_lines)"
check "semelle failed: error file" "$(error_lines)" "$(grep -v '^==>' <<<"$err")"
contains "semelle failed: recall" "OPTIMISATION : Echec de l'optimisation" "$recall"
lacks "semelle failed: recall" "Semelle optimisée" "$recall"
failed_run semelle-failed-en "$EXAMPLES/mur_te_optimisation/mur_te_optimisation.kob" "$semelle_fails" en
check "semelle failed, English: error lines" "ERROR : Optimisation problem : Maximum base footing width reached : last trial P = 0.01, T = 4.14, B = 4.50 m
ERROR : First check not satisfied : ULS sliding, combination No. 12010 (EC : ULS Gmin (Wmin))
ERROR : ULS sliding, combination No. 12010 : computed 77.853 kN, allowable 60.663 kN
ERROR : SEMELLE first holds the toe at 0.01 m, heel up to Bmax = H + hs = 4.50 m
ERROR : no search finds a footing up to Bmax = H + hs = 4.50 m : PATIN, TALON
ERROR : PATIN : last trial P = 2.95, T = 1.20, B = 4.50 m
ERROR : PATIN : ULS sliding, combination No. 12010 : computed 76.230 kN, allowable 31.865 kN
ERROR : TALON : last trial P = 0.80, T = 3.35, B = 4.50 m
ERROR : TALON : ULS sliding, combination No. 12010 : computed 77.853 kN, allowable 52.812 kN
ERROR : at Bmax = H + hs = 4.50 m, toes from 0.01 to 4.14 m : none holds
ERROR : Bmax : P = 0.80, T = 3.35, B = 4.50 m : ULS sliding, combination No. 12010 : computed 77.853 kN, allowable 52.812 kN" "$(error_lines)"
check "semelle failed, English: error file" "$(error_lines)" "$(grep -v '^==>' <<<"$err")"

# A heel search in which the resultant leaves the base up to the widest footing
# (3000 kN/m pushing the stem head) ends on the no-solution code with the last
# trial and the reason, and its recall says the search failed.
head_load='<TETEVOILE><NUMERO>1</NUMERO><TYPECHARGEMENT>PERMANENT</TYPECHARGEMENT><MOMENT>0.0</MOMENT><FORCEVERTICALE>0.0</FORCEVERTICALE><FORCEHORIZONTALE>3000.0</FORCEHORIZONTALE><TANGENTEDIFFUSION>1.0</TANGENTEDIFFUSION></TETEVOILE>'
failed_run no-reaction "$EXAMPLES/mur_te_optimisation/mur_te_optimisation.kob" "s|</CHARGEMENTS>|$head_load</CHARGEMENTS>|"
for text in "$out" "$err"; do
  contains "no reaction: stop line" \
    "Il n'existe pas de solution au probleme : dernier essai P = 0.80, T = 3.35, B = 4.50 m" "$text"
  contains "no reaction: reason" \
    "Première justification non vérifiée : la résultante sort de la base même à la plus grande largeur de semelle" "$text"
done
contains "no reaction: recall" "OPTIMISATION : Echec de l'optimisation" "$recall"

# A cause no heel can mend (a backfill steeper than phi'd - theta under
# seismic loading) stops the search with its own message, as without search.
slope='s|<OPTIMISATION>SEMELLE</OPTIMISATION>|<OPTIMISATION>TALON</OPTIMISATION>|; 72s|<HAUTEUR>0.0</HAUTEUR>|<HAUTEUR>3.0</HAUTEUR>|; s|<SEISME>false</SEISME>|<SEISME>true</SEISME>|; s|HORIZONTAL>0.0<|HORIZONTAL>0.2<|; s|VERTICAL>0.0<|VERTICAL>0.1<|; s|<ACCELERATIONCALCUL>0.0<|<ACCELERATIONCALCUL>2.0<|'
for kind in TALON AUCUNE; do
  failed_run "slope-$kind" "$EXAMPLES/mur_te_semelle_beche/mur_te_semelle_beche.kob" \
    "$slope; s|<OPTIMISATION>TALON</OPTIMISATION>|<OPTIMISATION>$kind</OPTIMISATION>|"
  contains "slope $kind: its own message" "ERREUR : Inclinaison du remblai trop élevée (> Phi - Theta)" "$out"
  lacks "slope $kind: no width message" "Largeur maximale" "$out"
done

finish optimisation_te
