#include "read_back_rule.h"

#include <cmath>

namespace settings {

namespace {

ReadBackOutcome nothing() {
    return {};
}

ReadBackOutcome mark(int button) {
    return {ReadBackOutcome::Kind::Mark, button, {}, 0};
}

ReadBackOutcome text(const QString& value) {
    return {ReadBackOutcome::Kind::Text, -1, value, 0};
}

bool equals(const std::optional<double>& number, int wanted) {
    return number && *number == wanted;
}

}  // namespace

std::optional<double> CvarNumber(const QString& value) {
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    // toDouble reads "nan" and "inf", which no server means as a setting.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

ReadBackOutcome ReadBack(ReadBackRule rule, const std::optional<QString>& value,
                         std::array<int, 2> tested) {
    // A server that did not answer reported nothing: an empty box or an On switch would show a
    // state it never had (cheats enabled, a reconnect limit gone).
    if (!value)
        return nothing();
    switch (rule) {
        case ReadBackRule::Text:
            return text(*value);
        case ReadBackRule::Switch: {
            const std::optional<double> number = CvarNumber(*value);
            return mark(number && *number != 1 ? 1 : 0);
        }
        case ReadBackRule::OnOff:
            return mark(equals(CvarNumber(*value), 1) ? 0 : 1);
        case ReadBackRule::FourWay: {
            const std::optional<double> number = CvarNumber(*value);
            for (int state = 0; state < 4; ++state) {
                if (equals(number, state))
                    return mark(state);
            }
            return nothing();
        }
        case ReadBackRule::ThreeWay: {
            const std::optional<double> number = CvarNumber(*value);
            if (equals(number, tested[0]))
                return mark(0);
            if (equals(number, tested[1]))
                return mark(1);
            return mark(2);
        }
        case ReadBackRule::Slider: {
            const std::optional<double> number = CvarNumber(*value);
            if (!number || std::fabs(*number) > 1e9)
                return nothing();
            // nearbyint rounds in the default mode, to nearest with a half to the even neighbour.
            return {
                ReadBackOutcome::Kind::Position, -1, {}, static_cast<int>(std::nearbyint(*number))};
        }
    }
    return nothing();
}

}  // namespace settings
