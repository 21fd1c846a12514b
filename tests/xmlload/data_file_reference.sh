#!/usr/bin/env bash
# docs/data-file.md against the loader's own tables: every element the loader
# reads is documented once, with the kind of value it takes (and for a word
# the words it accepts, in their order), and the reference names no element
# that the loader does not read.
#   data_file_reference.sh <loader sources folder> <reference file>
set -u
src=$1
doc=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

children_pattern='^\s+(reel|entier|logique|texte|reels|record|records)\("'
module_file() { echo "$src/m_$(tr 'A-Z' 'a-z' <<<"$1").cpp"; }

# The words of an enumeration module, as "word: `A`, `B`".
words_of() {
  local list
  list=$(sed -n 's/.*mots\[\] = {\(.*\)};.*/\1/p' "$(module_file "$1")" | sed 's/"\([^"]*\)"/`\1`/g')
  echo "word: $list"
}

# walk <module> <prefix>: "path|kind" of every element the module loads.
walk() {
  local module=$1 prefix=$2 kind tag child
  grep -E "$children_pattern" "$(module_file "$module")" |
    sed -E 's/^\s+([a-z]+)\("([A-Z_0-9]+)".*CHARGER_(VECT_)?([A-Z_0-9]+)\),?$/\1 \2 \4/; s/^\s+([a-z]+)\("([A-Z_0-9]+)".*$/\1 \2/' |
    while read -r kind tag child; do
      local path=$prefix$tag
      case $kind in
        record | records)
          local repeated=""
          [ "$kind" = records ] && repeated=" repeated"
          if grep -qE "$children_pattern" "$(module_file "$child")"; then
            echo "$path|element$repeated"
            walk "$child" "$path/"
          else
            echo "$path|$(words_of "$child")$repeated"
          fi ;;
        reel) echo "$path|number" ;;
        reels) echo "$path|number repeated" ;;
        entier) echo "$path|integer" ;;
        logique) echo "$path|true/false" ;;
        texte) echo "$path|text" ;;
        *) echo "unknown kind $kind of $path" >&2 ;;
      esac
    done
}

# The reference's rows: first cell a path in backticks (alternatives of a
# segment written a\|b), second cell the kind; one "path|kind" per
# alternative.
documented() {
  grep -E '^\| `[A-Z]' "$doc" | while IFS= read -r row; do
    local cells path kind
    cells=${row//\\|/@}
    path=$(cut -d'|' -f2 <<<"$cells" | sed 's/^ *`//; s/` *$//')
    kind=$(cut -d'|' -f3 <<<"$cells" | sed 's/^ *//; s/ *$//')
    local expanded=("")
    local segment alternative next
    IFS=/ read -ra segments <<<"$path"
    for segment in "${segments[@]}"; do
      next=()
      for alternative in ${segment//@/ }; do
        for p in "${expanded[@]}"; do next+=("${p:+$p/}$alternative"); done
      done
      expanded=("${next[@]}")
    done
    for p in "${expanded[@]}"; do echo "$p|$kind"; done
  done
}

loader=$(walk AFFAIRE "")
reference=$(documented)
[ "$(wc -l <<<"$loader")" -gt 150 ] || fail "the loader's tables were not read: $(wc -l <<<"$loader") elements"

missing=$(comm -23 <(sort <<<"$loader") <(sort <<<"$reference"))
extra=$(comm -13 <(sort <<<"$loader") <(sort <<<"$reference"))
[ -z "$missing" ] || fail "read by the loader, not documented as such:"$'\n'"$missing"
[ -z "$extra" ] || fail "documented, not read by the loader as such:"$'\n'"$extra"
twice=$(cut -d'|' -f1 <<<"$reference" | sort | uniq -d)
[ -z "$twice" ] || fail "documented twice: $twice"

[ "$failures" -eq 0 ] && echo "the data file reference documents the $(wc -l <<<"$loader") elements the loader reads"
exit $((failures > 0))
