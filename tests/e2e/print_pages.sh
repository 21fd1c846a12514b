#!/usr/bin/env bash
# Printed recall: every heading that introduces a drawing prints on the
# drawing's page. The recalls of a T-wall and of a gravity wall are printed to
# PDF by a real browser (headless chromium, the print style sheet of exe/);
# the text of each page (pdftotext) must show the headings right before each
# drawing, then the bottom text of that drawing (read from its SVG file), on
# the same page. Without chromium or pdftotext the check is skipped, saying so.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?examples folder}" "${EXE:?exe folder}"

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ] || ! command -v pdftotext >/dev/null; then
  echo "SKIPPED: printing needs chromium and pdftotext (Debian packages chromium, poppler-utils)"
  exit 77
fi

source "$(dirname "$0")/checks.sh"

cp -r "$EXE" "$work/exe"

# to_pdf <html> <pdf>: the document printed as a reader's browser prints it.
to_pdf() {
  local profile; profile=$(mktemp -d "$work/profile.XXXX")
  timeout 120 "$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" --print-to-pdf="$2" "file://$1" >/dev/null 2>&1
  rm -rf "$profile"
}

# pages_text <pdf>: one line per page, its text with blanks squeezed.
pages_text() {
  local n p
  n=$(pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }')
  for ((p = 1; p <= ${n:-0}; p++)); do
    pdftotext -q -layout -f "$p" -l "$p" "$1" - | tr -s '[:space:]' ' '
    echo
  done
}

# check_document <label> <html>: prints <html> and checks each drawing's page.
check_document() {
  local label=$1 html=$2 pdf=${2%.html}.pdf
  to_pdf "$html" "$pdf"
  [ -s "$pdf" ] || { fail "$label: $(basename "$html") not printed"; return; }
  local report
  report=$(pages_text "$pdf" | python3 "$(dirname "$0")/print_pages.py" "$html") ||
    fail "$label: $(basename "$html"): $report"
  echo "$label: $(basename "$html"): $report"
}

for name in mur_te_eurocodes mur_poids_francais; do
  mkdir -p "$work/$name"
  cp -r "$EXAMPLES/$name/." "$work/$name/"
  run_kob "$work/$name" "$name.kob" fr RAPPEL
  check "$name: status" 0 "$status"
  check_document "$name" "$work/$name/${name}_NDC_fichiers/${name}_RAP.html"
done

finish print_pages
