#include "find_in_text_box.h"

#include "base/helpers/text_search.h"
#include "platform/dialogs.h"
#include "platform/services.h"

#include "ui/console_box.h"
#include "ui/ui_texts.h"

namespace ui {

qint64 FindInTextBox(ConsoleBox* box, qint64 start, const QString& text, bool matchCase,
                     bool wholeWord, platform::Services& services) {
    using Outcome = base::TextSearchResult::Outcome;
    namespace own = texts::FindInTextBox;
    platform::Dialogs& dialogs = *services.dialogs;
    const auto fail = [&] {
        dialogs.messageBox(lang::Tr(services.folder, own::kUnexpectedError),
                           lang::Tr(services.folder, own::kErrorTitle), platform::MsgIcon::Critical,
                           platform::MsgButtons::Ok);
        return qint64(0);
    };
    if (!box || !box->store())
        return fail();
    // The box's own text where it keeps it, so positions are the ones it selects by (a line
    // break is one).
    const base::TextSearchResult found =
        base::SearchLineStore(*box->store(), start, text, matchCase, wholeWord);
    // A step that selects nothing new leaves nothing selected: an earlier hit still selected
    // would read as this step's.
    if (found.outcome != Outcome::Found)
        box->clearSelection();
    switch (found.outcome) {
        case Outcome::NotFound:
            return 0;
        case Outcome::BadStart:
            return fail();
        case Outcome::NoWholeWord:
            dialogs.messageBox(lang::Tr(services.folder, own::kNotFound),
                               lang::Tr(services.folder, own::kNotFoundTitle),
                               platform::MsgIcon::Critical, platform::MsgButtons::Ok);
            return 0;
        case Outcome::Found:
            break;
    }
    box->setFocus();
    box->setSelection(found.position, text.size());
    return found.position + 1 + text.size();
}

}  // namespace ui
