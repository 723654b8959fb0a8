#!/usr/bin/env python3
"""Folders are layers: a file includes headers of its own folder and of the
folders below it, never of one above. The layers of src/ come first; the
jobs of each tool stand above all of src/ and include no other tool: in
tools/mkcat/ the command above the indexer above the description language,
in tools/prn2pdf/ the command above the renderer above the stream reader.
src/ never includes tools/. Test files may also use the test support
headers of src/testsupport/."""
import pathlib
import re
import sys

SRC_LAYERS = ["dos", "state", "console", "names", "output", "catalogue",
              "config", "select", "reports", "shell"]
TOOL_JOBS = {"mkcat": ["language", "indexer", "command"],
             "prn2pdf": ["stream", "render", "command"]}
LAYERS = SRC_LAYERS + [tool + "/" + job for tool, jobs in TOOL_JOBS.items() for job in jobs]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of_include(target):
    """The layer an include names ("reports/listing.h", "mkcat/indexer/fat.h"),
    "testsupport", or None for a header that is in no layer."""
    parts = target.split("/")
    if parts[0] in TOOL_JOBS and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0] if len(parts) > 1 else None


def rank(layer):
    return LAYERS.index(layer) if layer in LAYERS else None


def tool_of(layer):
    return layer.split("/")[0] if "/" in layer else None


def points_up(own, layer):
    """True when `own` may not include `layer`: one above it, or a job of
    another tool."""
    if rank(layer) is None or rank(layer) > rank(own):
        return True
    return tool_of(layer) is not None and tool_of(layer) != tool_of(own)


def sources(root, prefix=""):
    """(path, layer) of every header and source file under a layered root."""
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == root:
            continue
        yield path, prefix + path.relative_to(root).parts[0]


def violations(files):
    for path, own in files:
        if own == "testsupport":
            continue
        is_test = path.stem.endswith("_test")
        if rank(own) is None:
            yield f"{path}: folder {own}/ is not a layer"
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            layer = layer_of_include(match.group(1))
            if layer == "testsupport" and is_test:
                continue
            if points_up(own, layer):
                yield f'{path}:{number}: {own}/ includes "{match.group(1)}"'


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    files = list(sources(root / "src"))
    for tool in TOOL_JOBS:
        files += list(sources(root / "tools" / tool, tool + "/"))
    found = list(violations(files))
    for v in found:
        print(v)
    print(f"{len(files)} files, {len(found)} include(s) pointing up")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
