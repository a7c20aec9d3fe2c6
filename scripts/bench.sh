#!/usr/bin/env bash
# Builds a release and runs the benchmarks (arguments go to Google Benchmark,
# e.g. --benchmark_filter=CliReceive), then the command-line receive against a
# Python peer (bench/receive_peer.py), then measures the program's start-up: the
# time from start to a mapped main window, and its resident memory a second later
# (scripts/measure-startup.sh). Each figure is printed with the load average,
# as it only means something on an otherwise idle machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$root/scripts/install-deps.sh"

build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --parallel "$jobs" --target selvarine_bench selvarine-librarian selvarine-cli \
    selvarine-startup-timer

echo "load average before the benchmarks: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/selvarine_bench" "$@"

python3 "$root/bench/receive_peer.py" "$build/selvarine-cli"

xvfb-run -a -s "-screen 0 1280x1024x24" "$root/scripts/measure-startup.sh" "$build/selvarine-librarian"
