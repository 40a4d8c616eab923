#!/usr/bin/python3
"""A desktop portal of the test's own on the session bus, with the GlobalShortcuts interface
alone: it opens sessions, records the shortcuts bound, and activates one when the file named by
--activate-from holds its id (one id a line, read once a second). Each bind is appended to
--bound-to as one line of "id=trigger" pairs. Ends on SIGTERM."""

import argparse
import os
import signal

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"
REQUEST = "org.freedesktop.portal.Request"


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass


class Portal(dbus.service.Object):
    def __init__(self, bus, bound_to):
        super().__init__(bus, PATH)
        self.bus = bus
        self.bound_to = bound_to
        self.sessions = []
        self.requests = []

    def request(self, sender, token):
        path = "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)
        request = Request(self.bus, path)
        self.requests.append(request)
        return path, request

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SHORTCUTS and name == "version":
            return dbus.UInt32(1)
        raise dbus.exceptions.DBusException("no such property",
                                            name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(SHORTCUTS, in_signature="a{sv}", out_signature="o",
                         sender_keyword="sender")
    def CreateSession(self, options, sender=None):
        path, request = self.request(sender, str(options["handle_token"]))
        session = "%s/session/%s/%s" % (PATH, sender[1:].replace(".", "_"),
                                        str(options["session_handle_token"]))
        self.sessions.append(session)
        GLib.timeout_add(50, lambda: request.Response(
            dbus.UInt32(0), {"session_handle": dbus.String(session)}) and False)
        return dbus.ObjectPath(path)

    @dbus.service.method(SHORTCUTS, in_signature="oa(sa{sv})sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent, options, sender=None):
        path, request = self.request(sender, str(options["handle_token"]))
        with open(self.bound_to, "a") as out:
            out.write(" ".join("%s=%s" % (str(s[0]), str(s[1].get("preferred_trigger", "")))
                               for s in shortcuts) + "\n")
        GLib.timeout_add(50, lambda: request.Response(
            dbus.UInt32(0), {"shortcuts": dbus.Array(shortcuts, signature="(sa{sv})")}) and False)
        return dbus.ObjectPath(path)

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Activated(self, session, shortcut, timestamp, options):
        pass

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Deactivated(self, session, shortcut, timestamp, options):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bound-to", required=True)
    parser.add_argument("--activate-from", required=True)
    args = parser.parse_args()
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(PORTAL, bus)
    portal = Portal(bus, args.bound_to)
    loop = GLib.MainLoop()
    done = set()

    def activate():
        if os.path.exists(args.activate_from):
            with open(args.activate_from) as ids:
                for line in ids:
                    shortcut = line.strip()
                    if shortcut and shortcut not in done and portal.sessions:
                        done.add(shortcut)
                        session = dbus.ObjectPath(portal.sessions[-1])
                        portal.Activated(session, shortcut, dbus.UInt64(0), {})
                        portal.Deactivated(session, shortcut, dbus.UInt64(1), {})
        return True

    GLib.timeout_add(200, activate)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    print("ready", flush=True)
    loop.run()
    del name


if __name__ == "__main__":
    main()
