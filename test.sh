#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer and UndefinedBehaviorSanitizer
# on, warnings as errors) and runs every test through CTest on the offscreen
# platform, then fuzzes the exchange, CSV, backup and table readers for a minute in all. Fails on
# any failing test, unformatted file, warning or fuzz finding. Arguments go to ctest:
#   ./test.sh -R test_store                     one test (and the fuzz run)
#   CUMULET_SKIP_FUZZ=1 ./test.sh -R test_store  one test, no fuzz run (local runs only;
#                                                CI always fuzzes)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
cumulet_install_missing

echo "== Checking the formatting"
mapfile -t sources < <(git ls-files -co --exclude-standard '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h')
if [ ${#sources[@]} -gt 0 ]; then
    clang-format --dry-run --Werror "${sources[@]}"
fi

echo "== Building the test configuration"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCUMULET_SANITIZE=ON -DCUMULET_BENCH=OFF >/dev/null
cmake --build build-test --parallel "$(nproc)"

echo "== Running the tests"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
ctest --test-dir build-test --output-on-failure --timeout 600 "$@"

if [ "${CUMULET_SKIP_FUZZ:-0}" = 1 ]; then
    echo "== Skipping the fuzz smoke run (CUMULET_SKIP_FUZZ=1)"
else
    echo "== Fuzzing the readers (smoke run)"
    scripts/fuzz-smoke.sh
fi
