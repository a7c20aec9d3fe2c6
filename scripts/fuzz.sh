#!/usr/bin/env bash
# Builds the libFuzzer targets (in the test build, so objects the tests built are reused) and runs each
# for the given seconds (0 skips fuzzing); any finding fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
seconds="${1:-25}"

if ! ls "$root"/fuzz/*.cpp > /dev/null 2>&1; then
    echo "no fuzz targets"
    exit 0
fi
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
    echo "fuzzing seconds must be a whole number, not '$seconds'"
    exit 2
fi
if [ "$seconds" -eq 0 ]; then
    echo "fuzzing skipped"
    exit 0
fi

targets=()
for source in "$root"/fuzz/*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
configure_test_build
cmake --build "$test_build" --parallel "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for name in "${targets[@]}"; do
    work="$test_build/corpus/$name"
    mkdir -p "$work"
    seeds=()
    [ -d "$root/fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
    echo "fuzzing $name for ${seconds}s"
    log="$test_build/$name.log"
    if ! "$test_build/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 \
        "$work" "${seeds[@]}" > "$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz target $name failed"
        exit 1
    fi
    tail -n 2 "$log"
done
