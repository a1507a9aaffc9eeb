#!/usr/bin/env python3
"""Includes inside the engine point down its module table.

Each folder of engine/ belongs to one module (a back-end sub-folder is a
module of its own, a null back-end sits in its module); a source may include
headers of its own module and of the modules the table lets it use. Fails
with one line per include that points elsewhere, or that comes from or goes
to a folder the table does not know. With --self-check it first proves on a
small made-up tree that wrong includes are caught and right ones pass.
"""
import sys

import include_scan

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
    "platform/web": "platform",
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


def problem(rel, header):
    """Why engine source `rel` may not include `header`, or None."""
    if not header.startswith("engine/"):
        return None
    source_folder = "/".join(rel.split("/")[1:-1])
    mine = FOLDERS.get(source_folder)
    if mine is None:
        return f"engine/{source_folder}/ is in no module of the table"
    folder = "/".join(header.split("/")[1:-1])
    theirs = FOLDERS.get(folder)
    if theirs is None:
        return f"engine/{folder}/ is in no module of the table"
    if theirs == mine or theirs in ALLOWED[mine]:
        return None
    return f"{mine} may not use {theirs}"


# The self-check's made-up tree: each wrong direction is caught; includes
# down the table pass.
PLANTED = {
    "engine/scene/A.cpp": ['#include "engine/nodes/TextNode.h"', '#include "engine/tween/TweenKit.h"',
                           '#include "engine/particles/EmitterNode.h"', '#include "engine/platform/Platform.h"'],
    "engine/base/B.h": ['#include "engine/scene/SceneNode.h"'],
    "engine/tween/C.cpp": ['  #  include "engine/nodes/ImageNode.h"'],
    "engine/render/D.cpp": ['#include "engine/scene/Conductor.h"', '#include "engine/render/gles2/Gl.h"'],
    "engine/nodes/E.cpp": ['#include "engine/particles/EmitterNode.h"', '#include "engine/conductor/X.h"'],
    "engine/newthing/F.cpp": ['#include "engine/base/Log.h"'],
}
CLEAN = {
    "engine/nodes/G.cpp": ['#include "engine/scene/SceneNode.h"', '#include "engine/text/TextRasterizer.h"',
                           '#include "engine/nodes/TextNode.h"', "#include <vector>"],
    "engine/scene/H.cpp": ['#include "engine/render/null/NullTextureCache.h"', '#include "engine/base/Log.h"',
                           '// #include "engine/nodes/TextNode.h"'],
    "engine/platform/window/I.cpp": ['#include "engine/platform/GlPlatform.h"',
                                     '#include "engine/render/gles2/GlesRenderer.h"'],
    "engine/render/null/J.cpp": ['#include "engine/render/Texture.h"'],
}


if __name__ == "__main__":
    sys.exit(include_scan.main(__doc__, "engine", problem, PLANTED, CLEAN,
                               "against the engine's module table (tests/boundaries/engine_includes.py)"))
