#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer (in build-tsan/, a second full build beside
# the test build) and runs the tests of the MIDI layers: the port layer, the device
# manager and scanner, the protocol, the communication processes and threads, and
# the communication manager. Any race or lock-order report fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

tsan_build="$root/build-tsan"
cmake -S "$root" -B "$tsan_build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1" -DSELVARINE_SANITIZE=thread
cmake --build "$tsan_build" --parallel "$jobs" --target selvarine_tests

# The suites whose tests live under tests/midi.
suites=$(grep -rhoE '^TEST(_F)?\(\w+' "$root/tests/midi" | sed -E 's/^TEST(_F)?\(//' | sort -u)
filter=$(printf '%s.*:' $suites)

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
export HOME="$tsan_build/home"
mkdir -p "$HOME"
cd "$tsan_build"
xvfb-run -a -s "-screen 0 1280x1024x24" ./selvarine_tests --gtest_filter="${filter%:}"
