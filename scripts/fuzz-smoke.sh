#!/usr/bin/env bash
# Builds the exchange reader's libFuzzer target with clang in build-fuzz and runs it:
# first every saved regression input once, then FUZZ_SECONDS (default 60) of fuzzing from
# the seeds. Fails on any crash, leak, hang or sanitizer report; the failing input is left
# in build-fuzz/artifacts/ (copy it to tests/data/fuzz-regressions/ once it is mended).
#
#   scripts/fuzz-smoke.sh                      the 60-second smoke run of the test command
#   FUZZ_SECONDS=3600 scripts/fuzz-smoke.sh    the one-hour run
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/deps.sh
cumulet_install_missing clang libclang-rt-14-dev

# Absolute paths: the target works in a temporary folder of its own.
build=$root/build-fuzz
seconds=${FUZZ_SECONDS:-60}

echo "== Building the fuzz target"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug \
    -DCUMULET_FUZZ=ON -DCUMULET_TESTS=OFF -DCUMULET_BENCH=OFF -DCUMULET_SANITIZE=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target fuzz_exchange_reader
target="$build/bin/fuzz_exchange_reader"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== Replaying the saved regression inputs"
regressions=("$root"/tests/data/fuzz-regressions/*)
if [ -e "${regressions[0]}" ]; then
    "$target" -runs=1 "${regressions[@]}"
fi

echo "== Fuzzing for $seconds seconds"
corpus="$build/corpus"
mkdir -p "$corpus" "$build/artifacts"
# The working corpus grows between runs; the seeds are the golden exchange files and
# the inputs that once failed.
seeds=()
for dir in "$root/tests/data/exchange" "$root/tests/data/fuzz-regressions" "$root/fuzz/seeds"; do
    if [ -d "$dir" ]; then
        seeds+=("$dir")
    fi
done
"$target" "$corpus" "${seeds[@]}" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len=8192 \
    -artifact_prefix="$build/artifacts/" -print_final_stats=1
