#include "reply_capture.h"

#include "admin/model/admin_texts.h"

#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/reply_judge.h"
#include "lang/texts.h"
#include "platform/clock.h"
#include "platform/services.h"

#include <QProgressBar>

namespace admin {

void CaptureTick(int& step, QProgressBar* counter, platform::Timer& timer, base::Ticket& capture,
                 const std::function<void(const base::CaptureReply&)>& read) {
    // Read at the tick after its query, though the query went a moment after its own tick.
    const base::CaptureReply* reply = capture.readAtTick();
    if (capture.active() && !reply)
        return;
    counter->setValue(++step);
    // A tick that came while an earlier tick's read was running.
    if (step != 1)
        return;
    const base::CaptureReply taken = reply ? *reply : base::CaptureReply{};
    capture.release();
    timer.setEnabled(false);
    step = 0;
    counter->setValue(0);
    // After the count is back: a box the read shows lets ticks run.
    if (taken.sent)
        read(taken);
}

bool ListingTaken(base::RconTransport& transport, const platform::Services& services,
                  const QString& command, const base::CaptureReply& reply, SaidIn where) {
    if (!reply.sent)
        return false;
    if (!reply.replied) {
        const lang::Text& text = reply.askedAgain() ? texts::kListNotRead : texts::kListNotReadOnce;
        if (where == SaidIn::Box)
            base::ShowRefused(services, base::Refusal::Unanswered, text, command);
        else
            transport.console().append(QLatin1String("\r\n") +
                                       lang::Tr(services.folder, text).arg(command));
        return false;
    }
    // Either way the transport hears of it: a list taken means the password holds again, so a
    // later refusal of it is said again.
    if (where == SaidIn::Box)
        return transport.TookOrShown(command, &reply);
    return transport.TookOrNamed(command, reply);
}

}  // namespace admin
