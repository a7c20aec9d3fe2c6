#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata, builds the Debian
# package from the given build folder and checks that it holds every file a
# desktop installation needs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build="${1:?usage: check-package.sh BUILD_DIR}"

desktop-file-validate "$root/packaging/selvarine-librarian.desktop"
appstreamcli validate --no-net "$build/packaging/org.selvarine.SoundLibrarian.metainfo.xml"
xmllint --noout "$root/packaging/selvarine-librarian.xml"
bash -n "$root/packaging/completion/selvarine-cli"
for page in "$build"/packaging/man/*.1; do
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -l "$page" 2>&1 > /dev/null)"
    [ -z "$warnings" ] || { echo "$warnings"; exit 1; }
done

(cd "$build" && cpack -G DEB > /dev/null)
package="$(ls -t "$build"/selvarine-librarian_*.deb | head -n 1)"
contents="$(dpkg-deb -c "$package" | awk '{print $6}')"
expected=(
    ./usr/bin/selvarine-librarian
    ./usr/bin/selvarine-cli
    ./usr/share/applications/selvarine-librarian.desktop
    ./usr/share/mime/packages/selvarine-librarian.xml
    ./usr/share/metainfo/org.selvarine.SoundLibrarian.metainfo.xml
    ./usr/share/man/man1/selvarine-cli.1
    ./usr/share/man/man1/selvarine-librarian.1
    ./usr/share/bash-completion/completions/selvarine-cli
)
for size in 16 32 48 64 128 256 512; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/selvarine-librarian.png")
done
missing=0
for path in "${expected[@]}"; do
    if ! grep -qxF "$path" <<< "$contents"; then
        echo "missing from the package: $path"
        missing=1
    fi
done
depends="$(dpkg-deb -f "$package" Depends)"
# The programs load SQLite and the C++ runtime from Debian's packages in every build.
for dependency in libasound2 libsqlite3-0 libstdc++6 fonts-ipafont-gothic; do
    grep -q "$dependency" <<< "$depends" || { echo "the package does not depend on $dependency"; missing=1; }
done
[ "$missing" -eq 0 ] && echo "package ok: $(basename "$package")"
exit "$missing"
