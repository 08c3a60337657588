#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer and UndefinedBehaviorSanitizer
# on, warnings as errors) and runs every test through CTest on the offscreen
# platform. Fails on any failing test, unformatted file or warning.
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

echo "== Fuzzing the exchange reader (smoke run)"
scripts/fuzz-smoke.sh
