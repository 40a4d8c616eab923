#!/usr/bin/env python3
"""Plants each mark a C++ formatter leaves in Markdown, and paths that are not there, into a copy
of the project's docs and sees scripts/check-docs fail on it, naming the fault: in prose, in the
map's bare fences (its Layers and Layout) and in the Layout's folders and the names they hold. The
docs as they stand pass, and so does code of the same shape in a fence that names its language.

Usage: check_docs_test.py REPOSITORY   (exit status 1 when a case goes wrong)
"""

import os
import shutil
import subprocess
import sys
import tempfile

# Each case: its name, the lines planted at the end of docs/architecture.md, and the piece of the
# fault line expected (None: passes).
APPENDED = [
    ("the docs as they stand", "", None),
    ("a heading without its blank", "#Architecture\n", "a heading without its blank"),
    ("a path split at its slashes", "The layer in `src / platform /` holds it.\n",
     "a path split at its slashes"),
    ("a bold mark split in two", "deterministically .3. * *The outside world\n",
     "a bold mark split in two"),
    ("two sentences joined", "through the registry, by name.A window that is not\n",
     "two sentences joined"),
    ("a code span broken over lines", "their sections (`lang::Section{\n    \"X\"}`): a key\n",
     "a code span broken over lines"),
    ("the same shapes in code", "```cpp\n#include <x>\nint c = a / b.A c d;\n```\n", None),
    ("a plain file name and a version", "See `frm_main.h`, Qt 6.4 and e.g. this.\n", None),
    ("a path split in a bare fence", "```\nthe layer src / platform / holds it\n```\n",
     "a path split at its slashes"),
    ("sentences joined in a bare fence", "```\nthrough the registry, by name.A window\n```\n",
     "two sentences joined"),
    ("a fence left open", "```\ntext\n", "a fenced block left open"),
    ("a path in prose that is not there", "The rig is `tests/app/NoSuchRig`.\n",
     "a path that is not there: tests/app/NoSuchRig"),
    ("a folder in prose that is not there", "It lives in src/nowhere/ now.\n",
     "a path that is not there: src/nowhere/"),
    ("paths that are there", "See `src/ui/form.h`, `tests/app/main_window_faces_test`, "
     "`src/core/main/basic_*`, `tests/<name>_model/` and src/platform/.\n", None),
]

# Each case: its name, a line of the Layout and what it becomes, and the piece of the fault line
# expected.
LAYOUT_LINE = "src/platform/   clock.* (Clock, Timer, waitSeconds)  qt_clock.*  sim_clock.*"
EDITED = [
    ("a Layout folder split at its slashes", LAYOUT_LINE,
     LAYOUT_LINE.replace("src/platform/", "src / platform /"), "a path split at its slashes"),
    ("a Layout line that names no folder", LAYOUT_LINE,
     LAYOUT_LINE.replace("src/platform/", "platform"), "a Layout line that names no folder"),
    ("a Layout folder that is not there", LAYOUT_LINE,
     LAYOUT_LINE.replace("src/platform/", "src/platfrom/"), "a folder that is not there"),
    ("a stem that is not there", LAYOUT_LINE, LAYOUT_LINE.replace("qt_clock.*", "qt_clocks.*"),
     "no file qt_clocks.* in src/platform/"),
    ("a file that is not there", "                tray.h qt_tray.* sim_tray.*",
     "                tray_icon.h qt_tray.* sim_tray.*", "no file tray_icon.h in src/platform/"),
    ("a file of another folder", "                tray.h qt_tray.* sim_tray.*",
     "                tray.h qt_tray.* sim_tray.* console_box.*",
     "no file console_box.* in src/platform/"),
    ("a subfolder at a line's start that is not there", "  transport/          LineStore",
     "  transports/          LineStore", "no folder transports/ in src/base/"),
    ("a subfolder before a colon that is not there", "chat/: the chat monitor with timers",
     "chats/: the chat monitor with timers", "no folder chats/ in src/admin/"),
    ("a path through a subfolder that is not there", "assembly/desktop_windows",
     "assembly/desktop_window_table", "no assembly/desktop_window_table in src/desktop/"),
]


def run_case(repository, edit):
    """The check on a copy of the docs that edit changed, beside the tree the map names."""
    with tempfile.TemporaryDirectory() as root:
        shutil.copytree(os.path.join(repository, "docs"), os.path.join(root, "docs"))
        shutil.copy(os.path.join(repository, "README.md"), root)
        for folder in os.listdir(repository):
            if folder not in ("docs", "README.md", "build") and not folder.startswith("."):
                os.symlink(os.path.join(repository, folder), os.path.join(root, folder))
        path = os.path.join(root, "docs", "architecture.md")
        with open(path, encoding="utf-8") as doc:
            text = doc.read()
        with open(path, "w", encoding="utf-8") as doc:
            doc.write(edit(text))
        check = os.path.join(repository, "scripts", "check-docs")
        return subprocess.run([sys.executable, check, root], capture_output=True, text=True)


def replaced_once(text, old, new):
    if text.count(old) != 1:
        raise SystemExit(f"check_docs_test: the map holds '{old}' {text.count(old)} times, not once")
    return text.replace(old, new)


def cases():
    for name, planted, expected in APPENDED:
        yield name, lambda text, planted=planted: text + "\n" + planted, expected
    for name, old, new, expected in EDITED:
        yield name, lambda text, old=old, new=new: replaced_once(text, old, new), expected


def main():
    repository = os.path.abspath(sys.argv[1])
    failures = 0
    for name, edit, expected in cases():
        result = run_case(repository, edit)
        if expected is None:
            ok = result.returncode == 0
        else:
            ok = result.returncode == 1 and expected in result.stdout
        if not ok:
            failures += 1
            print(f"FAIL {name}: exit {result.returncode}\n{result.stdout}{result.stderr}")
        else:
            print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
