#!/usr/bin/env python3
"""Fails when a layer includes a higher one, when the game itself includes a platform library, or when the phone's
own code includes the dormant adapters.

The layers come lowest first, as src/CMakeLists.txt names them; the last one, the host, may include everything. An
include is judged by the file that it reaches: a quoted name is looked for beside the file that includes it, then in
src/, as the compiler looks, and `..` and `.` are resolved first, so no spelling of a path gets round the check.

    scripts/check-layers.py LAYER... [--stamp FILE]
"""

import argparse
import os
import re

from checks import report

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(ROOT, "src")
PLATFORM = re.compile(r"^(SDL|GLES|EGL|X11/|curl/|libsecret|libav|libsw|libwebsockets)")
# They stand beside the social layer in a target of their own, which only the host links.
DORMANT = ("social/adapters/direct/", "social/adapters/stores/", "social/adapters/web/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.MULTILINE)


def layer_of(path, layers):
    """The layer that a path below src/ belongs to: the dormant adapters, a layer's index, or None."""
    if path.startswith(DORMANT):
        return "dormant"
    owners = [index for index, layer in enumerate(layers) if path == layer or path.startswith(layer + "/")]
    return max(owners, key=lambda index: len(layers[index])) if owners else None


def reached(including, name, quoted):
    """What `#include` of `name` in the file `including` (below src/) reaches, relative to src/; None if outside."""
    candidates = [os.path.join(os.path.dirname(including), name)] if quoted else []
    candidates.append(name)
    for candidate in candidates:
        if os.path.exists(os.path.join(SOURCES, candidate)):
            break
    resolved = os.path.normpath(candidate)
    if resolved.startswith(".." + os.sep) or resolved == ".." or os.path.isabs(resolved):
        return None
    return resolved if os.path.exists(os.path.join(SOURCES, resolved)) else None


def problems(layers):
    social = layers.index("social")
    for directory, _, files in os.walk(SOURCES):
        for file in sorted(files):
            if not file.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(directory, file), SOURCES)
            own = layer_of(path, layers)
            if own is None:
                yield f"src/{path}: belongs to no layer of {' '.join(layers)}"
                continue
            own_rank = social if own == "dormant" else own
            with open(os.path.join(SOURCES, path), encoding="utf-8") as text:
                content = text.read()
            for match in INCLUDE.finditer(content):
                mark, name = match.groups()
                line = content.count("\n", 0, match.start()) + 1
                where = f"src/{path}:{line}: #include {mark}{name}{'>' if mark == '<' else mark}"
                if PLATFORM.match(name) and own != len(layers) - 1:
                    yield f"{where}: only the host may include a platform library"
                    continue
                target = reached(path, name, mark == '"')
                if target is None:
                    if mark == '"' and os.path.normpath(os.path.join(os.path.dirname(path), name)).startswith(".."):
                        yield f"{where}: reaches outside src/"
                    continue
                other = layer_of(target, layers)
                if other == "dormant":
                    if own not in ("dormant", len(layers) - 1):
                        yield f"{where}: reaches {target}; only the host may include the dormant adapters"
                elif other is not None and other > own_rank:
                    name_of = "the dormant adapters" if own == "dormant" else layers[own]
                    yield f"{where}: reaches {target}; {name_of} may include only itself and lower layers"


def main():
    options = argparse.ArgumentParser(description="Checks that each layer includes only itself and lower layers.")
    options.add_argument("layers", nargs="+", help="the layers' folders below src/, lowest first")
    options.add_argument("--stamp", help="a file to touch when the check passes")
    arguments = options.parse_args()
    report(list(problems(arguments.layers)), arguments.stamp)


main()
