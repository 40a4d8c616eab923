/*
 * Plays a system tray's owner over one Xlib connection and watches the root window's children. The
 * constructor connects, selects events on the root window and hooks the socket to read(), which
 * sorts client messages into the dock and minimise lists. The queries keep no state of their own
 * and ask the server afresh at each call. Apart from the constructor and destructor nothing here
 * checks the connection, so open() must have returned true before other calls.
 */
#include "x11_tray_owner.h"

#include <QSocketNotifier>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr long kRequestDock = 0;  // SYSTEM_TRAY_REQUEST_DOCK

}  // namespace

X11TrayOwner::X11TrayOwner(const QByteArray& display) : m_display(XOpenDisplay(display)) {
    if (!m_display)
        return;
    m_root = DefaultRootWindow(m_display);
    // MANAGER and WM_CHANGE_STATE come to the root window; maps and unmaps of its children too.
    XSelectInput(m_display, m_root, StructureNotifyMask | SubstructureNotifyMask);
    // Never mapped: it exists because a selection is owned by a window, and the MANAGER message
    // names it.
    m_window = XCreateSimpleWindow(m_display, m_root, 0, 0, 1, 1, 0, 0, 0);
    XSync(m_display, False);
    m_notifier =
        std::make_unique<QSocketNotifier>(ConnectionNumber(m_display), QSocketNotifier::Read);
    // The notifier is also the connection's context object, so the lambda holding this is dropped
    // with it.
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { read(); });
}

X11TrayOwner::~X11TrayOwner() {
    // Goes first because it watches the socket that XCloseDisplay closes.
    m_notifier.reset();
    if (m_display)
        XCloseDisplay(m_display);
}

void X11TrayOwner::ownTray() {
    // On screen 0 this gives _NET_SYSTEM_TRAY_S0.
    const QByteArray selection =
        "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(m_display));
    const Atom tray = atom(selection.constData());
    XSetSelectionOwner(m_display, tray, m_window, CurrentTime);
    XEvent manager{};
    manager.xclient.type = ClientMessage;
    manager.xclient.window = m_root;
    manager.xclient.message_type = atom("MANAGER");
    manager.xclient.format = 32;
    manager.xclient.data.l[0] = CurrentTime;
    manager.xclient.data.l[1] = long(tray);
    manager.xclient.data.l[2] = long(m_window);
    // This connection selected the same mask on the root window, so read() gets this message back,
    // counts it and records nothing.
    XSendEvent(m_display, m_root, False, StructureNotifyMask, &manager);
    XSync(m_display, False);
}

int X11TrayOwner::read() {
    int count = 0;
    const Atom opcode = atom("_NET_SYSTEM_TRAY_OPCODE");
    const Atom changeState = atom("WM_CHANGE_STATE");
    // XPending returns 0 instead of blocking, so XNextEvent is called only when an event is
    // queued.
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        // Counts map, unmap and other events too, so a result above 0 does not mean that either
        // list grew.
        ++count;
        if (event.type != ClientMessage)
            continue;
        const XClientMessageEvent& message = event.xclient;
        if (message.message_type == opcode && message.data.l[1] == kRequestDock)
            m_docks.push_back(static_cast<unsigned long>(message.data.l[2]));
        else if (message.message_type == changeState && message.data.l[0] == IconicState)
            m_minimises.push_back(message.window);
    }
    return count;
}

qint64 X11TrayOwner::processOf(unsigned long window) const {
    const QByteArray pid = property(window, "_NET_WM_PID", XA_CARDINAL, 32);
    // Xlib hands 32-bit items over as longs.
    return pid.size() == sizeof(long) ? qint64(*reinterpret_cast<const unsigned long*>(pid.data()))
                                      : 0;
}

QString X11TrayOwner::title(unsigned long window) const {
    return QString::fromUtf8(property(window, "_NET_WM_NAME", AnyPropertyType, 8));
}

QByteArray X11TrayOwner::property(unsigned long window, const char* name, unsigned long type,
                                  int format) const {
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QByteArray value;
    // The length counts 32-bit units, so at most 1024 bytes of a title are read.
    if (XGetWindowProperty(m_display, window, atom(name), 0, 256, False, type, &actualType,
                           &actualFormat, &items, &after, &data) == Success &&
        data && actualFormat == format) {
        const qsizetype itemSize = format == 32 ? qsizetype(sizeof(long)) : format / 8;
        value = QByteArray(reinterpret_cast<const char*>(data), qsizetype(items) * itemSize);
    }
    // Outside the branch above, since data can be set even when the format did not match.
    if (data)
        XFree(data);
    return value;
}

unsigned long X11TrayOwner::shownWindow(qint64 pid, const QString& titlePrefix) const {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    unsigned long found = 0;
    if (!XQueryTree(m_display, m_root, &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        // Only direct children of the root are tried, and the first match ends the loop.
        if (shown(children[i]) && processOf(children[i]) == pid &&
            title(children[i]).startsWith(titlePrefix))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

bool X11TrayOwner::shown(unsigned long window) const {
    XWindowAttributes attributes;
    // IsViewable needs the ancestors mapped as well as the window.
    return XGetWindowAttributes(m_display, window, &attributes) &&
           attributes.map_state == IsViewable;
}

void X11TrayOwner::close(unsigned long window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = atom("WM_PROTOCOLS");
    message.xclient.format = 32;
    message.xclient.data.l[0] = long(atom("WM_DELETE_WINDOW"));
    message.xclient.data.l[1] = CurrentTime;
    // With no event mask the message goes to the client that created the window. It may take a
    // while to react, so callers wait for the effect.
    XSendEvent(m_display, window, False, NoEventMask, &message);
    XSync(m_display, False);
}

unsigned long X11TrayOwner::atom(const char* name) const {
    return XInternAtom(m_display, name, False);
}
