#!/usr/bin/env python3
"""Fails when a source file in src/FOLDER/ opens a namespace other than FOLDER at its top, or names a
namespace inside it after a folder, printing file:line for each. Sub-folders share their folder's
namespace; inner namespaces such as `keys` group names within it. Another folder's namespace may be
opened only to declare its classes ahead."""
import pathlib
import re
import sys

# Declarations of the framework's own names, which it looks up in its namespace.
FOREIGN = {"juce"}


def strip(text):
    """The text with comments, strings and character literals blanked, lines kept."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                         re.S)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def declares_ahead_only(text, start):
    end = text.find("}", start)
    body = text[start:end]
    return "{" not in body and re.fullmatch(r"(\s*(class|struct)\s+\w+\s*;)*\s*", body) is not None


def check(root):
    src = root / "src"
    folders = {p.name for p in src.rglob("*") if p.is_dir()}
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        folder = path.relative_to(src).parts[0]
        text = strip(path.read_text(encoding="utf-8"))
        depth = 0
        # brace depth at which each open namespace began, so that its end is known
        open_namespaces = []
        for match in re.finditer(r"\bnamespace\s+([A-Za-z_]\w*(?:\s*::\s*[A-Za-z_]\w*)*)?\s*(\{|=)|[{}]", text):
            token = match.group(0)
            if token == "{":
                depth += 1
                continue
            if token == "}":
                depth -= 1
                while open_namespaces and open_namespaces[-1] > depth:
                    open_namespaces.pop()
                continue
            if match.group(2) == "=":
                continue
            names = [n.strip() for n in (match.group(1) or "").split("::") if n.strip()]
            line = text.count("\n", 0, match.start()) + 1
            where = f"{path.relative_to(root)}:{line}"
            top = depth == len(open_namespaces) and not open_namespaces
            if names and top and names[0] not in FOREIGN and names[0] != folder and \
                    not declares_ahead_only(text, match.end()):
                problems.append(f"{where}: namespace {names[0]} in src/{folder}/, which takes namespace {folder}")
            inner = names[1:] if top else names
            for name in inner:
                if name in folders:
                    problems.append(f"{where}: inner namespace {name} is named after a folder")
            depth += 1
            open_namespaces.append(depth)
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    problems = check(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
