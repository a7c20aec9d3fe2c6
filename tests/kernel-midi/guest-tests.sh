#!/bin/sh
# Runs inside the kernel MIDI stage's guest (scripts/kernel-midi.sh), as root, with the
# modules of a virtual MIDI card loaded: card 0, raw nodes /dev/snd/midiC0D0-3, each also the
# sequencer port "VirMIDI 0-N". The stand-in synthesizer sits on one side of device 0 and the
# tool on the other: the tool goes through the sequencer port while the stand-in holds the raw
# node, and through the raw node while the stand-in is connected to the sequencer port (the
# sequencer device is then hidden from the tool, as on a machine without one). Byte-exactness
# is checked by the stand-in itself: it writes its programs as the dumps it sends, and a digest
# of its whole memory after every write. Prints PASS or FAIL for each check.
bin=/opt/selvarine
cli=$bin/selvarine-cli
synth=$bin/selvarine-standin-synth
seq_port="VirMIDI 0-0"
export HOME=/tmp/home
mkdir -p "$HOME"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$bin/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failures=0
synth_pid=

# The guest's clock at each result, to see where a slow run spends its time.
clock() { awk '{ printf "%.1f s", $1 }' /proc/uptime; }
pass() { echo "PASS $1 [$(clock)]"; }
fail()
{
    echo "FAIL $1 [$(clock)]"
    shift
    for text in "$@"; do echo "$text" | sed 's/^/  /'; done
    failures=$((failures + 1))
}
# Hundredths of a second since boot.
now() { awk '{ printf "%d", $1 * 100 }' /proc/uptime; }
# Runs the tool, keeping its output in /tmp/out and /tmp/err.
tool() { "$cli" "$@" > /tmp/out 2> /tmp/err; }
check_tool() # name, tool arguments
{
    name=$1
    shift
    if tool "$@"; then pass "$name"; else fail "$name" "exit $?: $*" "$(cat /tmp/out /tmp/err)"; fi
}
# The test binary of the MIDI processes against a stand-in that has just started.
kernel_tests() # name, port
{
    if SELVARINE_KERNEL_MIDI_PORT="$2" "$bin/selvarine_kernel_midi_tests" > /tmp/out 2>&1; then
        pass "$1"
    else
        fail "$1" "$(cat /tmp/out)"
    fi
}
same() # name, file, file
{
    if [ -s "$2" ] && cmp -s "$2" "$3"; then pass "$1"; else fail "$1" "$(ls -l "$2" "$3" 2>&1)"; fi
}

start_synth() # stand-in arguments
{
    "$synth" "$@" > /tmp/synth.log 2>&1 &
    synth_pid=$!
    for _ in $(seq 100); do
        grep -q '^ready' /tmp/synth.log && return 0
        sleep 0.1
    done
    fail "stand-in starts ($*)" "$(cat /tmp/synth.log)"
}
stop_synth()
{
    [ -n "$synth_pid" ] && kill "$synth_pid" 2> /dev/null
    [ -n "$synth_pid" ] && wait "$synth_pid" 2> /dev/null
    synth_pid=
}
# The sequencer device, hidden from programs started meanwhile (an open client keeps working).
hide_sequencer() { mv /dev/snd/seq /dev/snd/.seq; }
show_sequencer() { mv /dev/snd/.seq /dev/snd/seq; }

unbind() { echo snd_virmidi.0 > /sys/bus/platform/drivers/snd_virmidi/unbind; }
bind()
{
    echo snd_virmidi.0 > /sys/bus/platform/drivers/snd_virmidi/bind
    for _ in $(seq 50); do
        [ -e /dev/snd/midiC0D0 ] && return 0
        sleep 0.1
    done
}

# Unplugs the card once the tool's transfer is under way: the tool must end within two
# seconds with the disconnection, as a failed transfer; the card comes back afterwards.
unplug_during() # name, tool arguments
{
    name=$1
    shift
    "$cli" "$@" > /tmp/out 2> /tmp/err &
    tool_pid=$!
    for _ in $(seq 600); do
        grep -q '^handled 30$' /tmp/synth.log && break
        kill -0 "$tool_pid" 2> /dev/null || break
        sleep 0.05
    done
    start=$(now)
    unbind
    wait "$tool_pid"
    status=$?
    took=$(($(now) - start))
    if [ "$status" -ne 0 ] && [ "$took" -le 200 ] && grep -q "was disconnected" /tmp/err; then
        pass "$name (ended $((took * 10)) ms after the unplug)"
    else
        fail "$name" "status $status after $((took * 10)) ms" "$(cat /tmp/err)"
    fi
    stop_synth
    bind
}

# The highest resident size of the tool's run, in kB; the sanitizer keeps no freed memory aside
# meanwhile, so what the run holds is what it shows.
peak_of_run() # tool arguments
{
    ASAN_OPTIONS=$ASAN_OPTIONS:quarantine_size_mb=0 "$cli" "$@" > /tmp/out 2> /tmp/err &
    tool_pid=$!
    peak=0
    while kill -0 "$tool_pid" 2> /dev/null; do
        value=$(awk '/^VmHWM/ { print $2 }' "/proc/$tool_pid/status" 2> /dev/null)
        [ -n "$value" ] && peak=$value
        sleep 0.05
    done
    wait "$tool_pid"
}

# The names as ALSA's own tools show them.
"$bin/aconnect" -l > /tmp/aconnect
"$bin/amidi" -l > /tmp/amidi
pass "the guest is up"

echo "== through the sequencer port"
tool ports
if [ "$(grep -c "^in	.*	$seq_port$" /tmp/out)" = 1 ] && [ "$(grep -c "^out	.*	$seq_port$" /tmp/out)" = 1 ] &&
    ! grep -q "Virtual Raw MIDI\|/dev/snd" /tmp/out && grep -q "'$seq_port *'" /tmp/aconnect; then
    pass "ports lists each device once, by its sequencer port's name"
else
    fail "ports lists each device once, by its sequencer port's name" "$(cat /tmp/out)" "aconnect -l:" "$(cat /tmp/aconnect)"
fi

start_synth --raw /dev/snd/midiC0D0 --seed 2 --state /tmp/state2 --syx /tmp/synth2.syx
check_tool "scan and whole receive through the sequencer" receive /tmp/b.slvrlib
"$cli" export-syx /tmp/b.slvrlib /tmp/b.syx --programs 1-200 > /dev/null 2>&1
same "the received programs are the stand-in's, byte for byte" /tmp/synth2.syx /tmp/b.syx
stop_synth

# The second memory written over the first: the stand-in's digest of its whole memory must
# come out as the second one's, programs, tunings and favorites.
start_synth --raw /dev/snd/midiC0D0 --state /tmp/state
check_tool "whole write through the sequencer" write /tmp/b.slvrlib --yes --no-backup --in "$seq_port" --out "$seq_port"
[ "$(cat /tmp/state)" = "$(cat /tmp/state2)" ] && pass "the written memory is the library's, byte for byte" ||
    fail "the written memory is the library's, byte for byte" "$(cat /tmp/state) != $(cat /tmp/state2)"
check_tool "selected programs received" receive-programs 3,150-151 /tmp/p.slvrlib --in "$seq_port" --out "$seq_port"
"$cli" export-syx /tmp/p.slvrlib /tmp/p.syx --programs 3,150-151 > /dev/null 2>&1
"$cli" export-syx /tmp/b.slvrlib /tmp/b3.syx --programs 3,150-151 > /dev/null 2>&1
same "the selected programs are exact" /tmp/b3.syx /tmp/p.syx
stop_synth
start_synth --raw /dev/snd/midiC0D0
kernel_tests "selected tunings and the current program through the sequencer" "$seq_port"
stop_synth

echo "== unplug and replug through the sequencer"
start_synth --raw /dev/snd/midiC0D0 --latency 30
unplug_during "an unplug ends a receive" receive /tmp/u.slvrlib --in "$seq_port" --out "$seq_port"
[ ! -e /tmp/u.slvrlib ] && pass "nothing of the cut receive is saved" || fail "nothing of the cut receive is saved"
start_synth --raw /dev/snd/midiC0D0 --latency 30
unplug_during "an unplug ends a write" write /tmp/b.slvrlib --yes --no-backup --in "$seq_port" --out "$seq_port"
if grep -q "written before the failure: program 1 " /tmp/err && tool history --limit 1 && grep -q "write" /tmp/out; then
    pass "the slots the cut write reached are in the history"
else
    fail "the slots the cut write reached are in the history" "$(cat /tmp/err /tmp/out)"
fi

echo "== an endless System Exclusive message through the sequencer, after the replug"
start_synth --raw /dev/snd/midiC0D0
peak_of_run receive-programs 1-5 /tmp/n.slvrlib --in "$seq_port" --out "$seq_port"
normal=$peak
stop_synth
start_synth --raw /dev/snd/midiC0D0 --endless-sysex 8000000
peak_of_run receive-programs 1-5 /tmp/e.slvrlib --in "$seq_port" --out "$seq_port"
status=$?
stop_synth
# A reader that gathered the message would hold all of its 7800 kB at once.
if [ "$status" -eq 0 ] && [ "$peak" -lt $((normal + 6000)) ]; then
    pass "8 MB of a message without end are not gathered (peak $peak kB, without it $normal kB)"
else
    fail "8 MB of a message without end are not gathered" "status $status, peak $peak kB, without it $normal kB" "$(cat /tmp/err)"
fi

echo "== through the raw node"
start_synth --seq "$seq_port" --state /tmp/state --syx /tmp/synth0.syx
hide_sequencer
tool ports
raw_name=$(awk -F '	' '$1 == "in" { print $3; exit }' /tmp/out)
if [ "$raw_name" = "$(awk '$2 == "hw:0,0" { print $3, $4, $5 }' /tmp/amidi) (hw:0,0)" ] &&
    [ "$(grep -c "	$raw_name$" /tmp/out)" = 2 ]; then
    pass "a raw node is named as amidi -l names it ($raw_name)"
else
    fail "a raw node is named as amidi -l names it" "$(cat /tmp/out)" "amidi -l:" "$(cat /tmp/amidi)"
fi
check_tool "scan and whole receive through the raw node" receive /tmp/r.slvrlib
"$cli" export-syx /tmp/r.slvrlib /tmp/r.syx --programs 1-200 > /dev/null 2>&1
same "the programs received through the raw node are exact" /tmp/synth0.syx /tmp/r.syx
check_tool "whole write through the raw node" write /tmp/b.slvrlib --yes --no-backup --in "$raw_name" --out "$raw_name"
[ "$(cat /tmp/state)" = "$(cat /tmp/state2)" ] && pass "the memory written through the raw node is exact" ||
    fail "the memory written through the raw node is exact" "$(cat /tmp/state) != $(cat /tmp/state2)"

echo "== a raw node that another program holds"
"$synth" --hold /dev/snd/midiC0D0 > /tmp/hold.log 2>&1 &
hold_pid=$!
sleep 0.5
start=$(now)
tool receive /tmp/h.slvrlib --in "$raw_name" --out "$raw_name"
status=$?
took=$(($(now) - start))
if [ "$status" -ne 0 ] && grep -q "\"$raw_name\" is in use by another program" /tmp/err; then
    pass "a held port is named (after $((took * 10)) ms)"
else
    fail "a held port is named" "status $status after $((took * 10)) ms" "$(cat /tmp/hold.log /tmp/err)"
fi
kill "$hold_pid"
wait "$hold_pid" 2> /dev/null
stop_synth
show_sequencer
start_synth --seq "$seq_port"
hide_sequencer
kernel_tests "selected tunings and the current program through the raw node" "$raw_name"
stop_synth

echo "== unplug through the raw node"
show_sequencer
start_synth --seq "$seq_port" --latency 30
hide_sequencer
unplug_during "an unplug ends a receive through the raw node" receive /tmp/u2.slvrlib --in "$raw_name" --out "$raw_name"
show_sequencer

echo "guest: $failures failed"
[ "$failures" -eq 0 ]
