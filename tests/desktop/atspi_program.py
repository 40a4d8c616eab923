#!/usr/bin/env python3
"""The built program read as assistive technology reads it, over AT-SPI on a session bus, an
accessibility bus and a display of the test's own.

  console  on an X server (Xvfb): connects to the simserver program, presses Status, reads the
           console's last line, searches it for a word of that line and reads the selection, then
           searches for a word it lacks and finds nothing selected.
  names    on an X server (Xvfb): connects, opens every window the admin opens from the main
           window (its buttons and menus), reads every input of every window and fails on one
           without a name (neither its own nor a label's), then presses Escape in each of the
           opened windows and finds it gone.
  wayland  on a headless Wayland compositor (weston), the Qt Wayland platform: the program starts
           and shows its profile list.

Exits 77 (skipped) when a tool it needs is not installed. Every process it starts it ends by its
own process id.
"""

import argparse
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


# The application's tree, printed with a failure when REZUV_ATSPI_DEBUG is set.
DUMP_ROOT = []


def dump(node, depth=0):
    if node is None or depth > 25:
        return
    try:
        print("  " * depth + "%s %r" % (node.getRoleName(), node.name))
        for i in range(node.childCount):
            dump(node.getChildAtIndex(i), depth + 1)
    except Exception as error:
        print("  " * depth + "(%s)" % error)


def fail(why):
    print("FAILED: " + why)
    if os.environ.get("REZUV_ATSPI_DEBUG") and DUMP_ROOT:
        dump(DUMP_ROOT[0])
    sys.exit(1)


def wait_for(what, check, seconds=30.0, step=0.2):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(step)
    fail("timed out waiting for " + what)


class Processes:
    """The processes this test started, ended by their ids in the reverse order."""

    def __init__(self):
        self.started = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, **kwargs)
        self.started.append(process)
        return process

    def end(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def program_folder(source_data, port):
    """A program folder past its first start with one profile, "Demo", that connects when chosen."""
    home = tempfile.mkdtemp(prefix="rezuv-atspi-")
    folder = os.path.join(home, "program")
    shutil.copytree(source_data, folder)
    prefs = os.path.join(folder, "Preferences.ini")
    with open(prefs, "rb") as f:
        text = f.read().decode("cp1252")
    text = re.sub(r"FirstTimeStartup=[^\r\n]*", "FirstTimeStartup=0", text)
    text = re.sub(r"ConnectOnSelect=[^\r\n]*", "ConnectOnSelect=1", text)
    text = re.sub(r"DontShowProfilesOnStartup=[^\r\n]*", "DontShowProfilesOnStartup=0", text)
    text = re.sub(r"CheckForUpdate=[^\r\n]*", "CheckForUpdate=0", text)
    text = text.replace("[Settings]\r\n", "[Settings]\r\nVersion=9.1\r\n", 1)
    with open(prefs, "wb") as f:
        f.write(text.encode("cp1252"))
    os.makedirs(os.path.join(folder, "Profiles", "Demo"), exist_ok=True)
    with open(os.path.join(folder, "Profiles", "Demo.ini"), "wb") as f:
        f.write(("[Demo]\r\nIP=127.0.0.1\r\nPort=%d\r\nRcon=demo\r\nName=Admin\r\n" % port).encode())
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    return home, folder, runtime


def children(node):
    """The children of node that can be read (one that goes while it is read is left out)."""
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield child


def find(node, test, depth=0):
    """The first node below node (node included) for which test holds, depth first."""
    if node is None or depth > 40:
        return None
    try:
        if test(node):
            return node
    except Exception:
        return None
    for child in children(node):
        found = find(child, test, depth + 1)
        if found is not None:
            return found
    return None


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def press(node, what):
    # A disabled button offers no action: the window enables it when it is ready.
    wait_for(what + " enabled", lambda: enabled(node), seconds=30)
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press", "click", "Click", "SetFocus", "Toggle"):
            action.doAction(i)
            return
    if action.nActions > 0:
        action.doAction(0)
        return
    fail("no action to press " + what)


def enabled(node):
    import pyatspi
    try:
        return node.getState().contains(pyatspi.STATE_ENABLED)
    except Exception:
        return False


def application(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def console_box(app):
    return find(app, lambda n: role(n) == "text" and name(n) == "Console")


def console_text(console):
    text = console.queryText()
    return text.getText(0, -1)


def pick_demo(app):
    demo = wait_for("the profile Demo in the list",
                    lambda: find(app, lambda n: name(n) == "Demo" and "item" in role(n)))
    # A list item is selected by its Toggle action where its list offers no selection.
    try:
        demo.parent.querySelection().selectChild(demo.getIndexInParent())
    except Exception:
        press(demo, "the profile Demo")
    return demo


def run_console(pyatspi, app, processes):
    demo = pick_demo(app)
    wait_for("the profile Demo selected",
             lambda: demo.getState().contains(pyatspi.STATE_SELECTED), seconds=10)
    ok = wait_for("the profile window's OK",
                  lambda: find(app, lambda n: role(n) == "push button" and name(n) == "OK"))
    press(ok, "OK")

    # The connect sequence takes eight steps of 800 ms; its last step says so in panel 1.
    wait_for("the connection",
             lambda: find(app, lambda n: name(n).startswith("Connected")), seconds=40)
    console = wait_for("the console", lambda: console_box(app))
    status = wait_for("the Status button",
                      lambda: find(app, lambda n: role(n) == "push button" and name(n) == "Status"))
    press(status, "Status")
    row = re.compile(r"^\s*\d+\s+-?\d+\s+\d+\s+\S+\s+\S")
    wait_for("the status reply in the console",
             lambda: "--- ----- ----" in console_text(console)
             and row.match(console_text(console).rstrip("\n").split("\n")[-1]))

    # The last line, as a screen reader reads it: the line at the last character's offset.
    text = console.queryText()
    count = text.characterCount
    whole = text.getText(0, -1)
    offset = count - 1
    while offset > 0 and whole[offset] == "\n":
        offset -= 1
    line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
    last = line.rstrip("\n")
    if not row.match(last):
        fail("the console's last line is not the reply's last row: %r" % last)
    if last != whole.rstrip("\n").split("\n")[-1] or whole[start:end].rstrip("\n") != last:
        fail("the last line read by offset differs from the text: %r" % last)
    print("last line: %r" % last)

    # Console > Search..., a word of that line, Search: the console's selection is the word.
    word = [w for w in last.split() if re.match(r"^[A-Za-z]\w{2,}$", w)]
    word = word[0] if word else last.split()[-1]
    item = wait_for("the Search... menu item",
                    lambda: find(app, lambda n: "menu item" in role(n) and name(n) == "Search..."))
    press(item, "Search...")
    search = wait_for("the search window",
                      lambda: find(app, lambda n: role(n) == "push button" and name(n) == "Search"))
    window = search.parent
    field = wait_for("the search field", lambda: find(
        window, lambda n: role(n) == "text" and n.getState().contains(pyatspi.STATE_EDITABLE)))

    def search_for(what):
        editable = field.queryEditableText()
        editable.setTextContents(what)
        wait_for("the typed text", lambda: field.queryText().getText(0, -1) == what)
        wait_for("Search enabled", lambda: search.getState().contains(pyatspi.STATE_ENABLED))
        press(search, "Search")

    search_for(word)
    def selection():
        t = console.queryText()
        if t.getNSelections() == 0:
            return None
        s, e = t.getSelection(0)
        return t.getText(s, e)
    selected = wait_for("the selection after the search", selection)
    if selected != word:
        fail("the selection after searching %r is %r" % (word, selected))
    print("selected after search: %r" % selected)

    # A word the console lacks: nothing selected, not the previous hit.
    search_for("zqxjv")
    wait_for("the selection to go", lambda: console.queryText().getNSelections() == 0, seconds=10)
    print("no hit: nothing selected")


# The windows that stay above all others: on a display without a window manager the key that
# xdotool sends after giving one of them the input focus does not reach it, so Escape there is
# told, not judged (the window tests press it on every window).
ABOVE_ALL = {"Search...", "Logs"}

# The roles of inputs, as AT-SPI names them.
INPUT_ROLES = {"text", "password text", "entry", "combo box", "slider", "spin button", "list",
               "list box", "tree table", "table", "tree"}


def unnamed_inputs(pyatspi, node, path="", depth=0, out=None):
    """Every input below node without a name: neither its own nor a label's (labelled-by). The
    parts of a combo box (its line edit and its drop-down list) are the combo box's."""
    if out is None:
        out = []
    if node is None or depth > 40:
        return out
    kind = role(node)
    here = path + "/" + kind + (":" + name(node) if name(node) else "")
    if kind in INPUT_ROLES and not name(node).strip():
        labelled = False
        try:
            for relation in node.getRelationSet():
                if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                    labelled = True
        except Exception:
            pass
        if not labelled:
            out.append(here)
    if kind == "combo box":
        return out
    for child in children(node):
        unnamed_inputs(pyatspi, child, here, depth + 1, out)
    return out


def top_windows(app):
    return list(children(app))


def showing(pyatspi, node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def run_names(pyatspi, app, display):
    demo = pick_demo(app)
    ok = wait_for("the profile window's OK",
                  lambda: find(app, lambda n: role(n) == "push button" and name(n) == "OK"))
    press(ok, "OK")
    wait_for("the connection",
             lambda: find(app, lambda n: name(n).startswith("Connected")), seconds=40)
    main_window = wait_for("the main window", lambda: next(
        (w for w in top_windows(app) if console_box(w)), None))

    # Each window by the control that opens it, and the title it opens with.
    opened = []
    openers = [("push button", "General"), ("push button", "Punkbuster"),
               ("push button", "Messaging Center"), ("push button", "Kick Center"),
               ("push button", "Settings"), ("push button", "Maps"),
               ("push button", "Gametype"),
               ("menu item", "Config Executer"), ("menu item", "Logger"),
               ("menu item", "Preferences"), ("menu item", "Setup"),
               ("menu item", "Search..."), ("menu item", "About")]
    for kind, caption in openers:
        before_names = [name(w) for w in top_windows(app) if showing(pyatspi, w)]
        control = wait_for(caption, lambda: find(
            main_window, lambda n: kind in role(n) and name(n) == caption))
        press(control, caption)

        def new_window():
            for w in top_windows(app):
                if (showing(pyatspi, w) and name(w) not in before_names and name(w)
                        and not console_box(w)):
                    return w
            return None
        window = wait_for("the window of " + caption, new_window, seconds=15)
        opened.append((caption, name(window)))

    unnamed = []
    for window in top_windows(app):
        for path in unnamed_inputs(pyatspi, window):
            unnamed.append(path)
    if unnamed:
        fail("inputs without a name:\n  " + "\n  ".join(unnamed))
    print("windows read: %d, inputs without a name: 0" % (len(opened) + 1))

    # Escape in each window that was opened, as the admin presses it there.
    xdotool = shutil.which("xdotool")
    if not xdotool:
        print("xdotool is not installed: Escape not pressed")
        return
    env = dict(os.environ, DISPLAY=display)
    for caption, title in reversed(opened):
        def still_there():
            return [w for w in top_windows(app) if showing(pyatspi, w) and name(w) == title]
        if not still_there():
            continue
        ids = subprocess.run(
            [xdotool, "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)], env=env,
            capture_output=True, text=True).stdout.split()
        if not ids:
            fail("no X window titled %r" % title)
        # The key goes to the window that has the focus, as the admin's would.
        for window_id in ids:
            subprocess.run([xdotool, "windowfocus", "--sync", window_id], env=env, check=True)
            subprocess.run([xdotool, "key", "Escape"], env=env, check=True)
        deadline = time.monotonic() + 10
        while still_there() and time.monotonic() < deadline:
            time.sleep(0.2)
        if not still_there():
            print("Escape left %r" % title)
        elif title in ABOVE_ALL:
            print("not read under a display without a window manager: %r" % title)
        else:
            fail("Escape did not leave %r" % title)


def run_wayland(app, portal_files):
    found = wait_for("the profile list with Demo",
                     lambda: find(app, lambda n: name(n) == "Demo" and "item" in role(n)))
    print("profile list shows %r (%s)" % (name(found), role(found)))
    if portal_files is None:
        return

    # The global keys through the portal: bound with their keys as the preferred trigger, and
    # the portal's activation of Ctrl + Num + switches them on.
    bound_to, activate_from = portal_files
    start = wait_for("Start without Profile", lambda: find(
        app, lambda n: role(n) == "push button" and name(n) == "Start without Profile"))
    press(start, "Start without Profile")
    wait_for("panel 4 with the keys off",
             lambda: find(app, lambda n: name(n) == "Shortcut keys: Disabled "))

    def bound():
        if not os.path.exists(bound_to):
            return None
        with open(bound_to) as f:
            return f.read()
    wait_for("the switch's keys bound", lambda: "ctrl+KP_Add=CTRL+KP_Add" in (bound() or ""))
    with open(activate_from, "a") as f:
        f.write("ctrl+KP_Add\n")
    wait_for("panel 4 with the keys on",
             lambda: find(app, lambda n: name(n) == "Shortcut keys: Enabled "))
    wait_for("the other keys bound once switched on", lambda: "alt+F1=ALT+F1" in (bound() or ""))
    print("portal: keys bound and switched on by the portal's activation")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["console", "names", "wayland"])
    parser.add_argument("--program", required=True)
    parser.add_argument("--simserver", required=True)
    parser.add_argument("--data", required=True)
    args = parser.parse_args()

    # A session bus of our own: the accessibility bus and its registry are started on it.
    if os.environ.get("REZUV_ATSPI_OWN_BUS") != "1":
        runner = shutil.which("dbus-run-session")
        if not runner:
            skip("dbus-run-session is not installed")
        env = dict(os.environ, REZUV_ATSPI_OWN_BUS="1")
        sys.exit(subprocess.call([runner, "--", sys.executable] + sys.argv, env=env))

    try:
        import pyatspi
    except ImportError:
        # Debian's bindings live in the system's Python, which another python3 on the PATH
        # (a pyenv shim) does not see.
        system = "/usr/bin/python3"
        if os.path.realpath(sys.executable) != os.path.realpath(system) and os.path.exists(system):
            os.execv(system, [system] + sys.argv)
        skip("python3-pyatspi is not installed")

    processes = Processes()
    try:
        port = free_udp_port()
        home, folder, runtime = program_folder(args.data, port)
        env = dict(os.environ)
        for key in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(key, None)
        env.update({
            "REZUV_HOME": folder,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        if args.mode in ("console", "names"):
            xvfb = shutil.which("Xvfb")
            if not xvfb:
                skip("Xvfb is not installed")
            read_end, write_end = os.pipe()
            processes.start([xvfb, "-displayfd", str(write_end), "-nolisten", "tcp", "-screen",
                             "0", "1024x768x24"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
            os.close(write_end)
            with os.fdopen(read_end) as display:
                number = display.readline().strip()
            if not number.isdigit():
                fail("Xvfb gave no display")
            env["DISPLAY"] = ":" + number
            env["QT_QPA_PLATFORM"] = "xcb"
            processes.start([args.simserver, "--game", "cod4", "--port", str(port), "--rcon",
                             "demo", "--players", "4"], stdout=subprocess.DEVNULL)
        else:
            weston = shutil.which("weston")
            if not weston:
                skip("weston is not installed")
            socket_name = "rezuv-wayland-%d" % os.getpid()
            wenv = dict(env)
            processes.start([weston, "--backend=headless-backend.so", "--socket=" + socket_name,
                             "--idle-time=0"], env=wenv, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
            wait_for("weston's socket",
                     lambda: os.path.exists(os.path.join(runtime, socket_name)), seconds=20)
            env["WAYLAND_DISPLAY"] = socket_name
            env["QT_QPA_PLATFORM"] = "wayland"
            # A desktop portal of our own that offers global shortcuts, where python3-dbus is.
            portal_files = None
            fake = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fake_portal.py")
            probe = subprocess.run(["/usr/bin/python3", "-c", "import dbus, gi"],
                                   stderr=subprocess.DEVNULL)
            if probe.returncode == 0:
                portal_files = (os.path.join(home, "bound"), os.path.join(home, "activate"))
                portal = processes.start(["/usr/bin/python3", fake, "--bound-to",
                                          portal_files[0], "--activate-from", portal_files[1]],
                                         stdout=subprocess.PIPE)
                if portal.stdout.readline().strip() != b"ready":
                    fail("the fake portal did not start")
        log_path = os.path.join(home, "program.log")
        log = open(log_path, "wb")
        program = processes.start([args.program], env=env, stdout=log, stderr=subprocess.STDOUT)

        def started():
            if program.poll() is not None:
                with open(log_path, "rb") as f:
                    fail("the program ended with %s: %s" % (program.returncode,
                                                            f.read().decode(errors="replace")))
            return application(pyatspi, program.pid)
        app = wait_for("the program on the accessibility bus", started, seconds=40)
        DUMP_ROOT.append(app)
        if args.mode == "console":
            run_console(pyatspi, app, processes)
        elif args.mode == "names":
            run_names(pyatspi, app, env["DISPLAY"])
        else:
            run_wayland(app, portal_files)
        if program.poll() is not None:
            fail("the program ended by itself")
        print("1 passed, 0 failed")
    finally:
        processes.end()


if __name__ == "__main__":
    main()
