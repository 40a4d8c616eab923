/*
 * Holds the table of key constants and turns stored flag texts into states. FlagOn lets the key's
 * own test decide, so one text can be on for one key and off for another, while CheckState goes by
 * the number alone.
 */
#include "preference_keys.h"

#include "platform/setting_number.h"

namespace catalogue {

namespace {

using namespace keys;

// Pointers to the header's constants, not copies; a new key must be added here too, or Catalogue()
// will not list it.
constexpr const PrefKey* kCatalogue[] = {
    &Lang,
    &ConnectOnSelect,
    &MainCloseButtonFunction,
    &DontShowProfilesOnStartup,
    &CheckForUpdate,
    &FirstTimeStartup,
    &Version,
    &MainOnTop,
    &mWidth,
    &mHeight,
    &ColorNames,
    &ConsoleClear,
    &ConsoleClearTime,
    &ConsoleStatus,
    &ConsoleStatusTime,
    &BackColor,
    &IngameMess,
    &IngameMessOnChange,
    &IngameMessOnAuto,
    &PrivateMessageColor,
    &BringToTray,
    &MessageJoin,
    &JoinGame,
    &JoinGameUO,
    &JoinGame2,
    &JoinGame4,
    &IngameChatPort,
    &PingMeterEnable,
    &PingMeterTime,
    &FtpIP,
    &FtpPort,
    &FtpUsername,
    &FtpPassword,
    &FtpLogsDirectory,
    &IngameChatEnabled,
    &ConnectNotes,
    &WelcomeMessage,
    &UconLogin,
    &UconPassword,
    &BadWordsWarn,
    &BadWordsKick,
    &BadWordsBan,
    &AdvertisingWarn,
    &AdvertisingKick,
    &AdvertisingBan,
    &RetrieveWhenDialog,
};

}  // namespace

bool FlagOn(const PrefKey& key, const QString& stored) {
    const std::optional<double> number = platform::SettingNumber(stored);
    switch (key.test) {
        case FlagTest::None:
            return false;
        case FlagTest::Text:
            // An exact comparison: "1.0" or "1" with a blank beside it is off.
            return stored == QLatin1String("1");
        case FlagTest::Number:
            return number && *number == 1;
        case FlagTest::NumberOrNone:
            return !number || *number == 1;
        case FlagTest::AnyButZero:
            // The number 2 is on here, but off under NumberOrNone.
            return !number || *number != 0;
    }
    return false;
}

int CheckState(const QString& stored) {
    const std::optional<double> number = platform::SettingNumber(stored);
    // Compared before the cast, so 1.5 gives 0 instead of being cut to 1.
    if (number && (*number == 0 || *number == 1 || *number == 2))
        return int(*number);
    return 0;
}

std::span<const PrefKey* const> Catalogue() {
    return kCatalogue;
}

}  // namespace catalogue
