#!/usr/bin/env python3
"""Runs scripts/demo on a build folder whose program is a stand-in: the demo stops, naming the
port and REZUV_DEMO_PORT, when its server cannot have its ports, and starts nothing then; with
free ports the program starts only once the server answers, on a program folder and a key folder
of the demo's own, and whatever ends it (the program, a SIGTERM to the program or to the script)
leaves nothing behind in the home or the temporary folder, nor a server running.

Usage: demo_script_test.py REPOSITORY SIMSERVER   (exit status 1 when a case goes wrong)
"""

import json
import os
import select
import signal
import socket
import subprocess
import sys
import tempfile

# The program's stand-in: says what it was started with and whether the demo's server answered
# it, then ends as DEMO_STUB_END asks (exit, a SIGTERM of its own, or a wait for one).
STUB = r'''#!/usr/bin/env python3
import json, os, signal, socket
port = int(os.environ["REZUV_DEMO_PORT"])
probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
probe.settimeout(10)
probe.sendto(b"\xff\xff\xff\xffrcon demo status", ("127.0.0.1", port))
try:
    answered = probe.recvfrom(65536)[0].startswith(b"\xff\xff\xff\xffprint")
except OSError:
    answered = False
home, config = os.environ.get("REZUV_HOME", ""), os.environ.get("XDG_CONFIG_HOME", "")
# What the program would write: a key, and a file in its folder.
os.makedirs(os.path.join(config, "rez-uvelvane"))
open(os.path.join(config, "rez-uvelvane", "secrets.key"), "wb").write(b"k" * 32)
open(os.path.join(home, "Logs", "Console", "Commands.log"), "wb").write(b"status\r\n")
profile = open(os.path.join(home, "Profiles", "Demo.ini"), "rb").read().decode()
with open(os.environ["DEMO_STUB_RECORD"], "w") as record:
    json.dump({"pid": os.getpid(), "answered": answered, "home": home, "config": config,
               "profile": profile}, record)
end = os.environ["DEMO_STUB_END"]
if end == "wait":
    with open(os.environ["DEMO_STUB_READY"], "w") as ready:
        ready.write("started\n")
    signal.pause()
elif end == "term":
    os.kill(os.getpid(), signal.SIGTERM)
'''

LIMIT = 60  # seconds any one step may take before the case fails


def free_base():
    """A port whose demo trio (itself and one above on UDP, 20 above on TCP) is free now."""
    while True:
        held = []
        try:
            udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
            held.append(udp)
            udp.bind(("127.0.0.1", 0))
            base = udp.getsockname()[1]
            if base > 65515:
                continue
            for kind, port in ((socket.SOCK_DGRAM, base + 1), (socket.SOCK_STREAM, base + 20)):
                other = socket.socket(socket.AF_INET, kind)
                held.append(other)
                other.bind(("127.0.0.1", port))
            return base
        except OSError:
            continue
        finally:
            for s in held:
                s.close()


def holder(kind, port):
    s = socket.socket(socket.AF_INET, kind)
    s.bind(("127.0.0.1", port))
    if kind == socket.SOCK_STREAM:
        s.listen()
    return s


def port_free(port):
    try:
        holder(socket.SOCK_DGRAM, port).close()
        return True
    except OSError:
        return False


def leftovers(folder):
    found = []
    for root, dirs, files in os.walk(folder):
        found += [os.path.relpath(os.path.join(root, n), folder) for n in dirs + files]
    return found


class World:
    """A home, a temporary folder and a build folder with the real server and the stand-in."""

    def __init__(self, root, repository, simserver):
        self.repository = repository
        self.home = os.path.join(root, "home")
        self.tmp = os.path.join(root, "tmp")
        self.build = os.path.join(root, "build")
        for folder in (self.home, self.tmp):
            os.makedirs(folder)
        os.makedirs(os.path.join(self.build, "tools", "simserver"))
        os.symlink(simserver, os.path.join(self.build, "tools", "simserver", "simserver"))
        os.makedirs(os.path.join(self.build, "src", "app"))
        stub = os.path.join(self.build, "src", "app", "rez-uvelvane")
        with open(stub, "w") as f:
            f.write(STUB)
        os.chmod(stub, 0o755)
        self.record = os.path.join(root, "record.json")
        self.ready = os.path.join(root, "ready")
        os.mkfifo(self.ready)

    def start(self, base, end="exit"):
        env = dict(os.environ, HOME=self.home, TMPDIR=self.tmp, REZUV_BUILD=self.build,
                   REZUV_DEMO_PORT=str(base), DEMO_STUB_RECORD=self.record,
                   DEMO_STUB_END=end, DEMO_STUB_READY=self.ready)
        env.pop("XDG_CONFIG_HOME", None)
        env.pop("REZUV_HOME", None)
        return subprocess.Popen([os.path.join(self.repository, "scripts", "demo")], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def run(self, base, end="exit"):
        script = self.start(base, end)
        out, err = script.communicate(timeout=LIMIT)
        return script.returncode, out, err

    def started(self):
        if not os.path.exists(self.record):
            return None
        with open(self.record) as f:
            return json.load(f)

    def clean(self):
        """What the demo left in the home and the temporary folder."""
        return leftovers(self.home) + leftovers(self.tmp)


def stops_on_a_taken_port(world, kind, offset, named):
    base = free_base()
    with holder(kind, base + offset):
        status, _, err = world.run(base)
    problems = []
    if status == 0:
        problems.append("the demo went on")
    for piece in (named % (base + offset), "REZUV_DEMO_PORT"):
        if piece not in err:
            problems.append(f"not said: {piece}")
    if world.started():
        problems.append("the program was started")
    return problems, err


def case_server_port_taken(world):
    return stops_on_a_taken_port(world, socket.SOCK_DGRAM, 0, "UDP 127.0.0.1:%d")


def case_lookup_port_taken(world):
    return stops_on_a_taken_port(world, socket.SOCK_STREAM, 20, "TCP 127.0.0.1:%d")


def case_not_a_port(world):
    status, _, err = world.run("0289x")
    problems = [] if status == 2 and "REZUV_DEMO_PORT must be" in err else ["not refused"]
    if world.started():
        problems.append("the program was started")
    return problems, err


def ran_in_its_own_folder(world, base, status, expected_status, err):
    problems = []
    if status != expected_status:
        problems.append(f"exit status {status}, not {expected_status}")
    record = world.started()
    if not record:
        return problems + ["the program was not started"], err
    if not record["answered"]:
        problems.append("the server did not answer when the program started")
    demo = os.path.dirname(record["home"])
    if os.path.dirname(demo) != world.tmp or os.path.dirname(record["config"]) != demo:
        problems.append(f"not in one folder of the demo's own: {record}")
    if f"Port={base}\r\n" not in record["profile"]:
        problems.append(f"the profile is not on port {base}")
    if not port_free(base):
        problems.append("the server still runs")
    return problems, err


def case_program_ends(world):
    base = free_base()
    status, _, err = world.run(base)
    return ran_in_its_own_folder(world, base, status, 0, err)


def case_program_terminated(world):
    base = free_base()
    status, _, err = world.run(base, end="term")
    return ran_in_its_own_folder(world, base, status, 128 + signal.SIGTERM, err)


def case_script_terminated(world):
    base = free_base()
    script = world.start(base, end="wait")
    # Opened beside the stand-in's write; a demo that never starts it must not hold us here.
    ready = os.open(world.ready, os.O_RDONLY | os.O_NONBLOCK)
    try:
        if not select.select([ready], [], [], LIMIT)[0] or not os.read(ready, 64):
            script.kill()
            return ["the program did not start"], script.communicate()[1]
    finally:
        os.close(ready)
    script.send_signal(signal.SIGTERM)
    _, err = script.communicate(timeout=LIMIT)
    problems, err = ran_in_its_own_folder(world, base, script.returncode,
                                          128 + signal.SIGTERM, err)
    try:
        os.kill(world.started()["pid"], 0)
        problems.append("the program still runs")
    except ProcessLookupError:
        pass
    return problems, err


CASES = [
    ("the server's UDP port is taken", case_server_port_taken),
    ("the address look-up's TCP port is taken", case_lookup_port_taken),
    ("REZUV_DEMO_PORT is no port", case_not_a_port),
    ("the program ends", case_program_ends),
    ("the program gets SIGTERM", case_program_terminated),
    ("the script gets SIGTERM", case_script_terminated),
]


def main():
    repository = os.path.abspath(sys.argv[1])
    simserver = os.path.abspath(sys.argv[2])
    failures = 0
    for name, case in CASES:
        with tempfile.TemporaryDirectory() as root:
            world = World(root, repository, simserver)
            try:
                problems, err = case(world)
            except subprocess.TimeoutExpired:
                problems, err = [f"no end within {LIMIT} s"], ""
            left = world.clean()
            if left:
                problems.append(f"left behind: {left}")
        if problems:
            failures += 1
            print(f"FAIL {name}: {'; '.join(problems)}\n{err}")
        else:
            print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
