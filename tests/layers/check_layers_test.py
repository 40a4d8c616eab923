#!/usr/bin/env python3
"""Plants wrong includes and links in a copy of the repository and sees scripts/check-layers
fail on each, naming the fault; the copy as it stands and the includes that are allowed pass.

Usage: check_layers_test.py REPOSITORY   (exit status 1 when a case goes wrong)
"""

import os
import shutil
import subprocess
import sys
import tempfile


def append(path, text):
    def plant(root):
        with open(os.path.join(root, path), "a", encoding="utf-8") as planted:
            planted.write(text)
    return plant


def replace(path, old, new):
    def plant(root):
        full = os.path.join(root, path)
        with open(full, encoding="utf-8") as source:
            text = source.read()
        if old not in text:
            raise AssertionError(f"{path} no longer holds {old!r}: the case needs mending")
        with open(full, "w", encoding="utf-8") as source:
            source.write(text.replace(old, new, 1))
    return plant


SETTINGS_MODEL = "src/settings/model/CMakeLists.txt"
ADMIN = "src/admin/CMakeLists.txt"

# Each case: its name, what it plants, and the piece of the fault line expected (None: passes).
CASES = [
    ("the tree as it stands", None, None),
    ("a header of another subsystem in angle brackets",
     append("src/settings/model/rotation_probe.h", "#include <maps/model/rotation.h>\n"),
     "src/settings/model/rotation_probe.h:1: includes <maps/model/rotation.h> of "
     "rezuv_maps_model, which rezuv_settings_model does not use"),
    ("the same header quoted",
     append("src/settings/model/rotation_probe.h", '#include "maps/model/rotation.h"\n'),
     'includes "maps/model/rotation.h" of rezuv_maps_model'),
    ("a layer above in angle brackets, with blanks",
     append("src/base/probe.cpp", "  #  include   <core/main/frm_main.h>\n"),
     "src/base/probe.cpp:1: includes <core/main/frm_main.h> of rezuv_core"),
    ("system and outside headers in angle brackets",
     append("src/base/probe.cpp", "#include <vector>\n#include <QString>\n#include <sys/types.h>\n"),
     None),
    ("a header of a layer used through another, in angle brackets",
     append("src/admin/probe.cpp", "#include <platform/clock.h>\n"),
     None),
    ("a link the list does not allow",
     replace(SETTINGS_MODEL, "PUBLIC rezuv_base", "PUBLIC rezuv_base rezuv_maps_model"),
     "rezuv_settings_model: its target_link_libraries reach rezuv_maps_model"),
    ("a link to a layer above, reached through it",
     replace(SETTINGS_MODEL, "PUBLIC rezuv_base", "PUBLIC rezuv_base rezuv_ui"),
     "rezuv_settings_model: its target_link_libraries reach rezuv_ui"),
    ("a use the links do not give",
     replace(ADMIN, " rezuv_ucon)", ")"),
     "rezuv_admin: uses rezuv_ucon in docs/architecture.md"),
    ("a library the list leaves out",
     append(ADMIN, "add_library(rezuv_probe STATIC probe.cpp)\n"),
     "rezuv_probe: a library that docs/architecture.md does not list"),
    ("a layer no CMakeLists.txt defines",
     replace("docs/architecture.md", "rezuv_platform          -> ",
             "rezuv_ghost -> base  nothing\nrezuv_platform          -> "),
     "rezuv_ghost: a layer of docs/architecture.md that no CMakeLists.txt defines"),
]


def copy_repository(repo, root):
    for tree in ("src", "tools", "scripts"):
        shutil.copytree(os.path.join(repo, tree), os.path.join(root, tree))
    os.makedirs(os.path.join(root, "docs"))
    shutil.copy(os.path.join(repo, "docs", "architecture.md"), os.path.join(root, "docs"))
    os.makedirs(os.path.join(root, "tests"))
    shutil.copy(os.path.join(repo, "tests", "CMakeLists.txt"), os.path.join(root, "tests"))


def main():
    repo = os.path.abspath(sys.argv[1])
    failed = 0
    for name, plant, expected in CASES:
        with tempfile.TemporaryDirectory() as root:
            copy_repository(repo, root)
            if plant:
                plant(root)
            run = subprocess.run([sys.executable, os.path.join(root, "scripts", "check-layers"),
                                  root], capture_output=True, text=True)
            output = run.stdout + run.stderr
            if expected is None:
                good = run.returncode == 0
            else:
                good = run.returncode == 1 and expected in output
            if not good:
                failed += 1
                print(f"FAIL {name}: exit {run.returncode}, expected "
                      f"{'a pass' if expected is None else repr(expected)}\n{output}")
            else:
                print(f"ok   {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
