#!/usr/bin/env bash
# Fails when a C++ source is not formatted as .clang-format says; lists each difference.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$root"
# The tree is formatted with clang-format 14 (Debian 12); later versions place some lambdas and braces
# differently, so on those the check would only report the version's taste.
version="$(clang-format --version | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p')"
if [ "$version" != 14 ]; then
    echo "check-format: skipped; the tree is formatted with clang-format 14, this is clang-format $version"
    exit 0
fi
folders=()
for folder in src tests app tools bench fuzz; do
    [ -d "$folder" ] && folders+=("$folder")
done
find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r clang-format --dry-run -Werror
