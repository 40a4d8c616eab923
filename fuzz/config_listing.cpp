// The Config Executer's reading of ReplyBuffer after "dir / cfg", where other windows' replies
// may stand before and after the listing. Properties: any buffer reads without fault; every
// listed name is a whole line after the last listing's header, neither the rule nor a stock name;
// the command built from any name is one command whose argument is the name.
#include "fuzz_support.h"

#include "admin/model/config_names.h"

#include <QList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool withHeader = input.ConsumeBool();
    const QString before = fuzz::text(input, 200);
    const QString listing = fuzz::rest(input);
    const QString buffer =
        before +
        (withHeader ? QStringLiteral("\r\nDirectory of / cfg\r\n---------------\r\n") : QString()) +
        listing;

    QList<QStringView> lines = QStringView(buffer).split(u'\n');
    for (QStringView& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    qsizetype header = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("Directory of ")))
            header = i;
    }
    const QList<QStringView> after = header < 0 ? QList<QStringView>() : lines.mid(header + 1);

    for (const QString& name : admin::ListedConfigNames(buffer)) {
        fuzz::require(after.contains(QStringView(name)), "a name is a line of the last listing",
                      name);
        fuzz::require(!admin::IsExcludedConfigName(name) && name != QLatin1String(admin::kDirRule),
                      "no stock name and no rule is listed", name);
        if (const std::optional<QString> command = admin::ExecConfigCommand(name)) {
            fuzz::require(fuzz::commandsIn(*command) == 1, "exec is one command", *command);
            fuzz::require(command->contains(name), "exec carries the name", *command);
        }
    }
    return 0;
}
