#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own, or a midi/ sub-folder includes one
that it may not reach, printing file:line for each."""
import pathlib
import re
import sys

# Layers, bottom to top, and the folders that belong to each. A file may include headers of its own layer
# and of the layers below it. Sub-folders belong to their folder (src/midi/port is midi); other files
# directly in src/ are at the bottom. app/, tests/, bench/ and fuzz/ may include anything.
LAYERS = [
    ("base", ["src/base"]),
    ("data", ["src/data"]),
    ("editing", ["src/editing"]),
    ("file", ["src/file"]),
    ("midi", ["src/midi"]),
    ("ui", ["src/ui"]),
    ("application", ["src/application"]),
    ("cli", ["src/cli", "tools"]),
]

# The sub-folders of src/midi and the sub-folders each one builds on directly; a file may include its own
# sub-folder and every one it builds on, directly or through others. The virtual synthesizer stands beside
# the chain: a device backend that speaks the message formats, which nothing else in midi/ includes.
MIDI_FOLDERS = {
    "port": [],
    "device": ["port"],
    "protocol": ["device"],
    "process": ["protocol"],
    "communication": ["process"],
    "virtual": ["port", "protocol"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')


def layer_of(relative_path):
    """Index of the layer of a path relative to the repository root, or None when it has none."""
    parts = relative_path.parts
    for index, (_, folders) in enumerate(LAYERS):
        for folder in folders:
            folder_parts = pathlib.PurePosixPath(folder).parts
            if parts[: len(folder_parts)] == folder_parts:
                return index
    if len(parts) == 2 and parts[0] == "src":
        return 0
    return None


def midi_folder_of(relative_path):
    """The midi/ sub-folder of a path relative to the repository root, or None outside them."""
    parts = relative_path.parts
    if len(parts) > 3 and parts[:2] == ("src", "midi") and parts[2] in MIDI_FOLDERS:
        return parts[2]
    return None


def midi_reach(folder):
    """The midi/ sub-folders a file of the folder may include: itself and all it builds on."""
    reach = {folder}
    for below in MIDI_FOLDERS[folder]:
        reach |= midi_reach(below)
    return reach


def included_path(root, source, name):
    """The included header relative to the root: next to the source for "./x", "../x" or a bare
    name, otherwise below src/ (the include folder)."""
    if name.startswith(".") or "/" not in name:
        target = (source.parent / name).resolve()
    else:
        target = (root / "src" / name).resolve()
    try:
        return target.relative_to(root)
    except ValueError:
        return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent).resolve()
    faults = 0
    folders = {"src"} | {folder for _, layer_folders in LAYERS for folder in layer_folders}
    sources = {p for folder in folders for p in (root / folder).rglob("*") if p.suffix in (".h", ".cpp")}
    for source in sorted(sources):
        own = layer_of(source.relative_to(root))
        if own is None:
            continue
        lines = source.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = included_path(root, source, match.group(1))
            other = layer_of(target) if target is not None else None
            if other is not None and other > own:
                print(
                    f"{source.relative_to(root)}:{number}: {LAYERS[own][0]} includes "
                    f"{match.group(1)} of the higher layer {LAYERS[other][0]}"
                )
                faults += 1
                continue
            own_midi = midi_folder_of(source.relative_to(root))
            other_midi = midi_folder_of(target) if target is not None else None
            if own_midi is not None and other_midi is not None and other_midi not in midi_reach(own_midi):
                print(
                    f"{source.relative_to(root)}:{number}: midi/{own_midi} includes "
                    f"{match.group(1)}, which midi/{own_midi} does not build on"
                )
                faults += 1
    if faults:
        print(f"{faults} include(s) reach a higher layer")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
