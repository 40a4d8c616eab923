#include "attach_connect.h"

#include "core/connect/connect_sequence.h"

namespace core {

ConnectSequence& AttachConnect(frmMain& main) {
    if (ConnectSequence* attached = ConnectSequence::of(main))
        return *attached;
    return *new ConnectSequence(main);
}

}  // namespace core
