/*
 * Turns the secret store's findings into message boxes. One path takes a pending notice, words its
 * reason and shows it; the other hooks two callbacks into the store, one listing the sealed values
 * on disk, the other putting the key doubt to the admin. Both callbacks hold the services by
 * reference, so these must outlive their use.
 */
#include "secret_notice.h"

#include "profile_files.h"
#include "secret_texts.h"

#include "platform/dialogs.h"
#include "platform/secrets.h"
#include "platform/services.h"

namespace base {

namespace {

namespace M = texts::SecretMessages;

QString reasonOf(const platform::ProgramFolder& folder, const platform::OpenNotice& notice) {
    switch (notice.problem) {
        case platform::OpenProblem::KeyMissing:
            return lang::Tr(folder, M::kKeyMissing).arg(notice.keyFile);
        case platform::OpenProblem::KeyUnreadable:
            // One arg call fills both places, so a "%2" within the key file's path is not taken
            // for a marker.
            return lang::Tr(folder, M::kKeyUnreadable).arg(notice.keyFile, notice.reason);
        case platform::OpenProblem::KeyDamaged:
            return lang::Tr(folder, M::kKeyDamaged).arg(notice.keyFile);
        case platform::OpenProblem::NotItsKey:
        case platform::OpenProblem::None:
            break;
    }
    return lang::Tr(folder, M::kNotItsKey).arg(notice.keyFile);
}

}  // namespace

void TellUnopenedSecret(platform::Services& services) {
    if (!services.secrets || !services.dialogs)
        return;
    // Taken only once a dialog is there to show it: taking it uses the notice up.
    const std::optional<platform::OpenNotice> notice = services.secrets->takeOpenNotice();
    if (!notice)
        return;
    services.dialogs->messageBox(
        lang::Tr(services.folder, M::kNotOpened).arg(reasonOf(services.folder, *notice)),
        lang::Tr(services.folder, M::kTitle), platform::MsgIcon::Exclamation,
        platform::MsgButtons::Ok);
}

bool MaySealWith(platform::Services& services, platform::KeyDoubt doubt, int kept) {
    // With no one to ask, the answer is no.
    if (!services.secrets || !services.dialogs)
        return false;
    const lang::Text& question =
        doubt == platform::KeyDoubt::NoKey ? M::kMakeNewKey : M::kKeyOpensNone;
    return services.dialogs->messageBox(
               lang::Tr(services.folder, question)
                   .arg(services.secrets->keyFile(), QString::number(kept)),
               lang::Tr(services.folder, M::kTitle), platform::MsgIcon::Exclamation,
               platform::MsgButtons::YesNo) == platform::MsgAnswer::Yes;
}

void CheckKeyBeforeSealing(platform::Services& services) {
    if (!services.secrets)
        return;
    // The profiles are listed afresh at each call, so ones added or removed since are accounted
    // for.
    services.secrets->setKeptValues(
        [&services] { return ProfileFiles(services.folder, *services.secrets).sealedValues(); });
    services.secrets->setKeyCheck([&services](platform::KeyDoubt doubt, int kept) {
        return MaySealWith(services, doubt, kept);
    });
}

}  // namespace base
