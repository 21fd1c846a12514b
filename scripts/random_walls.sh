#!/usr/bin/env bash
# Random valid walls through the program built in build/: N walls from SEED
# (default 1000 from 1), three at a time. Pass other options after them, for
# instance --check exit,finite,fields,empty,tonnes,footing or --keep <folder>.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
count=${1:-1000}
seed=${2:-1}
shift $(($# < 2 ? $# : 2))
exec python3 "$here/tests/random_walls/random_walls.py" --kob "${KOB:-$here/build/kob}" \
  --records "${KOB_RECORDS:-$here/build/tests/random_walls/kob_footing_records}" --count "$count" --seed "$seed" --jobs 3 --with-steel "$@"
