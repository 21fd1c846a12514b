#!/usr/bin/env bash
# The backfill's verdict on a gravity wall whose back leans under it: with
# a rough back the lines from the lower part of the back fail, below a top
# point that holds, and the run stops; a little smoother, the same wall
# computes. The tonne twin ends the same way.
set -u
: "${KOB:?path of the kob program}" "${DATA:?folder of the test data}"

source "$(dirname "$0")/checks.sh"

name=mur_poids_dos_rugueux
stop="Ligne de glissement parement-remblai instable"
# case <label> <expected status> <sed program>
case_of() {
  mkdir -p "$work/$1"
  sed "$3" "$DATA/$name.kob" > "$work/$1/$name.kob"
  run_kob "$work/$1" "$name.kob" fr
  check "$1: status" "$2" "$status"
  if [ "$2" = 1 ]; then
    contains "$1: stop" "$stop" "$(iconv -f latin1 -t utf-8 <<<"$out")"
  else
    lacks "$1: no stop" "$stop" "$(iconv -f latin1 -t utf-8 <<<"$out")"
  fi
}
tonnes='s|METRE_KILONEWTON|METRE_TONNE|;s|<GAMMA>19.0<|<GAMMA>1.9<|;s|<GAMMAP>9.0<|<GAMMAP>0.9<|;s|<GAMMAD>17.0<|<GAMMAD>1.7<|;s|<CONTRAINTERUPTURE>600.0<|<CONTRAINTERUPTURE>60.0<|;s|<GAMMA_FONDATION>19.0<|<GAMMA_FONDATION>1.9<|'
for unit in kN t; do
  base='s|^||'
  [ "$unit" = t ] && base=$tonnes
  case_of "delta29_$unit" 1 "$base"
  case_of "delta27_$unit" 0 "$base;s|<DELTA0>29.0<|<DELTA0>27.0<|"
  case_of "delta32_$unit" 1 "$base;s|<DELTA0>29.0<|<DELTA0>32.0<|"
done

finish "backfill verdicts"
