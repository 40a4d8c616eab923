/*
 * Builds each PunkBuster command from box texts and lets it out only when its checks pass. Small
 * helpers pair a text with its test and its refusal, and firstRefusal turns a list of them into a
 * plan. For a kick or ban picked from the list, TargetOfBox comes first: it compares the box with
 * the current rows, and the overloads taking a BoxTarget then use the slot, the typed name or a
 * refusal. No state is kept between calls, so the caller has to pass the latest list.
 */
#include "punkbuster_commands.h"

#include "admin/model/admin_texts.h"
#include "admin/model/player_checks.h"

#include "base/transport/typed_value.h"

#include <initializer_list>

namespace admin::punkbuster {

namespace {

constexpr char kUnknown[] = "???";

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

bool isGuid(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!c.isDigit() && !(c >= u'a' && c <= u'f') && !(c >= u'A' && c <= u'F'))
            return false;
    }
    return true;
}

// The first refusal among the checks, in the order given; none when all pass.
struct Check {
    bool passes;
    // Held by reference, so it must name a text that outlives the check, as the texts constants
    // do. The reference also makes a Check impossible to assign, which is why the plans below
    // choose theirs with a conditional expression.
    const lang::Text& why;
    QString text;
};

// The command arrives fully built, even from texts that fail, but it enters the plan only after
// the last check. The order of the checks decides which refusal the admin sees when several fail.
CommandPlan firstRefusal(std::initializer_list<Check> checks, const QString& command) {
    for (const Check& check : checks) {
        if (!check.passes)
            return Refused(check.why, check.text);
    }
    return Sends(command);
}

Check target(const QString& name) {
    return {FitsInCommand(name), texts::kPunkBusterNameBreaksCommand, name};
}

Check reason(const QString& text) {
    return {FitsInCommand(text), texts::kReasonNotSent, text};
}

// isQuoted has to match how the caller writes the text into the command: false for the bare
// minutes and seconds, true for the screenshot values, which go between double quotes.
Check typed(const QString& text, bool isQuoted) {
    return {base::CheckTypedValue(text, isQuoted) == base::TypedValueProblem::None,
            texts::kValueNotSent, text};
}

Check listNumber(const QString& number) {
    return {IsClientNumber(number), texts::kNotAListNumber, number};
}

}  // namespace

BoxTarget TargetOfBox(const QString& text, const std::optional<PunkBusterPlayer>& picked,
                      const QList<PunkBusterPlayer>& listed) {
    // One changed character makes the text the admin's own, and the picked row no longer counts.
    if (!picked || text != picked->name)
        return {text, std::nullopt, false, false};
    // All three fields must agree. If the picked player left slot 3 and another took it, the slot
    // matches but the GUID does not, and the target is reported as gone instead of hitting the
    // newcomer.
    for (const PunkBusterPlayer& row : listed) {
        if (row.slot == picked->slot && row.guid == picked->guid && row.name == picked->name)
            return {text, row, false, picked->nameHeldQuote};
    }
    return {text, std::nullopt, true, picked->nameHeldQuote};
}

// The slot wins over the name when both are set. Name Bob, 5 minutes, reason spam and no private
// reason give: pb_sv_Kick "Bob" 5 "spam" | "".
CommandPlan PlanKick(const KickBoxes& boxes) {
    const bool bySlot = !boxes.slot.isEmpty();
    if (!bySlot && boxes.name.isEmpty())
        return Refused(texts::kNoPunkBusterTarget);
    // Only the text that goes into the command is checked, so an odd name does not stop a kick by
    // slot. The slot is sent without quotes and therefore has to be digits only.
    const Check who = bySlot
                          ? Check{IsClientNumber(boxes.slot), texts::kBadClientNumber, boxes.slot}
                          : target(boxes.name);
    return firstRefusal(
        {who, typed(boxes.minutes, false), reason(boxes.reason), reason(boxes.privateReason)},
        QLatin1String("pb_sv_Kick ") + (bySlot ? boxes.slot : quoted(boxes.name)) + u' ' +
            boxes.minutes + u' ' + quoted(boxes.reason) + QLatin1String(" | ") +
            quoted(boxes.privateReason));
}

// Works as the kick does, but without minutes. Empty reasons still go out as a pair of quotes, so
// the parts of the command keep their places.
CommandPlan PlanBan(const QString& name, const QString& reasonText, const QString& privateReason,
                    const QString& slot) {
    const bool bySlot = !slot.isEmpty();
    if (!bySlot && name.isEmpty())
        return Refused(texts::kNoPunkBusterTarget);
    const Check who =
        bySlot ? Check{IsClientNumber(slot), texts::kBadClientNumber, slot} : target(name);
    return firstRefusal({who, reason(reasonText), reason(privateReason)},
                        QLatin1String("pb_sv_Ban ") + (bySlot ? slot : quoted(name)) + u' ' +
                            quoted(reasonText) + QLatin1String(" | ") + quoted(privateReason));
}

CommandPlan PlanKick(const BoxTarget& target, const QString& minutes, const QString& reasonText,
                     const QString& privateReason) {
    // Without this refusal the empty slot below would turn the command into one by name, which
    // could reach another player.
    if (target.gone)
        return Refused(texts::kPickedPlayerGone, target.text);
    // The values fill KickBoxes in the order of its members, four of them plain strings before the
    // slot, so a reordered member would compile and mix up the boxes. An empty slot means by name.
    return PlanKick({target.text, minutes, reasonText, privateReason,
                     target.row ? target.row->slot : QString()});
}

CommandPlan PlanBan(const BoxTarget& target, const QString& reasonText,
                    const QString& privateReason) {
    if (target.gone)
        return Refused(texts::kPickedPlayerGone, target.text);
    return PlanBan(target.text, reasonText, privateReason,
                   target.row ? target.row->slot : QString());
}

CommandPlan PlanGuidBan(const QString& guid, const QString& name, const QString& address,
                        const QString& reasonText) {
    // The address goes out without quotes, so only the two forms without blanks are let through:
    // the placeholder and a dotted address, with or without a port.
    const bool addressFits = address == QLatin1String(kUnknown) || IsDottedIPv4Address(address);
    return firstRefusal({{isGuid(guid), texts::kNotAGuid, guid},
                         {FitsInCommand(name), texts::kNameBreaksTheCommand, name},
                         {addressFits, texts::kGuidBanAddress, address},
                         reason(reasonText)},
                        QLatin1String("pb_sv_BanGuid ") + quoted(guid) + u' ' + quoted(name) +
                            u' ' + address + u' ' + quoted(reasonText));
}

CommandPlan PlanGuidBan(const QString& guid, const BoxTarget& name, const QString& address,
                        const QString& reasonText) {
    // This command has no form by slot, so the name itself is sent and a damaged one cannot be
    // replaced. A gone target is not refused here, because the GUID names the player whether or
    // not the row is still listed.
    if (name.nameHeldQuote)
        return Refused(texts::kPunkBusterNameHeldQuote, name.text);
    return PlanGuidBan(guid, name.text, address, reasonText);
}

CommandPlan PlanScreenshot(const QString& slot) {
    return firstRefusal({{IsClientNumber(slot), texts::kBadClientNumber, slot}},
                        QLatin1String("pb_sv_getss ") + slot);
}

CommandPlan PlanGuidUnban(const QString& guid) {
    return firstRefusal({{isGuid(guid), texts::kNotAGuid, guid}},
                        QLatin1String("pb_sv_UnBanGuid ") + quoted(guid));
}

// Takes the ban's number in a list, not a GUID, which PlanGuidUnban handles.
CommandPlan PlanUnban(const QString& number) {
    return firstRefusal({listNumber(number)}, QLatin1String("pb_sv_UnBan ") + number);
}

CommandPlan PlanMinimumName(const QString& typedText) {
    return firstRefusal({typed(typedText, false)}, QLatin1String("pb_sv_MinName ") + typedText);
}

// The name is not quoted and may hold blanks, so it stands last, where no other value follows it.
CommandPlan PlanBadNameAdd(const QString& seconds, const QString& name) {
    return firstRefusal(
        {typed(seconds, false), {FitsInCommand(name), texts::kNameBreaksTheCommand, name}},
        QLatin1String("pb_sv_BadName ") + seconds + u' ' + name);
}

// The number must come without the colon a list row may show; ParsePunkBusterBadNames removes it,
// and "3:" would be refused here.
CommandPlan PlanBadNameDelete(const QString& number) {
    return firstRefusal({listNumber(number)}, QLatin1String("pb_sv_BadNameDel ") + number);
}

CommandPlan PlanAutoScreenshotsFrom(const QString& typedText) {
    return firstRefusal({typed(typedText, true)},
                        QLatin1String("PB_SV_AutoSsFrom ") + quoted(typedText));
}

CommandPlan PlanAutoScreenshotsTo(const QString& typedText) {
    return firstRefusal({typed(typedText, true)},
                        QLatin1String("PB_SV_AutoSsTo ") + quoted(typedText));
}

}  // namespace admin::punkbuster
