#!/bin/bash
# Saves pictures of the main window, on each of its two tabs, of the History window and of every
# dialog, in both colour schemes and both languages into docs/screenshots, drawn under a virtual X
# display: at the interface's own size, and the main window, its File menu, the message dialogs and the
# History window also at 200 % (the "-200" pictures; the History window's on a 1600 x 1000 screen, which it
# has to fit).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build="${BUILD_DIR:-$root/build-dev}"
cmake --build "$build" --parallel 2 --target selvarine-screenshot
out="${SCREENSHOT_DIR:-$root/docs/screenshots}"
mkdir -p "$out"
# Each picture starts from fresh settings, so no stored window size carries over.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
shoot() # file, then the screenshot program's arguments
{
    local file="$1"
    shift
    rm -rf "${home:?}"/* "$home"/.[!.]* 2>/dev/null || true
    HOME="$home" LC_ALL="$locale" xvfb-run -a -s "-screen 0 ${screen:-2560x2048}x24" \
        "$build/selvarine-screenshot" "$out/$file" "$@"
}
for language in en ja; do
    locale="en_US.UTF-8"
    [ "$language" = ja ] && locale="ja_JP.UTF-8"
    for scheme in light dark; do
        shoot "main-window-$scheme-$language.png" "$scheme"
        shoot "microtuning-$scheme-$language.png" "$scheme" tuning
        shoot "main-window-$scheme-$language-200.png" "$scheme" 200
        shoot "microtuning-$scheme-$language-200.png" "$scheme" tuning 200
        shoot "history-$scheme-$language.png" "$scheme" history
        screen=1600x1000 shoot "history-$scheme-$language-200.png" "$scheme" history 200
        shoot "menu-file-$scheme-$language.png" "$scheme" menu
        shoot "menu-file-$scheme-$language-200.png" "$scheme" menu 200
        for dialog in error confirm write-warning write-changes compare preferences about program-tuning \
            tuning-template tuning-import preset-information communication recovery import-error export-done \
            write-nothing compare-question; do
            shoot "dialog-$dialog-$scheme-$language.png" "$scheme" "dialog=$dialog"
        done
        for dialog in error confirm recovery import-error export-done write-nothing compare-question compare; do
            shoot "dialog-$dialog-$scheme-$language-200.png" "$scheme" "dialog=$dialog" 200
        done
    done
done
echo "Screenshots in $out"
