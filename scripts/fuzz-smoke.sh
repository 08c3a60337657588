#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each: the exchange reader,
# the journal's CSV reader, the backup reader and the reader of tables from elsewhere. First
# every saved regression input of a target is run once, then it is fuzzed from its seeds for
# its share of FUZZ_SECONDS (default 60, so 15 seconds each). Fails on any crash, leak, hang or sanitizer report; the
# failing input is left in build-fuzz/artifacts/<target>/ (copy it to the target's folder of
# regression inputs once it is mended).
#
#   scripts/fuzz-smoke.sh                      the one-minute smoke run of the test command
#   FUZZ_SECONDS=10800 scripts/fuzz-smoke.sh   an hour for each target
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/deps.sh
cumulet_install_missing clang libclang-rt-14-dev

# Absolute paths: the targets work in temporary folders of their own.
build=$root/build-fuzz
seconds=${FUZZ_SECONDS:-60}
targets=(exchange_reader csv_reader backup_reader table_reader)
share=$(((seconds + ${#targets[@]} - 1) / ${#targets[@]}))

echo "== Building the fuzz targets"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug \
    -DCUMULET_FUZZ=ON -DCUMULET_TESTS=OFF -DCUMULET_BENCH=OFF -DCUMULET_SANITIZE=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The folders of seeds and of saved regression inputs of each target.
seeds_of() {
    case $1 in
    exchange_reader) echo "$root/tests/data/exchange $root/tests/data/fuzz-regressions $root/fuzz/seeds" ;;
    csv_reader) echo "$root/fuzz/seeds-csv $root/tests/data/fuzz-regressions-csv" ;;
    backup_reader) echo "$root/fuzz/seeds-backup $root/tests/data/fuzz-regressions-backup" ;;
    table_reader) echo "$root/fuzz/seeds-table $root/tests/data/fuzz-regressions-table" ;;
    esac
}
regressions_of() {
    case $1 in
    exchange_reader) echo "$root/tests/data/fuzz-regressions" ;;
    *) echo "$root/tests/data/fuzz-regressions-${1%_reader}" ;;
    esac
}

for name in "${targets[@]}"; do
    target="$build/bin/fuzz_$name"
    echo "== $name: replaying the saved regression inputs"
    regressions=("$(regressions_of "$name")"/*)
    if [ -e "${regressions[0]}" ]; then
        "$target" -runs=1 "${regressions[@]}"
    fi

    echo "== $name: fuzzing for $share seconds"
    # The working corpus grows between runs.
    corpus="$build/corpus/$name"
    mkdir -p "$corpus" "$build/artifacts/$name"
    seeds=()
    for dir in $(seeds_of "$name"); do
        if [ -d "$dir" ]; then
            seeds+=("$dir")
        fi
    done
    "$target" "$corpus" "${seeds[@]}" \
        -max_total_time="$share" -timeout=20 -rss_limit_mb=2560 -malloc_limit_mb=2560 \
        -max_len=8192 -artifact_prefix="$build/artifacts/$name/" -print_final_stats=1
done
