#!/usr/bin/env python3
"""Plants each mark a C++ formatter leaves in Markdown into a copy of the project's docs and sees
scripts/check-docs fail on it, naming the fault; the docs as they stand pass, and so does text of
the same shape inside a fenced block.

Usage: check_docs_test.py REPOSITORY   (exit status 1 when a case goes wrong)
"""

import os
import shutil
import subprocess
import sys
import tempfile

# Each case: its name, the lines planted at the end of docs/architecture.md, and the piece of the
# fault line expected (None: passes).
CASES = [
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
    ("the same shapes in a fenced block", "```\n#include <x>\na / b.A c d\n```\n", None),
    ("a plain file name and a version", "See `frm_main.h`, Qt 6.4 and e.g. this.\n", None),
]


def run_case(repository, planted):
    with tempfile.TemporaryDirectory() as root:
        shutil.copytree(os.path.join(repository, "docs"), os.path.join(root, "docs"))
        shutil.copy(os.path.join(repository, "README.md"), root)
        with open(os.path.join(root, "docs", "architecture.md"), "a", encoding="utf-8") as doc:
            doc.write("\n" + planted)
        check = os.path.join(repository, "scripts", "check-docs")
        return subprocess.run([sys.executable, check, root], capture_output=True, text=True)


def main():
    repository = os.path.abspath(sys.argv[1])
    failures = 0
    for name, planted, expected in CASES:
        result = run_case(repository, planted)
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
