#!/usr/bin/env bash
# Runs check-namespaces.py on a small made-up tree with one namespace of each kind.
set -euo pipefail
check="$(dirname "${BASH_SOURCE[0]}")/check-namespaces.py"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree"/src/{base,data,midi/port}
printf 'namespace data\n{\nclass Record {};\n}\n' > "$tree/src/data/Record.h"
printf 'namespace data\n{\nclass Record;\n}\nnamespace midi\n{\nnamespace keys\n{\n}\n}\n' > "$tree/src/midi/port/Port.h"
printf '// namespace data\nnamespace base\n{\nconst char* text = "namespace data {";\n}\n' > "$tree/src/base/Text.h"
if ! output="$(python3 "$check" "$tree")"; then
    echo "check-namespaces: a tree with one namespace per folder failed:"
    echo "$output"
    exit 1
fi

printf 'namespace data\n{\nint wrong = 0;\n}\n' > "$tree/src/base/Wrong.h"
printf 'namespace midi::port\n{\n}\n' > "$tree/src/midi/port/Sub.h"
if output="$(python3 "$check" "$tree")"; then
    echo "check-namespaces: a tree with a namespace of another folder passed"
    exit 1
fi
expected="src/base/Wrong.h:1: namespace data in src/base/, which takes namespace base
src/midi/port/Sub.h:1: inner namespace port is named after a folder"
if [ "$output" != "$expected" ]; then
    echo "check-namespaces: unexpected report:"
    echo "$output"
    exit 1
fi
