#!/usr/bin/env bash
# Builds the kernel as the README's first command does (optimised, any warning
# an error) with every test, among them the program that reads keyword data
# files checked end to end against the default one, and runs them and the
# README's first command; builds the program and one test program with clang,
# the second compiler, and runs that test program; runs the tests again with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# The tests read the console in the documents' single bytes; a UTF-8 locale
# would turn it to UTF-8 (each test sets or clears LANG itself).
unset LC_ALL LC_CTYPE
bash "$here/scripts/install_deps.sh" --tests

# The test sources of each test program are built joined in batches (the
# program's own sources one by one, as the first command builds them): far
# quicker on a small machine.
bash "$here/scripts/build.sh" build -DCMAKE_BUILD_TYPE=Release -DKOB_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_UNITY_BUILD=ON
ctest --test-dir "$here/build" --output-on-failure -j "$(nproc)"

# The README's first command as written: the full run of mur_te, which ends
# by naming its general note.
example_out=$(bash "$here/scripts/run_example.sh")
echo "$example_out" | tail -n 3
grep -qxF "General note: $here/build/run/mur_te/mur_te_NDC.html" <<<"$example_out"

# Unoptimised and without debugging information: the point is that clang takes
# every source file of the program, without a warning.
cmake -S "$here" -B "$here/build-clang" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DKOB_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$here/build-clang" --target kob test_i18n -j "$(nproc)"
"$here/build-clang/tests/i18n/test_i18n" --gtest_brief=1

# Line tables only: a sanitizer's report still names file and line. The
# program's sources are built at -O1 there (see CMakeLists.txt).
bash "$here/scripts/build.sh" build-asan -DKOB_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DCMAKE_UNITY_BUILD=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build-asan" --output-on-failure -j "$(nproc)"

