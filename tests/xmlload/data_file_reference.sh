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

# Every element the loader reads, as "path|kind", from its tables: one file
# m_<record>.cpp per record, its children in a table of ENFANT entries (a
# record child names the loader of its own record), and an enumeration
# record's words in its table mots[].
loaded() {
  grep -HE '^\s+(reel|entier|logique|texte|reels|record|records)\("|mots\[\] = ' "$src"/m_*.cpp | awk '
    {
      file = $0; sub(/:.*/, "", file); sub(/.*\/m_/, "", file); sub(/\.cpp$/, "", file)
      line = substr($0, index($0, ":") + 1)
      if (line ~ /mots\[\] = /) {
        sub(/.*\{/, "", line); sub(/\}.*/, "", line)
        gsub(/"/, "`", line)
        words[file] = "word: " line
        next
      }
      match(line, /[a-z]+\("/); kind = substr(line, RSTART, RLENGTH - 2)
      match(line, /"[A-Z_0-9]+"/); tag = substr(line, RSTART + 1, RLENGTH - 2)
      child = ""
      if (match(line, /CHARGER_(VECT_)?[A-Z_0-9]+/)) {
        child = substr(line, RSTART, RLENGTH); sub(/CHARGER_(VECT_)?/, "", child); child = tolower(child)
      }
      n = ++count[file]
      kinds[file, n] = kind; tags[file, n] = tag; children[file, n] = child
    }
    function walk(module, prefix,    i, path, kind, repeated, child) {
      for (i = 1; i <= count[module]; i++) {
        path = prefix tags[module, i]; kind = kinds[module, i]; child = children[module, i]
        if (kind == "record" || kind == "records") {
          repeated = kind == "records" ? " repeated" : ""
          if (count[child] > 0) {
            print path "|element" repeated
            walk(child, path "/")
          } else {
            print path "|" words[child] repeated
          }
        } else if (kind == "reel") print path "|number"
        else if (kind == "reels") print path "|number repeated"
        else if (kind == "entier") print path "|integer"
        else if (kind == "logique") print path "|true/false"
        else if (kind == "texte") print path "|text"
        else print path "|unknown kind " kind
      }
    }
    END { walk("affaire", "") }'
}

# The reference's rows: first cell a path in backticks (alternatives of a
# segment written a\|b), second cell the kind; one "path|kind" per
# alternative.
documented() {
  awk '
    /^\| `[A-Z]/ {
      row = $0
      gsub(/\\\|/, "@", row)
      n = split(row, cell, "|")
      path = cell[2]; kind = cell[3]
      gsub(/^ *`|` *$/, "", path)
      gsub(/^ +| +$/, "", kind)
      count = 1; expanded[1] = ""
      segments = split(path, segment, "/")
      for (s = 1; s <= segments; s++) {
        alternatives = split(segment[s], alternative, "@")
        m = 0
        for (a = 1; a <= alternatives; a++)
          for (e = 1; e <= count; e++)
            next_paths[++m] = (expanded[e] == "" ? "" : expanded[e] "/") alternative[a]
        count = m
        for (e = 1; e <= count; e++) expanded[e] = next_paths[e]
      }
      for (e = 1; e <= count; e++) print expanded[e] "|" kind
    }' "$doc"
}

loader=$(loaded)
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
