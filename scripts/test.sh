#!/usr/bin/env bash
# Builds the kernel and runs every test and the README's first command; builds
# the program and one test program with clang, the second compiler, and runs
# that test program; runs the tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer; then
# builds the program that reads keyword data files (no tests) and checks it end
# to end against the default program, and the error lines of bad keyword files.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# The tests read the console in the documents' single bytes; a UTF-8 locale
# would turn it to UTF-8 (each test sets or clears LANG itself).
unset LC_ALL LC_CTYPE
bash "$here/scripts/install_deps.sh" --tests

bash "$here/scripts/build.sh" build -DKOB_TESTS=ON
ctest --test-dir "$here/build" --output-on-failure -j "$(nproc)"

# The README's first command as written: the full run of mur_te, which ends
# by naming its general note.
example_out=$(bash "$here/scripts/run_example.sh")
echo "$example_out" | tail -n 3
grep -qxF "General note: $here/build/run/mur_te/mur_te_NDC.html" <<<"$example_out"

# Unoptimised: the point is that clang takes every source file of the program.
cmake -S "$here" -B "$here/build-clang" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DKOB_TESTS=ON
cmake --build "$here/build-clang" --target kob test_i18n -j "$(nproc)"
"$here/build-clang/tests/i18n/test_i18n" --gtest_brief=1

bash "$here/scripts/build.sh" build-asan -DKOB_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build-asan" --output-on-failure -j "$(nproc)"

bash "$here/scripts/build.sh" build-keyword -DKOB_KEYWORD_DATA=ON -DKOB_TESTS=OFF
KOB="$here/build/kob" KOB_MOTS_CLES="$here/build-keyword/kob" EXAMPLES="$here/examples" \
  TWINS="$here/tests/e2e/keyword" EXE="$here/exe" bash "$here/tests/e2e/keyword_twin.sh"
KOB="$here/build/kob" KOB_MOTS_CLES="$here/build-keyword/kob" EXAMPLES="$here/examples" \
  TWINS="$here/tests/e2e/keyword" bash "$here/tests/e2e/bad_inputs.sh"
KOB="$here/build/kob" KOB_MOTS_CLES="$here/build-keyword/kob" EXAMPLES="$here/examples" EXE="$here/exe" \
  TWINS="$here/tests/e2e/keyword" bash "$here/tests/e2e/english_run.sh"
