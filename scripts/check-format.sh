#!/usr/bin/env bash
# Fails when a C++ source is not formatted as .clang-format says; lists each difference.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$root"
folders=()
for folder in src tests app tools bench fuzz; do
    [ -d "$folder" ] && folders+=("$folder")
done
find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r clang-format --dry-run -Werror
