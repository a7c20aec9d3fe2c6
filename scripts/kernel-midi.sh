#!/usr/bin/env bash
# The kernel MIDI stage: boots Debian's own kernel under qemu (TCG, no KVM needed) with the
# ALSA modules of a virtual MIDI card (snd-virmidi: raw nodes /dev/snd/midiC0D*, each
# also a sequencer port) and runs tests/kernel-midi/guest-tests.sh inside against our
# stand-in synthesizer: the tool's scan, receive and write through the sequencer and through
# a raw node, byte-exact; each device listed once under the names ALSA's own tools show;
# an unplug and replug of the card during a receive and a write; an endless System
# Exclusive message; a port held by another program.
#
# The kernel, busybox and kmod (and aconnect and amidi, to compare names) come from
# Debian's archive with `apt-get download` and are unpacked into a cache folder, never
# installed: KERNEL_MIDI_CACHE, by default ~/.cache/selvarine/kernel-midi. The programs
# come from the test build (the first argument, by default build-test/), with the
# libraries ldd lists. KERNEL_MIDI_TIMEOUT (default 300) bounds the guest's run in seconds.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build="$(cd "${1:-$test_build}" && pwd)"
cache="${KERNEL_MIDI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/selvarine/kernel-midi}"
time_limit="${KERNEL_MIDI_TIMEOUT:-300}"

fail() { echo "kernel-midi: $*" >&2; exit 1; }

for program in selvarine-cli selvarine-standin-synth selvarine_kernel_midi_tests; do
    [ -x "$build/$program" ] ||
        fail "$build/$program is missing: build selvarine-cli, selvarine-standin-synth and selvarine_kernel_midi_tests first"
done
command -v qemu-system-x86_64 > /dev/null || fail "qemu-system-x86_64 is missing (scripts/install-deps.sh installs it)"

# Debian's packages, unpacked; fetched again only when the archive's kernel has changed.
mkdir -p "$cache/debs"
kernel_package="$(apt-cache depends linux-image-amd64 2> /dev/null | sed -n 's/^ *Depends: \(linux-image-[0-9].*\)$/\1/p' | head -1)"
if [ -z "$kernel_package" ]; then
    apt-get update -qq || true
    kernel_package="$(apt-cache depends linux-image-amd64 | sed -n 's/^ *Depends: \(linux-image-[0-9].*\)$/\1/p' | head -1)"
fi
[ -n "$kernel_package" ] || fail "the archive names no kernel for linux-image-amd64"
release="${kernel_package#linux-image-}"
system="$cache/root-$release"
if [ ! -e "$system/boot/vmlinuz-$release" ] || [ ! -x "$system/bin/busybox" ]; then
    echo "== kernel-midi: fetching $kernel_package busybox-static kmod alsa-utils"
    rm -rf "$cache/debs"/*.deb "$cache/unpacking"
    (cd "$cache/debs" && apt-get download "$kernel_package" busybox-static kmod alsa-utils 2>&1 | grep -v "^W: Download is performed unsandboxed" || true)
    [ "$(ls "$cache/debs"/*.deb 2> /dev/null | wc -l)" -eq 4 ] || fail "apt-get download did not fetch the four packages"
    mkdir -p "$cache/unpacking"
    for deb in "$cache/debs"/*.deb; do
        dpkg-deb -x "$deb" "$cache/unpacking"
    done
    rm -rf "$cache"/root-*
    mv "$cache/unpacking" "$system"
    rm -rf "$cache/debs"
fi
kmod() # name the tool runs as, then its arguments
{
    (exec -a "$1" "$system/bin/kmod" "${@:2}")
}
[ -e "$system/lib/modules/$release/modules.dep" ] || kmod depmod -b "$system" "$release"

# The initramfs: busybox, the modules in loading order, our programs and their libraries.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
image="$work/image"
mkdir -p "$image"/{bin,dev,proc,sys,tmp,modules,opt/selvarine}
cp "$system/bin/busybox" "$image/bin/"
kmod modprobe -d "$system" -S "$release" --show-depends -a snd-virmidi snd-seq-dummy |
    awk '$1 == "insmod" && !seen[$2]++ { print $2 }' > "$work/modules"
while read -r module; do
    cp "$module" "$image/modules/"
    basename "$module" >> "$image/modules/order"
done < "$work/modules"
programs=("$build/selvarine-cli" "$build/selvarine-standin-synth" "$build/selvarine_kernel_midi_tests"
    "$system/usr/bin/aconnect" "$system/usr/bin/amidi")
cp "${programs[@]}" "$image/opt/selvarine/"
for library in $(ldd "${programs[@]}" | awk '/=> \// { print $3 } /^\t\/[^ ]+ \(/ { print $1 }' | sort -u); do
    mkdir -p "$image$(dirname "$library")"
    cp -L "$library" "$image$library"
done
# The ALSA library reads its configuration to open "hw".
for folder in /usr/share/alsa; do
    [ -d "$folder" ] && mkdir -p "$image$folder" && cp -r "$folder/." "$image$folder/"
done
cp "$root/tests/lsan.supp" "$root/tests/kernel-midi/guest-tests.sh" "$image/opt/selvarine/"
cat > "$image/init" << 'INIT'
#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
mount -t tmpfs tmp /tmp
for module in $(cat /modules/order); do
    insmod "/modules/$module" || echo "insmod $module failed"
done
sh /opt/selvarine/guest-tests.sh
echo "kernel-midi-status: $?"
poweroff -f
INIT
chmod +x "$image/init"
(cd "$image" && find . | "$system/bin/busybox" cpio -o -H newc 2> /dev/null) | gzip -1 > "$work/initrd.gz"
echo "== kernel-midi: initramfs $(du -m "$work/initrd.gz" | cut -f1) MB, kernel $release"

# The guest's run, bounded: a hang fails the stage instead of holding it up.
log="$build/kernel-midi.log"
set +e
timeout --kill-after=5 "$time_limit" qemu-system-x86_64 -accel tcg -smp 2 -m 1536 -nographic -no-reboot -nic none \
    -kernel "$system/boot/vmlinuz-$release" -initrd "$work/initrd.gz" \
    -append "console=ttyS0 quiet panic=-1 oops=panic" < /dev/null 2>&1 | sed -u 's/\r$//' | tee "$log" |
    grep --line-buffered -E '^(PASS|FAIL|SKIP|kernel-midi-status:|  )' 
boot_status=${PIPESTATUS[0]}
set -e
[ "$boot_status" -ne 124 ] && [ "$boot_status" -ne 137 ] ||
    fail "the guest did not finish within $time_limit s (whole console output in $log)"
status="$(sed -n 's/^kernel-midi-status: \([0-9]*\)$/\1/p' "$log" | tail -1)"
[ -n "$status" ] || fail "the guest ended without a result (qemu status $boot_status; console output in $log)"
[ "$status" -eq 0 ] || fail "tests failed in the guest (console output in $log)"
echo "== kernel-midi: all passed"
