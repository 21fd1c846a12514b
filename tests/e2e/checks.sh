# Shared by the end-to-end scripts: a temporary work folder and the checks,
# which count failures instead of stopping at the first one.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# check <description> <expected> <actual>
check() { [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"; }
contains() { grep -qF -- "$2" <<<"$3" || fail "$1: [$2] not in [$3]"; }
lacks() { ! grep -qF -- "$2" <<<"$3" || fail "$1: [$2] found in [$3]"; }
# The script's exit status: 1 when any check failed.
finish() {
  [ "$failures" -eq 0 ] && echo "all $1 checks passed"
  exit $((failures > 0))
}
