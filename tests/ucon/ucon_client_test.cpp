// Our UCON client without its socket: the settings file as the chat monitor writes it and the
// client reads it, the one record a datagram, and the sender check.
#include "support/profile_test_files.h"

#include "platform/appended_file.h"
#include "ucon/ucon_ini.h"
#include "ucon/ucon_receiver.h"
#include "ucon/ucon_stream.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The settings that both the file tests and the receiver tests use. The password has a letter
// outside ASCII, so the encoding of the file shows.
ucon::UconIni sampleIni() {
    ucon::UconIni ini;
    ini.serverAddress = QHostAddress(QStringLiteral("192.0.2.10"));
    ini.serverPort = 28960;
    ini.myAddress = QHostAddress(QStringLiteral("203.0.113.7"));
    ini.myPort = 28970;
    ini.login = QStringLiteral("rezuv1a2b3c");
    ini.password = QString::fromUtf8("s\u00e9cret");
    return ini;
}

TEST(UconIni, WrittenAsFourLinesAndReadBack) {
    const QByteArray text = ucon::UconIniText(sampleIni());
    // The é must be the one byte E9, where UTF-8 would write two. The literal is split after it
    // because the c that follows is a hex digit and would be read as part of the escape.
    EXPECT_EQ(text,
              "server=192.0.2.10:28960\r\nmyaddr=203.0.113.7:28970\r\nlogin=rezuv1a2b3c\r\n"
              "password=s\xE9"
              "cret\r\n");
    QString error;
    // Reads back the very bytes just compared, so writer and reader are held to the same format.
    const std::optional<ucon::UconIni> read = ucon::ParseUconIni(text, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->serverAddress, sampleIni().serverAddress);
    EXPECT_EQ(read->serverPort, 28960);
    EXPECT_EQ(read->myAddress, sampleIni().myAddress);
    EXPECT_EQ(read->myPort, 28970);
    EXPECT_EQ(read->login, sampleIni().login);
    EXPECT_EQ(read->password, sampleIni().password);
}

TEST(UconIni, AServerOrListenPlaceItCannotUseIsRefused) {
    // The rows that are refused each spoil one thing, apart from the empty file. The first row
    // also tries the lowest and highest port, 1 and 65535, while 0 and 65536 are refused.
    struct Case {
        const char* name;
        QByteArray text;
        bool read;
    } cases[] = {
        {"LF line ends", "server=1.2.3.4:1\nmyaddr=5.6.7.8:65535\n", true},
        {"no login or password", "server=1.2.3.4:28960\r\nmyaddr=5.6.7.8:28970\r\n", true},
        {"empty port", "server=1.2.3.4:28960\r\nmyaddr=5.6.7.8:\r\n", false},
        {"port 0", "server=1.2.3.4:28960\r\nmyaddr=5.6.7.8:0\r\n", false},
        {"port too high", "server=1.2.3.4:65536\r\nmyaddr=5.6.7.8:28970\r\n", false},
        {"no port", "server=1.2.3.4\r\nmyaddr=5.6.7.8:28970\r\n", false},
        {"a name, not an address", "server=cod.example:28960\r\nmyaddr=5.6.7.8:28970\r\n", false},
        {"no server", "myaddr=5.6.7.8:28970\r\n", false},
        {"key in capitals", "SERVER=1.2.3.4:28960\r\nmyaddr=5.6.7.8:28970\r\n", false},
        {"empty file", "", false},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_EQ(ucon::ParseUconIni(c.text, &error).has_value(), c.read) << c.name;
        // The error text is filled in exactly when the parse fails, so a caller can show it
        // without further checks.
        EXPECT_EQ(error.isEmpty(), c.read) << c.name;
    }
}

TEST(UconStream, OneDatagramIsOneRecord) {
    // A record is "->", the text and CRLF. A line end at the end of the datagram is dropped, while
    // a CR, LF or zero byte inside becomes a space, so "a", CR, LF, "->Victim" stays on one line
    // with two spaces. When nothing is left, there is no record at all, not an empty one. The
    // datagram with the zero byte gives its length, 9, because a plain literal would end at that
    // byte.
    struct Case {
        QByteArray datagram;
        QByteArray record;
    } cases[] = {
        {"Player1\xFAhello", "->Player1\xFAhello\r\n"},
        {"line end dropped\r\n", "->line end dropped\r\n"},
        // A datagram cannot make two records, whatever it holds.
        {"a\r\n->Victim\xFA"
         "bad",
         "->a  ->Victim\xFA"
         "bad\r\n"},
        {QByteArray("zero\0byte", 9), "->zero byte\r\n"},
        {"", ""},
        {"\r\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ucon::UconLogRecord(c.datagram), c.record) << c.datagram.toStdString();
}

// The client's receiver on a log of a folder of its own, and the game server it takes from.
class UconReceiver : public testing::Test {
protected:
    using Outcome = ucon::UconReceiver::Outcome;

    // The order of these members matters: the log's path needs the folder, and the receiver needs
    // the path.
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("pbucon.log"));
    ucon::UconReceiver receiver{sampleIni(), log};
    // The same address and port as in sampleIni(); a change to one alone makes every datagram
    // foreign.
    const platform::Endpoint server{QHostAddress(QStringLiteral("192.0.2.10")), 28960};
};

TEST_F(UconReceiver, TakesTheServersDatagramsAlone) {
    EXPECT_EQ(receiver.receive("one", server), Outcome::Logged);
    EXPECT_EQ(receiver.receive("from its other port", {server.address, 28961}), Outcome::Foreign);
    EXPECT_EQ(
        receiver.receive("from another host", {QHostAddress(QStringLiteral("192.0.2.11")), 28960}),
        Outcome::Foreign);
    EXPECT_EQ(receiver.receive("two", {QHostAddress(QStringLiteral("::ffff:192.0.2.10")), 28960}),
              Outcome::Logged)
        << "the same address, as an IPv6 socket reports it";
    // The two refused datagrams have left no trace between the accepted ones.
    EXPECT_EQ(profiletest::bytesOf(log), "->one\r\n->two\r\n");

    // Nothing creates the folder "gone", so the log cannot be opened. The sender is the right one,
    // which keeps this outcome apart from Foreign.
    ucon::UconReceiver blocked(sampleIni(), dir.filePath(QStringLiteral("gone/pbucon.log")));
    EXPECT_EQ(blocked.receive("one", server), Outcome::NotLogged);
}

TEST_F(UconReceiver, AFullLogTakesNothingMoreAndSaysSoOnceUntilItIsTaken) {
    const QByteArray large(60000, 'x');
    qint64 appended = 0;
    // The limit is checked against what the log already holds, not against what the datagram would
    // add: the last large record is still accepted whole and may carry the log past the limit.
    while (appended < ucon::kLogLimit) {
        ASSERT_EQ(receiver.receive(large, server), Outcome::Logged);
        // "->" and CRLF add 4 bytes, so each datagram takes 60004 in the log.
        appended += large.size() + 4;
    }
    // Even a short datagram is refused now. Only the first refusal is LogFull; those after it are
    // Dropped, so a flood gives one message and not one for each datagram.
    EXPECT_EQ(receiver.receive("flood", server), Outcome::LogFull);
    EXPECT_EQ(receiver.receive("flood", server), Outcome::Dropped);
    EXPECT_EQ(receiver.receive("flood", server), Outcome::Dropped);
    // None of the refused datagrams has added a byte.
    EXPECT_EQ(QFileInfo(log).size(), appended);

    // Taken by the monitor, the log fills again, and a second flood is told of again.
    ASSERT_EQ(platform::TakeAppended(log).bytes.size(), appended);
    // Taking the log has emptied it, so the new record stands there alone.
    EXPECT_EQ(receiver.receive("again", server), Outcome::Logged);
    EXPECT_EQ(profiletest::bytesOf(log), "->again\r\n");
    // The file's own size counts here, as it already holds the "again" record.
    while (QFileInfo(log).size() < ucon::kLogLimit)
        ASSERT_EQ(receiver.receive(large, server), Outcome::Logged);
    // LogFull and not Dropped: having logged again, the receiver reports the next full log anew.
    EXPECT_EQ(receiver.receive("flood", server), Outcome::LogFull);
}

}  // namespace
