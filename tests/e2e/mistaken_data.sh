#!/usr/bin/env bash
# Data files with the mistakes users make, each against the exact lines it
# must leave on the console, in the log and in the error file, in French and
# in English: a misspelt section (the run goes on and says what it does
# without it), an element without a value, a required value left out, a word
# outside its list and a decimal comma (the run stops, naming the element by
# its path).
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?examples folder}"

source "$(dirname "$0")/checks.sh"

te="$EXAMPLES/mur_te_eurocodes/mur_te_eurocodes.kob"
sismique="$EXAMPLES/mur_te_sismique/mur_te_sismique.kob"
poids="$EXAMPLES/mur_poids_francais/mur_poids_francais.kob"

# The lines read as one text, blanks squeezed.
joined() { tr '\n' ' ' | tr -s ' ' | sed 's/^ //; s/ $//'; }

# mistaken <label> <data> <sed program> <language> <status> <line>...: runs
# the changed data and compares, in UTF-8, the lines the run printed about
# its data (errors and unknown elements) with LINES, the log with the same
# lines (then, after a failure, the message naming the error file and its
# path), and the error file with the error lines and the closing line. Sets d.
mistaken() {
  local label=$1 data=$2 program=$3 language=$4 expected_status=$5
  shift 5
  d="$work/$label"
  mkdir -p "$d"
  sed -e "$program" "$data" > "$d/m.kob"
  cmp -s "$data" "$d/m.kob" && fail "$label: the sed program changed nothing"
  run_kob "$d" m.kob "$language"
  check "$label: status" "$expected_status" "$status"
  out=$(iconv -f latin1 -t utf-8 <<<"$out")
  local printed
  printed=$(grep -E '^ (ERREUR|ERROR) :|nconnu|nknown' <<<"$out")
  check "$label: console" "$(printf ' %s\n' "$@")" "$printed"
  local log
  log=$(iconv -f latin1 -t utf-8 "$d/m.LOG" | grep -v -e 'page de garde introuvables' -e 'title page not found')
  # The log holds the console's lines, the error lines without their
  # leading blank.
  local as_logged errors
  as_logged=$(printf ' %s\n' "$@" | sed -E 's/^ ((ERREUR|ERROR) :)/\1/')
  errors=$(printf '%s\n' "$@" | grep -E '^(ERREUR|ERROR) :')
  if [ "$expected_status" -eq 0 ]; then
    check "$label: log" "$(printf ' %s\n' "$@")" "$log"
    [ -e "$d/m_NDC_fichiers/m_ERR.txt" ] && fail "$label: error file left after a run without error"
  else
    local message=" Une erreur est survenue ! Consultez le fichier Erreur : xxx_ERR.html" abandon="==> EXECUTION ABANDONNEE"
    if [ "$language" = en ]; then
      message=" An error occurred ! Please visit the error file : xxx_ERR.html" abandon="==> RUN ABORTED"
    fi
    # The message naming the error file comes before the closing line of
    # the unknown elements, when there is one.
    local expected_log="$as_logged"$'\n'"$message"$'\n'" $d/m_NDC_fichiers/m_ERR.html"
    if ! grep -qE '^(ERREUR|ERROR) :' <<<"${*: -1}"; then
      expected_log=$(head -n -1 <<<"$as_logged")$'\n'"$message"$'\n'" $d/m_NDC_fichiers/m_ERR.html"$'\n'" ${*: -1}"
    fi
    check "$label: log" "$expected_log" "$log"
    local file="$d/m_NDC_fichiers/m_ERR.txt"
    if LC_ALL=C awk 'length($0) > 128 { long = 1 } END { exit !long }' <(iconv -f utf-8 -t latin1 <<<"$errors"); then
      # A line wider than the page wraps there: the same words in the same
      # order, no line wider than the page (130, the first line's indent
      # included).
      check "$label: error file" "$(joined <<<"$errors"$'\n'"$abandon")" "$(iconv -f latin1 -t utf-8 "$file" | joined)"
      LC_ALL=C awk 'length($0) > 130 { exit 1 }' "$file" || fail "$label: error file wider than its page"
    else
      check "$label: error file" "$errors"$'\n'"$abandon" "$(iconv -f latin1 -t utf-8 "$file")"
    fi
    local html
    html=$(grep -c '^<p>' "$d/m_NDC_fichiers/m_ERR.html")
    check "$label: HTML error file lines" "$(($(wc -l <<<"$errors") + 1))" "$html"
  fi
}

# A misspelt seismic section: the static case alone is calculated, and the
# run says so where it starts and where it ends.
grep -q '^  <SEISME>$' "$sismique" || fail "the seismic example has no SEISME section to misspell"
for language in fr en; do
  if [ $language = fr ]; then
    lines=("élément inconnu SEISMES dans affaire, ignoré : SEISME voulu ? aucun cas sismique calculé"
           "élément inconnu ignoré : SEISMES dans affaire (SEISME voulu ? aucun cas sismique calculé)")
  else
    lines=("unknown element SEISMES in affaire, ignored : SEISME meant? no seismic case calculated"
           "unknown element ignored : SEISMES in affaire (SEISME meant? no seismic case calculated)")
  fi
  mistaken "seismes-$language" "$sismique" 's|^  <SEISME>$|  <SEISMES>|; s|^  </SEISME>$|  </SEISMES>|' \
    $language 0 "${lines[@]}"
  [ -e "$d/m_NDC_fichiers/m_NDC_Efforts_Seisme_Asc.txt" ] && fail "seismes-$language: a seismic case was calculated"
done

# The misspelt water table: the wall is calculated without water.
mistaken coteau-fr "$te" 's|COTEEAU>|COTEAU>|g' fr 0 \
  "élément inconnu COTEAU dans SOLS, ignoré : COTEEAU voulu ? aucun niveau d'eau, calcul sans eau" \
  "élément inconnu ignoré : COTEAU dans SOLS (COTEEAU voulu ? aucun niveau d'eau, calcul sans eau)"
mistaken coteau-en "$te" 's|COTEEAU>|COTEAU>|g' en 0 \
  "unknown element COTEAU in SOLS, ignored : COTEEAU meant? no water level, calculated without water" \
  "unknown element ignored : COTEAU in SOLS (COTEEAU meant? no water level, calculated without water)"

# An optional element written empty, a misspelt section read before it: the
# run stops on the empty one, named by the only error line, and still repeats
# the unknown one at its end.
mistaken cohesion-fr "$te" 's|<COHESION>0.0</COHESION>|<COHESION/>|' fr 1 \
  "ERREUR : élément vide : SOLS/CARAFONDATION/COHESION"
mistaken gamma-en "$te" 's|<GAMMA>20.0</GAMMA>|<GAMMA></GAMMA>|; s|BECHE>|BECHES>|g' en 1 \
  "unknown element BECHES in KOB, ignored : BECHE meant? wall without shear key" \
  "ERROR : empty element : SOLS/CARAREMBLAIS/GAMMA" \
  "unknown element ignored : BECHES in KOB (BECHE meant? wall without shear key)"

# Required values left out: named as not given, with their element.
mistaken gamma-rd-fr "$te" 's|<GAMMA_RD>1.0</GAMMA_RD>||' fr 1 \
  "ERREUR : Coefficient partiel de modèle non defini : SOLS/CARAFONDATION/GAMMA_RD"
mistaken phi-remblai-en "$te" '/<CARAREMBLAIS>/,/<\/CARAREMBLAIS>/s|<PHI>32.0</PHI>||' en 1 \
  "ERROR : Angle of shearing resistance is not given : SOLS/CARAREMBLAIS/PHI"
mistaken denivele-fr "$poids" 's|<DENIVELEARRIERE>[^<]*</DENIVELEARRIERE>||' fr 1 \
  "ERREUR : Denivele de l'arriere de la semelle non defini : KOB/VOILE/DENIVELEARRIERE"

# Required sections and values left out, one a file: each named by its path
# in the run's language, a missing section by the highest one missing (never
# by the keyword format's block name, nor by a bound failing on a default 0).
# label|data|sed program|French line|English line
missing=(
  "accueil|$te|/<ACCUEIL>/,/<\/ACCUEIL>/d|section manquante : ACCUEIL|section missing : ACCUEIL"
  "typeprogramme|$te|/<TYPEPROGRAMME>/d|Type de mur non défini : ACCUEIL/TYPEPROGRAMME|Wall type is not given : ACCUEIL/TYPEPROGRAMME"
  "kob|$te|/<KOB>/,/<\/KOB>/d|section manquante : KOB|section missing : KOB"
  "voile|$te|/<VOILE>/,/<\/VOILE>/d|section manquante : KOB/VOILE|section missing : KOB/VOILE"
  "epaisseur|$te|/<EPAISSEUR>/,/<\/EPAISSEUR>/d|section manquante : KOB/VOILE/EPAISSEUR|section missing : KOB/VOILE/EPAISSEUR"
  "semelle|$te|/<SEMELLE>/,/<\/SEMELLE>/d|section manquante : KOB/SEMELLE|section missing : KOB/SEMELLE"
  "sols|$te|/<SOLS>/,/<\/SOLS>/d|section manquante : SOLS|section missing : SOLS"
  "coteterre|$te|/<COTETERRE>/,/<\/COTETERRE>/d|section manquante : SOLS/COTETERRE|section missing : SOLS/COTETERRE"
  "coteterre-poids|$poids|/<COTETERRE>/,/<\/COTETERRE>/d|section manquante : SOLS/COTETERRE|section missing : SOLS/COTETERRE"
  "geometrie|$te|/<GEOMETRIEREMBLAIAMONT>/,/<\/GEOMETRIEREMBLAIAMONT>/d|section manquante : SOLS/GEOMETRIEREMBLAIAMONT|section missing : SOLS/GEOMETRIEREMBLAIAMONT"
  "hauteur|$te|/<VOILE>/,/<\/VOILE>/{/<HAUTEUR>/d}|Hauteur du voile non definie : KOB/VOILE/HAUTEUR|Wall height is not given : KOB/VOILE/HAUTEUR"
  "patin|$te|/<PATIN>/d|Longueur du patin non definie : KOB/SEMELLE/LONGUEUR/PATIN|Toe length is not given : KOB/SEMELLE/LONGUEUR/PATIN"
  "talon|$te|/<TALON>/d|Longueur du talon non definie : KOB/SEMELLE/LONGUEUR/TALON|Heel length is not given : KOB/SEMELLE/LONGUEUR/TALON"
  "haut|$te|/<HAUT>/d|Epaisseur en haut du voile non definie : KOB/VOILE/EPAISSEUR/HAUT|Thickness at the top of the wall is not given : KOB/VOILE/EPAISSEUR/HAUT"
  "sousvoile|$te|/<SOUSVOILE>/d|Hauteur de la semelle sous le voile non definie : KOB/SEMELLE/HAUTEUR/SOUSVOILE|Base footing height under the wall is not given : KOB/SEMELLE/HAUTEUR/SOUSVOILE"
  "rupture|$te|/<CONTRAINTERUPTURE>/d|Contrainte de rupture du sol de fondation non definie : SOLS/CARAFONDATION/CONTRAINTERUPTURE|Failure stress of the foundation soil is not given : SOLS/CARAFONDATION/CONTRAINTERUPTURE"
)
for row in "${missing[@]}"; do
  IFS='|' read -r label data program french english <<<"$row"
  mistaken "missing-$label-fr" "$data" "$program" fr 1 "ERREUR : $french"
  mistaken "missing-$label-en" "$data" "$program" en 1 "ERROR : $english"
done

# A word outside its list, in the first of three REGLEMENT elements.
mistaken reglement-fr "$te" '0,/<REGLEMENT>EUROCODES/s|<REGLEMENT>EUROCODES<|<REGLEMENT>FRANCAISE<|' fr 1 \
  "ERREUR : Valeur refusée pour l'élément ACCUEIL/REGLEMENT : \"FRANCAISE\", valeurs admises : EUROCODES, FRANCAIS"
mistaken reglement-en "$te" '0,/<REGLEMENT>EUROCODES/s|<REGLEMENT>EUROCODES<|<REGLEMENT>FRANCAISE<|' en 1 \
  "ERROR : Value refused for the element ACCUEIL/REGLEMENT : \"FRANCAISE\", accepted values : EUROCODES, FRANCAIS"

# A decimal comma in the second of two PHI of SOLS.
mistaken virgule-fr "$te" '/<CARAREMBLAIS>/,/<\/CARAREMBLAIS>/s|<PHI>32.0<|<PHI>33,0<|' fr 1 \
  "ERREUR : Valeur refusée pour l'élément SOLS/CARAREMBLAIS/PHI : « 33,0 » n'est pas un nombre (séparateur décimal : point)"
mistaken virgule-en "$te" '/<CARAREMBLAIS>/,/<\/CARAREMBLAIS>/s|<PHI>32.0<|<PHI>33,0<|' en 1 \
  "ERROR : Value refused for the element SOLS/CARAREMBLAIS/PHI : « 33,0 » is not a number (decimal separator: point)"

# Refusals longer than a line: every figure and the value as typed, whole on
# the console and in the log, wrapped in the text error file. Then refusals
# that name their element, the value read and what is accepted.
# label|data|sed program|French line|English line
personnalise="$EXAMPLES/mur_te_personnalise/mur_te_personnalise.kob"
beche="$EXAMPLES/mur_te_semelle_beche/mur_te_semelle_beche.kob"
named=(
  "strips-apart|$te|s#<ABSCISSEDEBUT>6.0<#<ABSCISSEDEBUT>5.000044<#|Surcharges trop proches : chargement 2, surcharge 1, ABSCISSEDEBUT 5.000044 et chargement 1, surcharge 1, ABSCISSEDEBUT 5 : 4.4e-05 < 0.0001 m|Strips too close together : loading 2, strip 1, ABSCISSEDEBUT 5.000044 and loading 1, strip 1, ABSCISSEDEBUT 5 : 4.4e-05 < 0.0001 m"
  "longest-path|$te|0,/<LONGUEUR>10.0</s#<LONGUEUR>10.0<#<LONGUEUR>12,5<#|Valeur refusée pour l'élément SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[3]/LONGUEUR : « 12,5 » n'est pas un nombre (séparateur décimal : point)|Value refused for the element SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[3]/LONGUEUR : « 12,5 » is not a number (decimal separator: point)"
  "type-missing|$personnalise|/<NUMERO>202</,/<\/COMBINAISON>/{/TYPECOMBINAISON/d}|Type de combinaison ELU non valide : PONDERATION/ELU/COMBINAISON[2]/TYPECOMBINAISON : valeur non définie, valeurs admises : FONDAMENTALE, ACCIDENTELLE|ULS combination type is not valid : PONDERATION/ELU/COMBINAISON[2]/TYPECOMBINAISON : value not given, accepted values : FONDAMENTALE, ACCIDENTELLE"
  "type-other-list|$personnalise|/<NUMERO>101</,/<\/COMBINAISON>/{s#>QUASI-PERMANENT<#>ACCIDENTELLE<#}|Type de combinaison ELS non valide : PONDERATION/ELS/COMBINAISON[1]/TYPECOMBINAISON : \"ACCIDENTELLE\", valeurs admises : CARACTERISTIQUE, FREQUENTE, QUASI-PERMANENT|SLS combination type is not valid : PONDERATION/ELS/COMBINAISON[1]/TYPECOMBINAISON : \"ACCIDENTELLE\", accepted values : CARACTERISTIQUE, FREQUENTE, QUASI-PERMANENT"
  "loading-number|$te|s#^      <NUMERO>2</NUMERO>##|Numero de chargement inferieur a 1 : CHARGEMENTS/REMBLAIAMONT[2]/NUMERO : valeur non définie|Loading number lower than 1 : CHARGEMENTS/REMBLAIAMONT[2]/NUMERO : value not given"
  "strip-number|$te|s#^        <NUMERO>2</NUMERO>#        <NUMERO>0</NUMERO>#|Numero de charge inferieur a 1 : CHARGEMENTS/REMBLAIAMONT[2]/SURCHARGE[2]/NUMERO : 0 < 1|Load number lower than 1 : CHARGEMENTS/REMBLAIAMONT[2]/SURCHARGE[2]/NUMERO : 0 < 1"
  "no-break-space|$te|/<CARAREMBLAIS>/,/<\/CARAREMBLAIS>/s#<PHI>32.0<#<PHI>32.0\xc2\xa0<#|Valeur refusée pour l'élément SOLS/CARAREMBLAIS/PHI : « 32.0\xc2\xa0 » n'est pas un nombre (séparateur décimal : point) : espace insécable (U+00A0) en position 5|Value refused for the element SOLS/CARAREMBLAIS/PHI : « 32.0\xc2\xa0 » is not a number (decimal separator: point) : non-breaking space (U+00A0) at position 5"
  "cullman-points|$te|s#<NOMBREPOINTSCULLMAN>15<#<NOMBREPOINTSCULLMAN>25<#|Nombre de point de calcul pour Cullman trop eleve : PARAMETRESAVANCES/NOMBREPOINTSCULLMAN : 25 > 20|Number of calculation points for Cullman is too high : PARAMETRESAVANCES/NOMBREPOINTSCULLMAN : 25 > 20"
  "water-upstream|$te|/<COTEEAU>/,/<\/COTEEAU>/s#<AMONT>2.5<#<AMONT>5.8<#|Cote de l'eau amont trop elevee : SOLS/COTEEAU/AMONT : 5.80 > SOLS/COTETERRE/AMONT 5.60 m|Upstream water level is too high : SOLS/COTEEAU/AMONT : 5.80 > SOLS/COTETERRE/AMONT 5.60 m"
  "front-batter|$te|s#<FRUITAVANT>2.0<#<FRUITAVANT>150<#|Fruit avant du kob incorrecte (> 100 %) : KOB/VOILE/FRUITAVANT : 150.00 > 100.00 %|Wrong wall front batter (> 100 %) : KOB/VOILE/FRUITAVANT : 150.00 > 100.00 %"
  "cover-low|$te|s#<ENROBAGE>0.05<#<ENROBAGE>0.01<#|Enrobage trop faible : MATERIAUX/ACIERPASSIF/ENROBAGE : 0.01 <= 0.02 m|Cover is too low : MATERIAUX/ACIERPASSIF/ENROBAGE : 0.01 <= 0.02 m"
  "cover-high|$te|s#<ENROBAGE>0.05<#<ENROBAGE>0.21<#|Enrobage trop eleve : MATERIAUX/ACIERPASSIF/ENROBAGE : 0.21 >= 0.10 m|Cover is too high : MATERIAUX/ACIERPASSIF/ENROBAGE : 0.21 >= 0.10 m"
  "water-weight|$te|s#<POIDSVOLUMIQUEEAU>10.0<#<POIDSVOLUMIQUEEAU>25<#|Poids volumique de l'eau trop eleve : PARAMETRESAVANCES/POIDSVOLUMIQUEEAU : 25.00 > 20.00 kN/m³|Water weight density is too high : PARAMETRESAVANCES/POIDSVOLUMIQUEEAU : 25.00 > 20.00 kN/m³"
  "model-factor|$te|s#<GAMMA_RD>1.0<#<GAMMA_RD>2.0<#|Coefficient partiel de modèle trop eleve : SOLS/CARAFONDATION/GAMMA_RD : 2.00 > 1.50|Model partial factor is too high : SOLS/CARAFONDATION/GAMMA_RD : 2.00 > 1.50"
  "rupture-stress|$te|s#<CONTRAINTERUPTURE>600.0<#<CONTRAINTERUPTURE>-1<#|Contrainte de rupture du sol de fondation trop faible : SOLS/CARAFONDATION/CONTRAINTERUPTURE : -1.00 < 0.00 kN/m²|Failure stress of the foundation soil is too low : SOLS/CARAFONDATION/CONTRAINTERUPTURE : -1.00 < 0.00 kN/m²"
  "delta0-phi|$te|s#<DELTA0>21.3<#<DELTA0>35<#|Inclinaison de la poussee DELTA0 superieure a l'angle de frottement interne PHI du remblai : donner DELTA0 <= PHI : SOLS/CARAREMBLAIS/DELTA0 : 35.00 > SOLS/CARAREMBLAIS/PHI 32.00°|Earth pressure inclination DELTA0 greater than the backfill's friction angle PHI: give DELTA0 <= PHI : SOLS/CARAREMBLAIS/DELTA0 : 35.00 > SOLS/CARAREMBLAIS/PHI 32.00°"
  "key-without-height|$beche|/<BECHE>/,/<\/BECHE>/s#<HAUTEUR>0.3<#<HAUTEUR>0<#|Hauteur de la bêche dans le sol de fondation trop faible : KOB/BECHE/HAUTEUR : 0.00 <= 0.00 m (mur sans bêche : retirer KOB/BECHE ou donner 0 à HAUTEUR et à LARGEUR)|Spade height in the foundation soil is too low : KOB/BECHE/HAUTEUR : 0.00 <= 0.00 m (wall without shear key : remove KOB/BECHE or give both HAUTEUR and LARGEUR 0)"
  "integer-no-break-space|$te|s#<NOMBREPOINTSCULLMAN>15<#<NOMBREPOINTSCULLMAN>15\xc2\xa0<#|Valeur refusée pour l'élément PARAMETRESAVANCES/NOMBREPOINTSCULLMAN : « 15\xc2\xa0 » : nombre entier attendu : espace insécable (U+00A0) en position 3|Value refused for the element PARAMETRESAVANCES/NOMBREPOINTSCULLMAN : « 15\xc2\xa0 » : whole number expected : non-breaking space (U+00A0) at position 3"
  "longest-segment|$te|0,/<LONGUEUR>10.0</s#<LONGUEUR>10.0<#<LONGUEUR>3e11<#|Projection horizontale du remblai trop elevee : SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[3]/LONGUEUR : 300000000000.00 > 99995.00 m (longueur du remblai au plus 100000.00 m)|Horizontal projection of the backfill is too high : SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[3]/LONGUEUR : 300000000000.00 > 99995.00 m (backfill length at most 100000.00 m)"
  "rear-rising|$poids|s#<DENIVELEARRIERE>-0.05<#<DENIVELEARRIERE>0.1<#|Denivele de l'arriere de la semelle positif : le dessous de la semelle ne peut pas remonter vers l'arriere : KOB/VOILE/DENIVELEARRIERE : 0.10 > 0.00 m|Positive level difference at the back of the footing: the underside cannot rise towards the back : KOB/VOILE/DENIVELEARRIERE : 0.10 > 0.00 m"
  "section-below-head|$te|s#<ORDONNEE>4.0<#<ORDONNEE>5.599999999<#|Ordonnee de section du voile trop elevee : KOB/SECTIONSCALCUL/ORDONNEE[2] : 5.599999999 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.60 + KOB/VOILE/HAUTEUR 5.00 - 0.0001 = 5.5999 m|Ordinate of a wall section is too high : KOB/SECTIONSCALCUL/ORDONNEE[2] : 5.599999999 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.60 + KOB/VOILE/HAUTEUR 5.00 - 0.0001 = 5.5999 m"
  "section-at-head|$te|s#<ORDONNEE>4.0<#<ORDONNEE>5.6<#|Ordonnee de section du voile trop elevee : KOB/SECTIONSCALCUL/ORDONNEE[2] : 5.6000 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.60 + KOB/VOILE/HAUTEUR 5.00 - 0.0001 = 5.5999 m|Ordinate of a wall section is too high : KOB/SECTIONSCALCUL/ORDONNEE[2] : 5.6000 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.60 + KOB/VOILE/HAUTEUR 5.00 - 0.0001 = 5.5999 m"
  "integer-comma|$te|0,/<NUMERO>1</s#<NUMERO>1<#<NUMERO>1,001<#|Valeur refusée pour l'élément CHARGEMENTS/REMBLAIAMONT[1]/NUMERO : « 1,001 » : nombre entier attendu|Value refused for the element CHARGEMENTS/REMBLAIAMONT[1]/NUMERO : « 1,001 » : whole number expected"
  "base-slope|$poids|s#<DENIVELEARRIERE>-0.05<#<DENIVELEARRIERE>-0.3<#|Semelle plus inclinee apres le point intermediaire qu'avant : pente arriere trop forte : KOB/VOILE/DENIVELEARRIERE : -0.30 < -0.20 m (pente après KOB/POINTINTERMEDIAIRE 30.00 % > pente avant 20.00 %)|Footing steeper after the intermediate point than before it: rear slope too steep : KOB/VOILE/DENIVELEARRIERE : -0.30 < -0.20 m (slope after KOB/POINTINTERMEDIAIRE 30.00 % > slope before 20.00 %)"
)
for row in "${named[@]}"; do
  IFS='|' read -r label data program french english <<<"$row"
  program=$(printf '%b' "$program")
  french=$(printf '%b' "$french")
  english=$(printf '%b' "$english")
  mistaken "$label-fr" "$data" "$program" fr 1 "ERREUR : $french"
  mistaken "$label-en" "$data" "$program" en 1 "ERROR : $english"
done

# A misspelt shear-key height: said missing, by its path; the static slope
# refusal accented as the seismic ones.
mistaken beche-hauteur-fr "$beche" '/<BECHE>/,/<\/BECHE>/s|HAUTEUR>|HAUTEUUR>|g' fr 1 \
  "élément inconnu HAUTEUUR dans BECHE, ignoré : HAUTEUR voulu ? 0 m" \
  "ERREUR : Hauteur de la bêche dans le sol de fondation trop faible : KOB/BECHE/HAUTEUR : valeur non définie" \
  "élément inconnu ignoré : HAUTEUUR dans BECHE (HAUTEUR voulu ? 0 m)"
mistaken beche-hauteur-en "$beche" '/<BECHE>/,/<\/BECHE>/s|HAUTEUR>|HAUTEUUR>|g' en 1 \
  "unknown element HAUTEUUR in BECHE, ignored : HAUTEUR meant? 0 m" \
  "ERROR : Spade height in the foundation soil is too low : KOB/BECHE/HAUTEUR : value not given" \
  "unknown element ignored : HAUTEUUR in BECHE (HAUTEUR meant? 0 m)"
mistaken static-slope-fr "$te" '0,/<HAUTEUR>1.5</s|<HAUTEUR>1.5<|<HAUTEUR>2.5<|' fr 1 \
  "ERREUR : Pente d'un segment de remblai supérieure à Phi : la réduire au plus à l'angle de frottement interne du remblai" \
  "ERREUR : segment de remblai 1 : beta = 39.81° > phi = 32.00°" \
  "ERREUR : SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[1]/HAUTEUR 2.50 m : le remblai tient avec 1.87 m"
mistaken static-slope-en "$te" '0,/<HAUTEUR>1.5</s|<HAUTEUR>1.5<|<HAUTEUR>2.5<|' en 1 \
  "ERROR : Slope of a backfill segment above Phi : reduce it at most to the backfill's internal friction angle" \
  "ERROR : backfill segment 1 : beta = 39.81° > phi = 32.00°" \
  "ERROR : SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[1]/HAUTEUR 2.50 m : the backfill holds with 1.87 m"

finish "mistaken data"
