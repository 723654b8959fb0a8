#!/usr/bin/env python3
"""Folders are layers: a file includes headers of its own folder and of the
folders below it, never of one above, and the code built from it calls and
uses only functions and variables defined there too. The layers of src/
come first; the jobs of each tool stand above all of src/ and reach no
other tool: in tools/mkcat/ the command above the indexer above the
description language, in tools/prn2pdf/ the command above the renderer
above the stream reader. src/ never reaches tools/. Test files may also use
the test support of src/testsupport/.

    check_layers.py SOURCE_DIR BUILD_DIR

The includes are read from the sources; the calls and uses from the symbols
of the objects the build made of them (nm of binutils, which comes with
g++): an object's undefined symbol must be defined by an object of its own
layer or of one below it, unless no object defines it (the C and C++
libraries, libarchive, ...)."""
import argparse
import pathlib
import re
import subprocess
import sys

SRC_LAYERS = ["dos", "state", "console", "names", "output", "catalogue",
              "config", "select", "reports", "shell"]
TOOL_JOBS = {"mkcat": ["language", "indexer", "command"],
             "prn2pdf": ["stream", "render", "command"]}
LAYERS = SRC_LAYERS + [tool + "/" + job for tool, jobs in TOOL_JOBS.items() for job in jobs]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# nm's letters of the global symbols an object defines.
DEFINED = set("BCDGRSTVWiu")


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
    """True when `own` may not reach `layer`: one above it, one that is no
    layer (test support), or a job of another tool."""
    if rank(layer) is None or rank(layer) > rank(own):
        return True
    return tool_of(layer) is not None and tool_of(layer) != tool_of(own)


def layered_roots(root):
    """(folder, layer prefix) of src/ and of each tool."""
    yield root / "src", ""
    for tool in TOOL_JOBS:
        yield root / "tools" / tool, tool + "/"


def layer_of_file(root, path):
    """The layer of a file of the source tree `root`, or None for one in
    no layer's folder (src/main.cpp, bench/)."""
    for folder, prefix in layered_roots(root):
        if folder in path.parents and path.parent != folder:
            return prefix + path.relative_to(folder).parts[0]
    return None


def checked(path, layer):
    """False for the files the layers leave free: tests and test support.
    A folder that is no layer is reported by the include check."""
    return rank(layer) is not None and not path.stem.endswith("_test")


def sources(root):
    """(path, layer) of every header and source file in a layer's folder."""
    for folder, _ in layered_roots(root):
        for path in sorted(folder.rglob("*")):
            layer = layer_of_file(root, path)
            if path.suffix in (".h", ".cpp") and layer is not None:
                yield path, layer


def upward_includes(files):
    for path, own in files:
        if own == "testsupport":
            continue
        if rank(own) is None:
            yield f"{path}: folder {own}/ is not a layer"
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            layer = layer_of_include(match.group(1))
            if layer == "testsupport" and path.stem.endswith("_test"):
                continue
            if points_up(own, layer):
                yield f'{path}:{number}: {own}/ includes "{match.group(1)}"'


def objects(root, build):
    """(object, source, layer) of every object the build made of a source
    in a layer's folder (CMakeFiles/<target>.dir/<source>.o)."""
    targets = build / "CMakeFiles"
    for obj in sorted(targets.glob("*.dir/**/*.o")):
        source = root.joinpath(*obj.relative_to(targets).parts[1:]).with_suffix("")
        layer = layer_of_file(root, source) if source.exists() else None
        if layer is not None:
            yield obj, source, layer


def symbol_line(line):
    """(object, nm letter, demangled name) of a line of `nm -A -C`."""
    obj, _, rest = line.partition(":")
    fields = rest.split(None, 1)
    if len(fields[0]) > 1:   # the value, which undefined symbols have none of
        fields = fields[1].split(None, 1)
    return obj, fields[0], fields[1]


def symbols(objs):
    """{object: (defined, undefined)}, the global symbols of each object."""
    table = {str(obj): (set(), set()) for obj, _, _ in objs}
    run = subprocess.run(["nm", "-A", "-C", *table], capture_output=True, text=True, check=True)
    for line in run.stdout.splitlines():
        obj, letter, name = symbol_line(line)
        if letter in DEFINED:
            table[obj][0].add(name)
        elif letter == "U":
            table[obj][1].add(name)
    return table


def definers(objs, table):
    """{symbol: the layers whose objects define it}."""
    layers = {}
    for obj, _, layer in objs:
        for name in table[str(obj)][0]:
            layers.setdefault(name, set()).add(layer)
    return layers


def layer_uses(objs, table):
    """(source, layer, symbol, the layers defining it) of every symbol a
    checked object uses that an object of the build defines."""
    defined = definers(objs, table)
    for obj, source, layer in objs:
        if not checked(source, layer):
            continue
        for name in sorted(table[str(obj)][1]):
            if name in defined:
                yield source, layer, name, defined[name]


def upward_uses(uses):
    for source, own, name, layers in uses:
        if all(points_up(own, layer) for layer in layers):
            yield f"{source}: {own}/ uses {name}, defined in {', '.join(sorted(layers))}/"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("source", type=pathlib.Path)
    parser.add_argument("build", type=pathlib.Path)
    args = parser.parse_args()
    files = list(sources(args.source))
    objs = list(objects(args.source, args.build))
    uses = list(layer_uses(objs, symbols(objs))) if objs else []
    found = list(upward_includes(files)) + list(upward_uses(uses))
    for v in found:
        print(v)
    print(f"{len(files)} files, {len(objs)} objects, {len(uses)} uses of symbols between objects, "
          f"{len(found)} pointing up")
    if not objs or not uses:
        print(f"no objects with symbols in {args.build}: build it first")
        return 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
