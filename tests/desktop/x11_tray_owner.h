#pragma once
// A notification area of the test's own on an X server: an X client that owns the tray
// selection _NET_SYSTEM_TRAY_S<screen>, announces it to the screen's clients with a MANAGER
// message, and records the icons that ask it to dock them (SYSTEM_TRAY_REQUEST_DOCK). It also
// watches the screen's top-level windows: which are shown, and which asked to be minimised.
// It docks nothing itself: a request is all a test needs to see.

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QSocketNotifier;
typedef struct _XDisplay Display;

class X11TrayOwner {
public:
    // Connects to the display; open() tells whether that worked. The tray is not owned yet.
    explicit X11TrayOwner(const QByteArray& display);
    ~X11TrayOwner();
    X11TrayOwner(const X11TrayOwner&) = delete;
    X11TrayOwner& operator=(const X11TrayOwner&) = delete;

    bool open() const { return m_display != nullptr; }

    // Takes the tray selection and announces it; the X server has both when this returns.
    void ownTray();

    // Reads the events that have come; the number read.
    int read();

    // The windows that asked to be docked, in order.
    const std::vector<unsigned long>& dockRequests() const { return m_docks; }
    // The windows that asked to be minimised (WM_CHANGE_STATE to the iconic state).
    const std::vector<unsigned long>& minimiseRequests() const { return m_minimises; }

    // The process that made the window (_NET_WM_PID), 0 when it does not say.
    qint64 processOf(unsigned long window) const;
    // The shown top-level window of that process whose title begins with the prefix; 0 if none.
    unsigned long shownWindow(qint64 pid, const QString& titlePrefix) const;
    bool shown(unsigned long window) const;
    // Asks the window to close, as a desktop's close box does (WM_DELETE_WINDOW).
    void close(unsigned long window);

private:
    unsigned long atom(const char* name) const;
    QString title(unsigned long window) const;
    // The window's property of that name, type and format (8 or 32) as its bytes; empty when the
    // window has none such.
    QByteArray property(unsigned long window, const char* name, unsigned long type,
                        int format) const;

    Display* m_display = nullptr;
    unsigned long m_root = 0;
    unsigned long m_window = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::vector<unsigned long> m_docks;
    std::vector<unsigned long> m_minimises;
};
