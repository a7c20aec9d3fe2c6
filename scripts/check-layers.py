#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own, printing file:line for each."""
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
    if faults:
        print(f"{faults} include(s) reach a higher layer")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
