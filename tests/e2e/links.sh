# Shared by the end-to-end scripts (after checks.sh): the documents of a full
# run as a reader opens them.

# links_of <html>: every src, href and data value of the document, one a line
# (scripts are not parsed, so the menu's code adds none).
links_of() {
  xmllint --html --xpath '//@src | //@href | //@data' "$1" 2>/dev/null |
    sed -n 's/^ *\(src\|href\|data\)="\(.*\)"$/\2/; T; s/&amp;/\&/g; s/&quot;/"/g; s/&apos;/'"'"'/g; p'
}

# url_decoded <text>: %XX sequences turned into their bytes.
url_decoded() { printf '%b' "${1//%/\\x}"; }

# A document as the reader gets it: present, not empty, with its style sheets
# inlined (a line of each shipped sheet is in its head).
check_styled() {
  local label=$1 html=$2
  [ -s "$html" ] || { fail "$label: $(basename "$html") missing or empty"; return; }
  local sheet first
  for sheet in default.css print.css; do
    first=$(grep -m1 -v '^[[:space:]]*$' "$EXE/$sheet")
    grep -qF -- "$first" "$html" || fail "$label: $(basename "$html") lacks $sheet"
  done
}

# check_links <label> <html>: every link of the document that names a file
# opens an existing, non-empty file; anchors, scripts and web addresses are
# not files.
check_links() {
  local label=$1 html=$2 folder link target
  folder=$(dirname "$html")
  while IFS= read -r link; do
    case $link in '' | '#'* | javascript:* | http:* | https:* | mailto:*) continue ;; esac
    target=${link%%#*}
    [[ $target == *%* ]] && target=$(url_decoded "$target")
    [ -s "$folder/$target" ] || fail "$label: $(basename "$html") links [$link], no such file"
  done < <(links_of "$html")
}

# check_full_run <label> <data folder> <base>: the general note and every
# note it links are styled, and every link of every HTML document written
# opens a file.
check_full_run() {
  local label=$1 d=$2 base=$3 general link count=0 html
  general="$d/${base}_NDC.html"
  check_styled "$label" "$general"
  while IFS= read -r link; do
    case $link in *_NDC_fichiers/*.html) ;; *) continue ;; esac
    check_styled "$label" "$d/$(url_decoded "$link")"
    count=$((count + 1))
  done < <(links_of "$general")
  [ "$count" -ge 4 ] || fail "$label: the general note links $count notes"
  for html in "$general" "$d/${base}_NDC_fichiers"/*.html; do
    [ -s "$html" ] && check_links "$label" "$html"
  done
}
