#!/usr/bin/env bash
# Seismic sliding of a footing in the water table is judged undrained on the
# design strength: a sand on its cyclic strength tau_cy,u / 1.25, a clay on
# cu / 1.4, with no resistance factor. The admissible force each seismic
# combination prints is checked against min(A' s / gamma, 0.4 N) computed
# here from the resultant the forces note prints (A' on the compressed width
# of the flat base), in kN and in tonnes, with the term that governs; a
# strength left out is refused by name; out of the water the drained
# resistance N tan(phi) / 1.25 stands.
set -u
: "${KOB:?path of the kob program}" "${DATA:?data files of the tests}"

source "$(dirname "$0")/checks.sh"

base="$DATA/mur_poids_sismique_nappe.kob"
B=1.6  # base width

# The tonne twin: every force, pressure and unit weight of the file / 10.
tonnes() {
  sed -e 's|METRE_KILONEWTON|METRE_TONNE|' \
      -e 's|<GAMMA>19.0<|<GAMMA>1.9<|; s|<GAMMAP>10.0<|<GAMMAP>1.0<|; s|<GAMMAD>17.0<|<GAMMAD>1.7<|' \
      -e 's|<CONTRAINTERUPTURE>500.0<|<CONTRAINTERUPTURE>50.0<|; s|<GAMMA_FONDATION>19.0<|<GAMMA_FONDATION>1.9<|' \
      -e 's|<TAU_CYCLIQUE_NON_DRAINEE>\([0-9.]*\)<|<TAU_CYCLIQUE_NON_DRAINEE>\1e-1<|' \
      -e 's|<COHESION_NON_DRAINEE>\([0-9.]*\)<|<COHESION_NON_DRAINEE>\1e-1<|'
}

# run_case <label> <sed program> [tonnes]: the wall edited, run; sets out,
# status, folder f and base name.
run_case() {
  f="$work/$1"; mkdir -p "$f"
  if [ -n "${3:-}" ]; then sed -e "$2" "$base" | tonnes > "$f/$1.kob"; else sed -e "$2" "$base" > "$f/$1.kob"; fi
  run_kob "$f" "$1.kob" fr
  out=$(iconv -f latin1 -t utf-8 <<<"$out")
}

# The numbered rows of the table titled $1, up to the next title.
table_rows() {
  awk -v t="    $1" '$0 == t { on = 1; next } on && /^    [^ ]/ { on = 0 } on && /^ +[0-9]+ \|/'
}
# The rows "code H V M_A" of the ULS resultants of a seismic case, and the
# rows "code calculated admissible" of its sliding table.
resultants() {
  iconv -f latin1 -t utf-8 "$f/$1_NDC_fichiers/$1_NDC_Efforts_$2.txt" |
    table_rows "Sollicitations à l'ELU" | awk -F'|' 'NF >= 6 { print $1 + 0, $3 + 0, $4 + 0, $5 + 0 }'
}
sliding() {
  iconv -f latin1 -t utf-8 "$f/$1_NDC_fichiers/$1_NDC_Criteres_$2.txt" |
    table_rows "Glissement à l'ELU" | awk -F'|' 'NF >= 5 { print $1 + 0, $3 + 0, $4 + 0 }'
}

# check_undrained <label> <strength> <factor> <governing term>: every seismic
# row's admissible force against the closed form, to 1e-3 of its normal
# force, each row governed by the term named ("strength" or "cap"); prints
# the figures compared.
check_undrained() {
  local label=$1 s=$2 g=$3 term=$4 case rows code h v m calc adm verdict
  for case in Seisme_Asc Seisme_Dsc; do
    rows=$(join <(resultants "$label" "$case" | sort) <(sliding "$label" "$case" | sort))
    [ -n "$rows" ] || fail "$label $case: no rows"
    while read -r code h v m calc adm; do
      verdict=$(awk -v h="$h" -v v="$v" -v m="$m" -v adm="$adm" -v calc="$calc" -v s="$s" -v g="$g" -v B="$B" \
                    -v term="$term" 'BEGIN {
        n = -v; e = (-m - B * n / 2) / n; a = B - 2 * (e < 0 ? -e : e); if (a < 0) a = 0
        r = a * s / g; cap = 0.4000000059604645 * n; governs = "strength"; if (cap < r) { r = cap; governs = "cap" }
        printf "N %s, A\047 %.4f, A\047.s/%s %.3f, 0.4 N %.3f, printed %s\n", n, a, g, a * s / g, cap, adm
        d = adm - r; if (d < 0) d = -d; t = calc + h; if (t < 0) t = -t
        if (d > 1e-3 * n || t > 1e-3 * n) printf "FAIL admissible %s, closed form %.4f; driving %s, |H| %s\n", adm, r, calc, -h
        else if (governs != term) printf "FAIL %s governs, not %s\n", governs, term
      }')
      echo "$label $case $code: $(head -1 <<<"$verdict")"
      ! grep -q '^FAIL' <<<"$verdict" || fail "$label $case $code: $(grep '^FAIL' <<<"$verdict")"
    done <<<"$rows"
  done
}

tau='s|<GAMMA_FONDATION>19.0</GAMMA_FONDATION>|<GAMMA_FONDATION>19.0</GAMMA_FONDATION><TAU_CYCLIQUE_NON_DRAINEE>@S@</TAU_CYCLIQUE_NON_DRAINEE>|'
# The resistance lines of the seismic criteria note: the strength, then its
# design value where one applies.
resistance_line() {
  iconv -f latin1 -t utf-8 "$f/$1_NDC_fichiers/$1_NDC_Criteres_Seisme_Asc.txt" |
    grep -a '^\(Résistance au glissement\|Résistance de calcul\|Sliding resistance\|Design resistance\) :'
}

# --- the sand without tau_cy,u: refused by name, in both unit systems ---------------
for units in "" t; do
  run_case "sans_tau$units" "s|x|x|" $units
  check "no tau_cy,u$units: status" 1 "$status"
  check "no tau_cy,u$units: error lines" "ERREUR : Sol frottant mais Tau_cy_u non défini pour le seisme
ERREUR : SOLS/CARAFONDATION/TAU_CYCLIQUE_NON_DRAINEE : 0.00 <= 0.00 : donner une valeur supérieure à 0
ERREUR : fondation sous la nappe en cas sismique : glissement vérifié non drainé" "$(error_lines)"
done

# --- the sand on tau_cy,u / 1.25, the clay on cu / 1.4: the strength governs at 30 and
# 40 kPa, 0.4 N at 200 kPa; each in kN and in its tonne twin --------------------------
clay='s|<TYPESOLFONDATION>SOL_FROTTANT<|<TYPESOLFONDATION>SOL_COHERENT<|; s|<GAMMA_FONDATION>19.0</GAMMA_FONDATION>|<GAMMA_FONDATION>19.0</GAMMA_FONDATION><COHESION_NON_DRAINEE>@S@</COHESION_NON_DRAINEE>|'
sand_line="Résistance au glissement : non drainée, résistance cyclique non drainée Tau_cy_u (fondation sous la nappe en cas sismique)
Résistance de calcul : min(A'.Tau_cy_u/1.25 ; 0.4 N)"
clay_line="Résistance au glissement : non drainée, cohésion non drainée cu (fondation sous la nappe en cas sismique)
Résistance de calcul : min(A'.cu/1.4 ; 0.4 N)"
while read -r label program s g term; do
  program=${!program}
  run_case "$label" "${program/@S@/$s}"
  check "$label: status" 0 "$status"
  check_undrained "$label" "$s" "$g" "$term"
  if [ "$g" = 1.25 ]; then line=$sand_line; else line=$clay_line; fi
  check "$label: resistance stated" "$line" "$(resistance_line "$label")"
  run_case "${label}t" "${program/@S@/$s}" t
  check_undrained "${label}t" "$(awk -v s="$s" 'BEGIN { print s / 10 }')" "$g" "$term"
  # The tonne twin prints the kN figures / 10, to the printed digit.
  kn=$(f="$work/$label"; sliding "$label" Seisme_Asc | awk '{ printf "%s %.3f %.3f\n", $1, $2 / 10, $3 / 10 }')
  tn=$(f="$work/${label}t"; sliding "${label}t" Seisme_Asc | awk '{ printf "%s %.3f %.3f\n", $1, $2, $3 }')
  [ "$(awk 'NR == FNR { a[$1] = $3; next } { d = a[$1] - $3; if (d < 0) d = -d; if (d > 0.006) print }' \
        <(echo "$kn") <(echo "$tn"))" = "" ] || fail "$label: tonnes [$tn] against kN / 10 [$kn]"
done <<'CASES'
tau30 tau 30.0 1.25 strength
tau200 tau 200.0 1.25 cap
clay40 clay 40.0 1.4 strength
clay200 clay 200.0 1.4 cap
CASES

# The same lines in English.
f="$work/clay_en"; mkdir -p "$f"
sed -e "${clay/@S@/40.0}" "$base" > "$f/clay_en.kob"
run_kob "$f" clay_en.kob en
check "clay in English: status" 0 "$status"
check "clay in English: resistance stated" "Sliding resistance : undrained, undrained cohesion cu (footing in the water table in a seismic case)
Design resistance : min(A'.cu/1.4 ; 0.4 N)" "$(resistance_line clay_en)"

# --- a clay under water without cu is refused by name ----------------------------------
run_case clay_sans_cu "${clay/@S@/0.0}; s|<ACCELERATIONCALCUL>1.0<|<ACCELERATIONCALCUL>1.0<|; s|</SEISME>|<N_MAX>500.0</N_MAX><ANNEXE_F>true</ANNEXE_F></SEISME>|"
check "clay without cu: status" 1 "$status"
check "clay without cu: error lines" "ERREUR : Glissement non drainé mais Cu non défini
ERREUR : SOLS/CARAFONDATION/COHESION_NON_DRAINEE : 0.00 <= 0.00 : donner une valeur supérieure à 0
ERREUR : fondation sous la nappe en cas sismique : glissement vérifié non drainé" "$(error_lines)"

# --- dry, the drained seismic resistance N tan(phi) / 1.25 (cast in place) -------------
run_case dry 's|<COTEEAU>||; s|</COTEEAU>||; s|<AMONT>0.68</AMONT>||'
check "dry: status" 0 "$status"
check "dry: resistance stated" "Résistance au glissement : drainée" "$(resistance_line dry)"
rows=$(join <(resultants dry Seisme_Asc | sort) <(sliding dry Seisme_Asc | sort))
[ -n "$rows" ] || fail "dry: no rows"
while read -r code h v m calc adm; do
  awk -v v="$v" -v adm="$adm" 'BEGIN { r = -v * sin(33 * atan2(1, 1) / 45) / cos(33 * atan2(1, 1) / 45) / 1.25
    d = adm - r; if (d < 0) d = -d; exit !(d <= 1e-3 * -v) }' || fail "dry $code: admissible $adm against N tan 33 / 1.25"
done <<<"$rows"

finish seismic_sliding
