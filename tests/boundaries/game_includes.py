#!/usr/bin/env python3
"""Game code reaches devices and engine back-ends only through the engine's
public headers, and its floors include downwards only.

Fails when a source under game/ includes a back-end library's header (GL,
EGL, SDL and its mixer, SQLite, JNI outside the native callbacks), a header
of an engine back-end folder (render/gles2, render/null, text/ttf,
audio/mixer, platform/window, ...), a header of the desktop runner or the
tools, or a header of a game floor that is not below its own (app at the
bottom; screens and activities on it, apart; top above all). With
--self-check it first proves on a small made-up tree that each kind of
include is caught.
"""
import sys

import include_scan

# Headers of the libraries behind the engine's back-ends, by path prefix.
BACKEND_HEADERS = [
    ("GL/", "GL"), ("GLES/", "GL ES"), ("GLES2/", "GL ES"), ("GLES3/", "GL ES"), ("KHR/", "Khronos"),
    ("EGL/", "EGL"), ("SDL", "SDL"), ("SDL2/", "SDL"), ("sqlite3", "SQLite"), ("jni.h", "JNI"),
    ("jni_md.h", "JNI"),
]
# The game's half of the JNI bridge: the callbacks the host activity calls.
JNI_BRIDGE = {"game/app/NativeCallbacks.cpp"}
# Engine folders one level down that are a module's public face rather than
# a back-end: the host bridge is a module of its own (its back-ends are
# host/desktop and host/jni).
PUBLIC_SUBFOLDERS = {"platform/host"}
# The game's floors and the floors each may include (its own always).
GAME_FLOORS = {
    "app": set(),
    "screens": {"app"},
    "activities": {"app"},
    "top": {"app", "screens", "activities"},
}


def problem(rel, header):
    """Why `rel` may not include `header`, or None."""
    for prefix, what in BACKEND_HEADERS:
        if header == prefix or header.startswith(prefix):
            if what == "JNI" and rel in JNI_BRIDGE:
                return None
            return f"{what} header"
    parts = header.split("/")
    folder = "/".join(parts[1:-1])
    if parts[0] == "engine" and len(parts) >= 4 and folder not in PUBLIC_SUBFOLDERS:
        return f"engine back-end header (engine/{folder}/)"
    if parts[0] in ("desktop", "tools"):
        return f"{parts[0]}/ header (the game sits below the runner and the tools)"
    if parts[0] == "game" and len(parts) >= 3:
        own = rel.split("/")[1]
        if own not in GAME_FLOORS:
            return f"game/{own}/ is on no floor of the game"
        theirs = parts[1]
        if theirs != own and theirs not in GAME_FLOORS[own]:
            return f"game/{theirs}/ is not below game/{own}/"
    return None


# The self-check's made-up tree: each kind of include is caught; public
# headers and the bridge pass.
PLANTED = {
    "game/app/A.cpp": ["#include <GLES2/gl2.h>", '#include "engine/render/gles2/GlesRenderer.h"'],
    "game/screens/B.h": ["  #  include <SDL.h>", "#include <SDL_mixer.h>", "#include <EGL/egl.h>"],
    "game/activities/C.cpp": ["#include <sqlite3.h>", "#include <jni.h>",
                              '#include "engine/render/null/NullRenderer.h"'],
    "game/top/D.cpp": ['#include "engine/platform/host/jni/JniHost.h"', '#include "desktop/Session.h"'],
    "game/app/F.cpp": ['#include "game/top/Levels.h"', '#include "game/screens/LevelScreen.h"'],
    "game/screens/G.cpp": ['#include "game/activities/ActivityScene.h"', '#include "tools/artpack/Atlas.h"'],
    "game/activities/H.h": ['#include "game/screens/LoadingScreen.h"', '#include "game/top/Routes.h"'],
    "game/extra/I.cpp": ['#include "game/app/Globals.h"'],
}
CLEAN = {
    "game/app/NativeCallbacks.cpp": ["#include <jni.h>"],
    "game/app/E.cpp": ['#include "engine/render/Renderer.h"', '#include "engine/platform/host/HostBridge.h"',
                       "#include <vector>", '#include "game/app/Globals.h"', "// #include <SDL.h>"],
    "game/top/J.cpp": ['#include "game/screens/LevelScreen.h"', '#include "game/activities/ActivityScene.h"',
                       '#include "game/app/Globals.h"', '#include "game/top/Levels.h"'],
    "game/screens/K.cpp": ['#include "game/app/Navigation.h"', '#include "game/screens/LoadingLayer.h"'],
}


if __name__ == "__main__":
    sys.exit(include_scan.main(__doc__, "game", problem, PLANTED, CLEAN,
                               "cross the game's boundary: use the engine's public headers, "
                               "and include only the game's floors below"))
