#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it with the given arguments.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSELVARINE_TESTS=OFF
cmake --build "$root/build" --parallel "$jobs" --target selvarine-librarian selvarine-cli
exec "$root/build/selvarine-librarian" "$@"
