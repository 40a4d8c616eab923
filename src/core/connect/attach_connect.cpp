/*
 * Creates a window's connect sequence on first request and afterwards hands back the one found
 * among the window's children.
 */
#include "attach_connect.h"

#include "core/connect/connect_controls.h"
#include "core/connect/connect_sequence.h"

#include "ui/form.h"

namespace core {

ConnectSequence& AttachConnect(const ConnectControls& main) {
    if (ConnectSequence* attached = ConnectSequence::of(main.window))
        return *attached;
    return *new ConnectSequence(main);
}

}  // namespace core
