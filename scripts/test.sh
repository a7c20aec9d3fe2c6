#!/usr/bin/env bash
# Installs what is missing, checks formatting, layers and namespaces, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test under a virtual X display, runs the MIDI tests on Debian's
# kernel under qemu (scripts/kernel-midi.sh), validates the desktop files and the Debian package, then runs
# each fuzz target for FUZZ_SECONDS (default 25; 0 skips fuzzing). Prints the time of each stage.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

stage_start=$SECONDS
stage_times=()
stage_done()
{
    stage_times+=("$1 $((SECONDS - stage_start)) s")
    echo "== $1 took $((SECONDS - stage_start)) s"
    stage_start=$SECONDS
}

"$root/scripts/install-deps.sh"
stage_done "install"

"$root/scripts/check-format.sh"
"$root/scripts/check-layers-test.sh"
python3 "$root/scripts/check-layers.py"
"$root/scripts/check-namespaces-test.sh"
python3 "$root/scripts/check-namespaces.py"
stage_done "checks"

configure_test_build
cmake --build "$test_build" --parallel "$jobs"
stage_done "configure+build"

# The kernel MIDI stage keeps Debian's packages in the user's cache, not in the tests' home.
kernel_midi_cache="${KERNEL_MIDI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/selvarine/kernel-midi}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Tests must not see the user's own devices or settings.
export HOME="$test_build/home"
mkdir -p "$HOME"
(cd "$test_build" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure)
stage_done "tests"

# Debian's kernel under qemu with a virtual MIDI card; SELVARINE_KERNEL_MIDI=0 leaves it out.
if [ "${SELVARINE_KERNEL_MIDI:-1}" != 0 ]; then
    KERNEL_MIDI_CACHE="$kernel_midi_cache" "$root/scripts/kernel-midi.sh" "$test_build"
    stage_done "kernel MIDI"
fi

"$root/scripts/check-package.sh" "$test_build"
stage_done "packaging"

"$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-25}"
stage_done "fuzzing"

echo "== stage times: $(IFS=,; echo "${stage_times[*]}" | sed 's/,/, /g'); total $SECONDS s"
