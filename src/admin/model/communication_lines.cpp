/*
 * Builds the commands for say lines, private messages and player info, and refuses input that
 * would change them. The Plan functions are the checked way in: they test the parts, then hand
 * them to SayLine, PrivateMessage or QuotedCommand, which only join text. A refusal carries the
 * address of a text constant in place of a command. The speaker is read once from the link and
 * passed along by value or reference.
 */
#include "communication_lines.h"

#include "admin/model/admin_link.h"
#include "admin/model/admin_texts.h"
#include "admin/model/player_checks.h"

#include "base/transport/rcon_text.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/typed_value.h"
#include "catalogue/prefs.h"

#include <array>

namespace admin {

namespace {

struct ColorCode {
    const char* stored;  // a Windows colour, red in the low byte
    const char* code;
};

// Since red is the low byte, 65535 is red and green, the yellow of ^3, and 16711680 is blue alone,
// ^4.
constexpr std::array<ColorCode, 10> kColorCodes = {{
    {"0", "^0"},
    {"255", "^1"},
    {"65280", "^2"},
    {"65535", "^3"},
    {"16711680", "^4"},
    {"16776960", "^5"},
    {"16711935", "^6"},
    {"16777215", "^7"},
    {"32768", "^8"},
    {"8421504", "^9"},
}};

const lang::Text* typedTextProblem(const QString& typed, bool quoted) {
    switch (base::CheckTypedValue(typed, quoted)) {
        case base::TypedValueProblem::None:
            return nullptr;
        case base::TypedValueProblem::BreaksCommand:
            return &texts::kTextBreaksCommand;
        case base::TypedValueProblem::QuoteInQuoted:
            return &texts::kQuoteInMessage;
    }
    // Reached only by a value outside the cases above, which is then refused and not sent.
    return &texts::kTextBreaksCommand;
}

}  // namespace

Speaker SpeakerOf(AdminLink& link) {
    return {link.transport().SaySignature(), link.adminName()};
}

QString SayLine(const Speaker& speaker, const QString& text) {
    // The codes colour the brackets with ^4 and the name with ^7, and the last ^7 sets the text
    // back to white.
    return QLatin1String("Say ") + speaker.signature + QLatin1String("^4[^7") + speaker.admin +
           QLatin1String("^4]: ^7") + text;
}

QString ChatBoxLine(const Speaker& speaker, const QString& text) {
    return base::StripColorCodes(speaker.signature) + u'[' + speaker.admin + QLatin1String("]: ") +
           text;
}

QString StoredPrivateMessageColor(const platform::ProgramFolder& folder) {
    return catalogue::ReadGlobal(folder, catalogue::keys::PrivateMessageColor);
}

QString PrivateMessageColorCode(const QString& stored) {
    for (const ColorCode& color : kColorCodes) {
        // Compared as text, not as a number, so "0255" or " 255" matches no entry and gives no
        // code.
        if (stored == QLatin1String(color.stored))
            return QLatin1String(color.code);
    }
    return QString();
}

QString PrivateMessage(const Speaker& speaker, const QString& slot, const QString& colorCode,
                       const QString& text) {
    // The message's quotes are opened and closed here, so a double quote within the admin's name
    // or text would end it early.
    return QLatin1String("tell ") + slot + QLatin1String(" \"") + speaker.signature +
           QLatin1String("^4[^7") + speaker.admin + QLatin1String("^4] ^7PM's: ") + colorCode +
           text + u'"';
}

CommandPlan PlanSay(const Speaker& speaker, const QString& text) {
    // Name and text are joined so that one check covers both. The false says the line is sent
    // without quotes, where a double quote is no problem of its own.
    if (const lang::Text* problem = typedTextProblem(speaker.admin + text, false))
        return Refused(*problem);
    return Sends(SayLine(speaker, text));
}

CommandPlan PlanPrivateMessage(const Speaker& speaker, const QString& slot,
                               const QString& colorSetting, const QString& text) {
    // The slot stands outside the quotes, so it must be digits before anything else is looked at.
    if (!IsClientNumber(slot))
        return Refused(texts::kBadClientNumber, slot);
    if (const lang::Text* problem = typedTextProblem(speaker.admin + text, true))
        return Refused(*problem);
    // An unknown colour setting is no reason to refuse: its code is empty and the text keeps the
    // ^7 before it.
    return Sends(PrivateMessage(speaker, slot, PrivateMessageColorCode(colorSetting), text));
}

CommandPlan PlanPlayerInfo(const QString& name, bool nameShared) {
    // The order decides which reason is shown: a name "12" that two players share is refused as
    // shared, not as a number. Each refusal takes the name along for its message.
    if (!FitsInCommand(name))
        return Refused(texts::kNameBreaksTheCommand, name);
    if (IsAllPlayersName(name))
        return Refused(texts::kAllIsNoName, name);
    if (nameShared)
        return Refused(texts::kPlayerInfoNameShared, name);
    if (IsClientNumber(name))
        return Refused(texts::kPlayerInfoNumberName, name);
    return Sends(QuotedCommand("dumpuser ", name));
}

}  // namespace admin
