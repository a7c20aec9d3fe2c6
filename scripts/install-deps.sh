#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; skips what is present.
set -euo pipefail

# The sanitizer runtimes ship in a package named for the clang of the release (14 on Debian 12, 19 on
# Debian 13); the number is read from the archive's clang before clang is installed.
clang_major()
{
    local version
    version="$(dpkg-query -W -f='${Version}' clang 2>/dev/null || true)"
    [ -n "$version" ] || version="$(apt-cache show --no-all-versions clang 2>/dev/null | sed -n 's/^Version: //p')"
    if [ -z "$version" ]; then
        "${sudo_cmd[@]}" apt-get update -qq
        version="$(apt-cache show --no-all-versions clang | sed -n 's/^Version: //p')"
    fi
    version="${version#*:}"
    echo "${version%%[.-]*}"
}

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

packages=(
    build-essential cmake ninja-build ccache pkg-config
    juce-modules-source
    libasound2-dev libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev libxrender-dev
    libfreetype-dev libfontconfig-dev zlib1g-dev libpng-dev libjpeg-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang "libclang-rt-$(clang_major)-dev" clang-format
    xvfb xauth x11-utils imagemagick fontconfig fonts-ipafont-gothic fonts-dejavu-core
    desktop-file-utils appstream libxml2-utils man-db file dpkg-dev
)
# The kernel MIDI stage boots a kernel under qemu; SELVARINE_KERNEL_MIDI=0 leaves the stage out.
if [ "${SELVARINE_KERNEL_MIDI:-1}" != 0 ]; then
    packages+=(qemu-system-x86)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
