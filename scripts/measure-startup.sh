#!/usr/bin/env bash
# Starts the program (given as the argument) on the current X display with a new,
# empty home folder, five times; prints the time until its main window shows and
# its resident memory a second later. The automatic receive is off, so no dialog
# waits for a synthesizer.
set -euo pipefail
app="${1:?usage: measure-startup.sh PROGRAM}"

for run in 1 2 3 4 5; do
    home="$(mktemp -d)"
    folder="$home/.config/QUON/QUON selvarine Sound Librarian"
    mkdir -p "$folder"
    printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
        '<PreferencesData><AutoReceive Value="0"/><MidiPortAutoScan Value="0"/><ShowPresetWindow Value="0"/></PreferencesData>' \
        > "$folder/PreferencesData.xml"
    start="$(date +%s%N)"
    HOME="$home" "$app" > /dev/null 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" --name "selvarine Sound Librarian" > /dev/null
    shown="$(date +%s%N)"
    sleep 1
    rss="$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")"
    kill "$pid"
    wait "$pid" 2> /dev/null || true
    rm -rf "$home"
    echo "start-up run $run: window shown after $(( (shown - start) / 1000000 )) ms, resident memory $(( rss / 1024 )) MiB"
done
