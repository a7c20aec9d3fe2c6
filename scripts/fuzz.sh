#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds;
# any finding fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
seconds="${1:-60}"

if ! ls "$root"/fuzz/*.cpp > /dev/null 2>&1; then
    echo "no fuzz targets"
    exit 0
fi

build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1" \
    -DSELVARINE_TESTS=OFF -DSELVARINE_FUZZ=ON
cmake --build "$build" --parallel "$jobs"

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for source in "$root"/fuzz/*.cpp; do
    name="$(basename "$source" .cpp)"
    work="$build/corpus/$name"
    mkdir -p "$work"
    seeds=()
    [ -d "$root/fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
    echo "fuzzing $name for ${seconds}s"
    log="$build/$name.log"
    if ! "$build/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 \
        "$work" "${seeds[@]}" > "$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz target $name failed"
        exit 1
    fi
    tail -n 2 "$log"
done
