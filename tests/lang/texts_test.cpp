// LangText through the built-in texts: English unless a language is chosen, then the language
// file's value, with no English fallback.
#include "lang/language_fixture.h"

#include "base/transport/transport_texts.h"

#include <gtest/gtest.h>

namespace {

// Looks texts up with lang::Tr while Preferences.ini and the files under Lang vary. Each test
// fills a temporary program folder through LanguageFixture, then asks either by the folder, which
// follows the choice in force at the call, or by a LangTexts, which keeps the choice it was built
// with. Language files hold Latin-1 bytes and the expected strings are UTF-8, so the comparisons
// cover decoding too. The sample file here has no title for the connection error and no Gametype;
// tests rely on both gaps.
const QByteArray kFrench =
    "[StatusMessages]\r\n"
    "NotConnectedError=Vous n'\xeates pas connect\xe9 !\r\n"
    "[General]\r\n"
    "Maps=Cartes\r\n";

TEST(TextsTest, TheChosenLanguageDecidesWhereTheTextComesFrom) {
    struct Case {
        const char* name;
        std::optional<QString> language;
        const char* notConnected;  // UTF-8
        const char* title;
    };
    // An empty Lang counts as English, like a missing one. The name is matched by case: "english"
    // is looked up as a file and gets no built-in text.
    const Case cases[] = {
        {"no Lang key", std::nullopt, "You are not connected to a server!", "Not connected"},
        {"empty", QString(), "You are not connected to a server!", "Not connected"},
        {"English", QStringLiteral("English"), "You are not connected to a server!",
         "Not connected"},
        // A key missing from the file is empty: there is no fallback to English.
        {"French", QStringLiteral("French"), "Vous n'êtes pas connecté !", ""},
        {"english is a language", QStringLiteral("english"), "", ""},
        {"missing file", QStringLiteral("Klingon"), "", ""},
    };
    // One folder serves all cases and only Preferences.ini is rewritten between them, so a choice
    // remembered from the previous case would fail the next.
    LanguageFixture fixture;
    fixture.writeLanguageFile(QStringLiteral("French"), kFrench);
    // If English were read from a file, these texts would show.
    fixture.writeLanguageFile(QStringLiteral("English"), kFrench);
    // The key is there but under another section, so a lookup that ignored sections would return
    // "x" instead of the expected empty text.
    fixture.writeLanguageFile(QStringLiteral("english"), "[Other]\r\nNotConnectedError=x\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture.chooseLanguage(c.language);
        EXPECT_EQ(lang::Tr(fixture.folder(), base::texts::StatusMessages::NotConnectedError),
                  QString::fromUtf8(c.notConnected));
        EXPECT_EQ(lang::Tr(fixture.folder(), base::texts::StatusMessages::NotConnectedError2),
                  QString::fromUtf8(c.title));
    }
}

TEST(TextsTest, AChangeOfLanguageAppliesToTheNextText) {
    LanguageFixture fixture;
    fixture.writeLanguageFile(QStringLiteral("French"), kFrench);
    fixture.chooseLanguage(QStringLiteral("English"));
    EXPECT_EQ(lang::Tr(fixture.folder(), lang::General::Maps), QStringLiteral("Maps"));
    fixture.chooseLanguage(QStringLiteral("French"));
    EXPECT_EQ(lang::Tr(fixture.folder(), lang::General::Maps), QStringLiteral("Cartes"));
}

TEST(TextsTest, AProcedureShowingSeveralTextsReadsTheLanguageOnce) {
    LanguageFixture fixture;
    fixture.writeLanguageFile(QStringLiteral("French"), kFrench);
    fixture.chooseLanguage(QStringLiteral("French"));
    // Must be built before the switch to English below; the checks then show that it does not go
    // back to Preferences.ini.
    const lang::LangTexts texts(fixture.folder());
    fixture.chooseLanguage(QStringLiteral("English"));

    EXPECT_FALSE(texts.english());
    EXPECT_EQ(lang::Tr(texts, lang::General::Maps), QStringLiteral("Cartes"));
    // Gametype is missing from the French file, so an empty result shows that this lookup too
    // still uses French.
    EXPECT_EQ(lang::Tr(texts, lang::General::Gametype), QString());
}

// A text the program added: language files made before it lack its section or key.
constexpr lang::Section kOwnMessages = lang::OwnSection("OwnMessages");
// Section, key and built-in English text. The section comes from OwnSection, which sets this text
// apart from those that turn empty when the file lacks them.
constexpr lang::Text kOwn{kOwnMessages, "Refused", "Not sent: it would break."};

TEST(TextsTest, TheProgramsOwnTextsFallBackToEnglishWhereTheFileLacksTheKey) {
    struct Case {
        const char* name;
        const char* language;
        QByteArray file;
        const char* own;           // UTF-8
        const char* notConnected;  // a text of a section the files carry, for comparison
    };
    // The additions start a new section because kFrench ends with a line break. In the Klingon
    // case the two kinds of text part: the own text stays English, the other is empty.
    const Case cases[] = {
        {"file without the section", "French", kFrench, "Not sent: it would break.",
         "Vous n'êtes pas connecté !"},
        {"section without the key", "French", kFrench + "[OwnMessages]\r\nOther=x\r\n",
         "Not sent: it would break.", "Vous n'êtes pas connecté !"},
        {"translated", "French", kFrench + "[OwnMessages]\r\nRefused=Pas envoy\xe9\r\n",
         "Pas envoyé", "Vous n'êtes pas connecté !"},
        // An empty value is the translator's choice, as for every other text.
        {"translated as empty", "French", kFrench + "[OwnMessages]\r\nRefused=\r\n", "",
         "Vous n'êtes pas connecté !"},
        {"missing file", "Klingon", QByteArray(), "Not sent: it would break.", ""},
        {"English", "English", QByteArray(), "Not sent: it would break.",
         "You are not connected to a server!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageFixture fixture;
        // No bytes means no file at all, not an empty one. The fixture is new for each case, so no
        // file is left from an earlier one.
        if (!c.file.isEmpty())
            fixture.writeLanguageFile(QLatin1String(c.language), c.file);
        fixture.chooseLanguage(QLatin1String(c.language));
        EXPECT_EQ(lang::Tr(fixture.folder(), kOwn), QString::fromUtf8(c.own));
        EXPECT_EQ(lang::Tr(lang::LangTexts(fixture.folder()), kOwn), QString::fromUtf8(c.own));
        EXPECT_EQ(lang::Tr(fixture.folder(), base::texts::StatusMessages::NotConnectedError),
                  QString::fromUtf8(c.notConnected));
    }
}

}  // namespace
