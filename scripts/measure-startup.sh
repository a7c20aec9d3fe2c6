#!/usr/bin/env bash
# Starts the program (given as the argument) on the current X display with a new,
# empty home folder, five times; prints the time until its main window is mapped,
# its processor time until then and its resident memory a second later, then the
# medians. The automatic scan and receive are off, so no dialog waits for a
# synthesizer. The timer (tools/startup-timer) is taken from the program's build
# folder unless STARTUP_TIMER names it.
set -euo pipefail
app="${1:?usage: measure-startup.sh PROGRAM}"
timer="${STARTUP_TIMER:-$(dirname "$app")/selvarine-startup-timer}"
runs="${STARTUP_RUNS:-5}"

shown=()
cpu=()
rss=()
for run in $(seq 1 "$runs"); do
    home="$(mktemp -d)"
    folder="$home/.config/QUON/QUON selvarine Sound Librarian"
    mkdir -p "$folder"
    printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
        '<PreferencesData><AutoReceive Value="0"/><MidiPortAutoScan Value="0"/><ShowPresetWindow Value="0"/></PreferencesData>' \
        > "$folder/PreferencesData.xml"
    line="$(HOME="$home" "$timer" "selvarine Sound Librarian" "$app" 2> /dev/null)"
    rm -rf "$home"
    eval "$line" # shown_ms=... cpu_ms=... rss_kib=...
    shown+=("$shown_ms")
    cpu+=("$cpu_ms")
    rss+=("$rss_kib")
    printf 'start-up run %d: window shown after %s ms (processor %s ms), resident memory %s MiB\n' "$run" \
        "$shown_ms" "$cpu_ms" "$(awk -v k="$rss_kib" 'BEGIN { printf "%.1f", k / 1024 }')"
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf 'start-up median of %d: window shown after %s ms (processor %s ms), resident memory %s MiB; load average %s\n' \
    "$runs" "$(median "${shown[@]}")" "$(median "${cpu[@]}")" \
    "$(awk -v k="$(median "${rss[@]}")" 'BEGIN { printf "%.1f", k / 1024 }')" "$(cut -d' ' -f1-3 /proc/loadavg)"
