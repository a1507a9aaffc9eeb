#!/usr/bin/env python3
"""Includes inside the engine point down its module table.

Each folder of engine/ belongs to one module (a back-end sub-folder is a
module of its own, a null back-end sits in its module); a source may include
headers of its own module and of the modules the table lets it use. Fails
with one line per include that points elsewhere, or that comes from or goes
to a folder the table does not know. With --self-check it first proves on a
small made-up tree that wrong includes are caught and right ones pass.
"""
import argparse
import re
import sys
import tempfile
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"(engine/[^"]+)"')
SOURCES = {".h", ".hpp", ".cpp", ".cc"}

# Folder under engine/ -> module (the archive eng_<module> in engine/CMakeLists.txt).
FOLDERS = {
    "base": "base",
    "assets": "assets", "assets/sdl": "assets_sdl",
    "store": "store",
    "render": "render", "render/null": "render", "render/gles2": "gles",
    "text": "text", "text/ttf": "ttf",
    "audio": "audio", "audio/mixer": "mixer",
    "scene": "scene",
    "tween": "tween",
    "nodes": "nodes",
    "particles": "particles",
    "platform": "platform", "platform/headless": "platform", "platform/window": "platform",
    "platform/host": "host", "platform/host/desktop": "host", "platform/host/jni": "host",
}
# Module -> the other modules it may include. Base at the bottom; the scene
# core above the devices it hands to nodes; the kinds of tween, the leaf
# nodes and particles above the scene; the platforms at the top.
ALLOWED = {
    "base": set(),
    "assets": {"base"},
    "store": {"base"},
    "render": {"base", "assets"},
    "text": {"base", "render"},
    "audio": {"base", "assets"},
    "scene": {"base", "render", "text", "audio"},
    "tween": {"base", "scene"},
    "nodes": {"base", "scene", "render", "text"},
    "particles": {"base", "scene", "render", "assets"},
    "assets_sdl": {"base", "assets"},
    "gles": {"base", "assets", "render"},
    "ttf": {"base", "assets", "render", "text"},
    "mixer": {"base", "assets", "audio"},
    "platform": {"base", "render", "gles", "scene"},
    "host": {"base"},
}


def module_of(folder):
    return FOLDERS.get(folder)


def problem(source_folder, header):
    """Why a file of engine/<source_folder> may not include `header`, or None."""
    mine = module_of(source_folder)
    if mine is None:
        return f"engine/{source_folder}/ is in no module of the table"
    folder = "/".join(header.split("/")[1:-1])
    theirs = module_of(folder)
    if theirs is None:
        return f"engine/{folder}/ is in no module of the table"
    if theirs == mine or theirs in ALLOWED[mine]:
        return None
    return f"{mine} may not use {theirs}"


def scan(root):
    found = []
    engine = root / "engine"
    for path in sorted(engine.rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        source_folder = path.parent.relative_to(engine).as_posix()
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            why = problem(source_folder, m.group(1))
            if why:
                found.append(f'{rel}:{number}: includes "{m.group(1)}" ({why})')
    return found


def self_check():
    """Each wrong direction is caught; includes down the table pass."""
    planted = {
        "engine/scene/A.cpp": ['#include "engine/nodes/TextNode.h"', '#include "engine/tween/TweenKit.h"',
                               '#include "engine/particles/EmitterNode.h"', '#include "engine/platform/Platform.h"'],
        "engine/base/B.h": ['#include "engine/scene/SceneNode.h"'],
        "engine/tween/C.cpp": ['  #  include "engine/nodes/ImageNode.h"'],
        "engine/render/D.cpp": ['#include "engine/scene/Conductor.h"', '#include "engine/render/gles2/Gl.h"'],
        "engine/nodes/E.cpp": ['#include "engine/particles/EmitterNode.h"', '#include "engine/conductor/X.h"'],
        "engine/newthing/F.cpp": ['#include "engine/base/Log.h"'],
    }
    clean = {
        "engine/nodes/G.cpp": ['#include "engine/scene/SceneNode.h"', '#include "engine/text/TextRasterizer.h"',
                               '#include "engine/nodes/TextNode.h"', "#include <vector>"],
        "engine/scene/H.cpp": ['#include "engine/render/null/NullTextureCache.h"', '#include "engine/base/Log.h"',
                               '// #include "engine/nodes/TextNode.h"'],
        "engine/platform/window/I.cpp": ['#include "engine/platform/GlPlatform.h"',
                                         '#include "engine/render/gles2/GlesRenderer.h"'],
        "engine/render/null/J.cpp": ['#include "engine/render/Texture.h"'],
    }
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        for rel, lines in {**planted, **clean}.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text("\n".join(lines) + "\n")
        found = scan(root)
    expected = sum(len(lines) for lines in planted.values())
    flagged = [f for f in found if f.split(":")[0] in planted]
    wrong = [f for f in found if f.split(":")[0] in clean]
    if len(flagged) != expected or wrong:
        print(f"self-check: {len(flagged)} of {expected} planted includes caught", file=sys.stderr)
        for f in wrong:
            print(f"self-check: flagged wrongly: {f}", file=sys.stderr)
        return False
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parents[2])
    parser.add_argument("--self-check", action="store_true")
    args = parser.parse_args()
    if args.self_check and not self_check():
        return 1
    if not (args.root / "engine").is_dir():
        print(f"no engine/ folder under {args.root}", file=sys.stderr)
        return 1
    found = scan(args.root)
    for f in found:
        print(f)
    if found:
        print(f"{len(found)} include(s) against the engine's module table (tests/boundaries/engine_includes.py)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
