#!/usr/bin/env bash
# Builds a release and runs the benchmarks (arguments go to Google Benchmark,
# e.g. --benchmark_filter=CliReceive), then measures the program's start-up:
# the time from start to a shown main window, and its resident memory then.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$root/scripts/install-deps.sh"
if ! command -v xdotool > /dev/null; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends xdotool
fi

build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --parallel "$jobs" --target selvarine_bench selvarine-librarian selvarine-cli

"$build/selvarine_bench" "$@"

xvfb-run -a -s "-screen 0 1280x1024x24" "$root/scripts/measure-startup.sh" "$build/selvarine-librarian"
