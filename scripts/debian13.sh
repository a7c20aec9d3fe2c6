#!/usr/bin/env bash
# Runs the test command in a Debian 13 root: made once with mmdebstrap from Debian's archive and kept in
# a cache folder between runs (DEBIAN13_ROOT, by default ~/.cache/selvarine/debian13), it gets a copy of
# this work tree and installs what the test command needs itself, as on a fresh Debian 13 machine. The
# host gets no packages but mmdebstrap. Needs root (chroot and mounts).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

target="${DEBIAN13_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/selvarine/debian13}"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"

if [ "$(id -u)" -ne 0 ]; then
    echo "debian13.sh: needs root for chroot and its mounts" >&2
    exit 2
fi

if [ ! -x "$target/usr/bin/apt-get" ]; then
    if ! command -v mmdebstrap > /dev/null; then
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap
    fi
    rm -rf "$target.new"
    mkdir -p "$(dirname "$target")"
    mmdebstrap --variant=apt --include=ca-certificates,python3,git trixie "$target.new" "$mirror"
    rm -rf "$target"
    mv "$target.new" "$target"
fi

mounted=()
cleanup()
{
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" 2> /dev/null || umount -lR "${mounted[i]}" || true
    done
}
trap cleanup EXIT
mount_in() # type or --rbind, source, folder inside the root
{
    mkdir -p "$target/$3"
    if [ "$1" = --rbind ]; then
        mount --rbind "$2" "$target/$3"
        mount --make-rslave "$target/$3"
    else
        mount -t "$1" "$2" "$target/$3"
    fi
    mounted+=("$target/$3")
}
mount_in proc proc proc
mount_in sysfs sys sys
mount_in --rbind /dev dev
mount_in tmpfs tmpfs tmp
cp -L /etc/resolv.conf "$target/etc/resolv.conf" 2> /dev/null || true

# The work tree as it stands, tracked and new files alike, without build folders; the builds start
# afresh in the copy, and ccache inside the root keeps what they compiled for the next run.
rm -rf "$target/src"
mkdir -p "$target/src"
git -C "$root" ls-files -z --cached --others --exclude-standard |
    (cd "$root" && tar -c --null -T - 2> /dev/null) | tar -x -C "$target/src"

echo "== Debian $(cat "$target/etc/debian_version") root at $target"
# The kernel MIDI stage tests the port layer against the kernel's drivers, which the host's run does
# already; booting the root's own kernel as well would add minutes to every run for no new code path.
chroot "$target" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM=dumb \
    FUZZ_SECONDS="${FUZZ_SECONDS:-10}" SELVARINE_KERNEL_MIDI=0 /bin/bash -c 'cd /src && ./scripts/test.sh'
