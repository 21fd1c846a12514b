#!/usr/bin/env bash
# A full run in each way a user starts the program: beside ../exe as
# scripts/run_example.sh lays it out, and installed, with and without the
# installation folder. The general note, every note it links and every file
# their links name are there, the wall pictures included. Without the
# shipped files a run says where it looked for them.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?examples folder}" "${EXE:?shipped exe folder}" \
  "${BUILD:?build folder}"

source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/links.sh"

not_found='Feuilles de style et page de garde introuvables dans'

# example <name> <folder>: a copy of the example in FOLDER.
example() { mkdir -p "$2"; cp "$EXAMPLES/$1/$1.kob" "$2/"; }

# pictures <label> <notes folder> <names...>: each picture a note embeds is
# beside it, as shipped.
pictures() {
  local label=$1 notes=$2; shift 2
  local p
  for p in "$@"; do
    cmp -s "$EXE/Images/$p" "$notes/svg/$p" || fail "$label: picture $p"
  done
}

# --- the shipped pictures are well-formed SVG -----------------------------------
for p in "$EXE"/Images/*.svg; do
  xmllint --noout "$p" 2>/dev/null || fail "$(basename "$p") is not well-formed"
done
check "three pictures shipped" 3 "$(ls "$EXE"/Images/*.svg | wc -l)"

# --- beside ../exe, as scripts/run_example.sh runs it -------------------------
cp -r "$EXE" "$work/run_exe"
mkdir -p "$work/run" && mv "$work/run_exe" "$work/run/exe"
example mur_te "$work/run/mur_te"
run_kob "$work/run/mur_te" mur_te.kob fr
check "beside exe: status" 0 "$status"
lacks "beside exe: shipped files found" "$not_found" "$out"
check_full_run "beside exe" "$work/run/mur_te" mur_te
pictures "beside exe" "$work/run/mur_te/mur_te_NDC_fichiers" Kob_Te.svg

# --- installed, with and without the installation folder ----------------------
prefix="$work/prefix"
if cmake --install "$BUILD" --prefix "$prefix" >/dev/null 2>&1; then
  for p in Kob_Te.svg Kob_Poids.svg Formule_Annexe_F_EN_1998_5.svg; do
    cmp -s "$EXE/Images/$p" "$prefix/exe/Images/$p" || fail "install: picture $p"
  done
  # The installation folder as fourth argument, run from elsewhere.
  d="$work/own/seisme"
  example mur_te_sismique "$d"
  out=$(cd / && env -u LANG OS=LINUX "$prefix/exe/kob" "$d/mur_te_sismique.kob" fr CALCUL "$prefix/exe" </dev/null 2>&1)
  check "installed with its folder: status" 0 "$?"
  lacks "installed with its folder: shipped files found" "$not_found" "$out"
  check_full_run "installed with its folder" "$d" mur_te_sismique
  pictures "installed with its folder" "$d/mur_te_sismique_NDC_fichiers" Kob_Te.svg Formule_Annexe_F_EN_1998_5.svg
  # Without it, from the data folder: the files beside the program.
  d="$work/own/poids"
  example mur_poids_francais "$d"
  KOB="$prefix/exe/kob" run_kob "$d" mur_poids_francais.kob fr
  check "installed without its folder: status" 0 "$status"
  lacks "installed without its folder: shipped files found" "$not_found" "$out"
  check_full_run "installed without its folder" "$d" mur_poids_francais
  pictures "installed without its folder" "$d/mur_poids_francais_NDC_fichiers" Kob_Poids.svg
else
  fail "cmake --install"
fi

# --- no shipped files: one line naming the folder looked in --------------------
d="$work/bare/mur_te"
example mur_te "$d"
run_kob "$d" mur_te.kob fr RAPPEL
check "no shipped files: status" 0 "$status"
expected=" $not_found : $(cd "$BUILD" && pwd -P)"
check "no shipped files: one console line" "$expected" "$(grep -F "$not_found" <<<"$out")"
check "no shipped files: the same line in the log" "$expected" "$(cat "$d/mur_te.LOG")"

finish "ways of running"
