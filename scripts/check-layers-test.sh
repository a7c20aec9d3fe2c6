#!/usr/bin/env bash
# Runs check-layers.py on a small made-up tree with one include of each kind.
set -euo pipefail
check="$(dirname "${BASH_SOURCE[0]}")/check-layers.py"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree"/src/{base,data,midi/port,midi/protocol,midi/virtual,ui,cli} "$tree"/{app,tests/data,tools}
echo '#include "base/Hook.h"' > "$tree/src/data/Record.h"
echo '#include "data/Record.h"' > "$tree/src/midi/port/Port.cpp"
echo '#include "Port.h"' >> "$tree/src/midi/port/Port.cpp"
printf '#include "midi/port/Port.h"\n#include "midi/protocol/Format.h"\n' > "$tree/src/midi/virtual/Synth.cpp"
echo '#include "ui/Window.h"' > "$tree/app/Main.cpp"
echo '#include "cli/Tool.h"' > "$tree/tests/data/RecordTest.cpp"
echo '#include "application/Start.h"' > "$tree/tools/Tool.cpp"
if ! output="$(python3 "$check" "$tree")"; then
    echo "check-layers: a tree that keeps the layers failed:"
    echo "$output"
    exit 1
fi

printf '#include <vector>\n#include "midi/port/Port.h"\n' > "$tree/src/data/Broken.cpp"
echo '#include "../ui/Window.h"' > "$tree/src/base/Relative.h"
echo '#include "cli/Tool.h"' > "$tree/src/ui/Window.h"
echo '#include "midi/process/Process.h"' > "$tree/src/midi/protocol/Reply.cpp"
if output="$(python3 "$check" "$tree")"; then
    echo "check-layers: a tree with includes of higher layers passed"
    exit 1
fi
expected="src/base/Relative.h:1: base includes ../ui/Window.h of the higher layer ui
src/data/Broken.cpp:2: data includes midi/port/Port.h of the higher layer midi
src/midi/protocol/Reply.cpp:1: midi/protocol includes midi/process/Process.h, which midi/protocol does not build on
src/ui/Window.h:1: ui includes cli/Tool.h of the higher layer cli
4 include(s) reach a higher layer"
if [ "$output" != "$expected" ]; then
    printf 'check-layers: unexpected report:\n%s\n' "$output"
    exit 1
fi
echo "check-layers: self-test passed"
