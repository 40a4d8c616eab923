/*
 * Holds the fixed table of game programs and turns a file the user has chosen into the folder to
 * keep, provided that its name is the expected one.
 */
#include "game_folder_rows.h"

#include <QFileInfo>

namespace desktop {

namespace {

const GameFolderRow kRows[] = {
    {"Locate me to CoDMP.exe", "CoD executable", "CoDMP.exe", catalogue::keys::JoinGame},
    {"Locate me to CoDUOMP.exe", "CoD:UO executable", "CoDUOMP.exe", catalogue::keys::JoinGameUO},
    {"Locate me to CoD2MP_s.exe", "CoD2 executable", "CoD2MP_s.exe", catalogue::keys::JoinGame2},
    {"Locate me to iw3mp.exe", "CoD4 executable", "iw3mp.exe", catalogue::keys::JoinGame4},
};

}  // namespace

std::span<const GameFolderRow> GameFolderRows() {
    return kRows;
}

std::optional<QString> FolderOfProgram(const QString& chosenFile, const QString& program) {
    const QFileInfo file(chosenFile);
    if (chosenFile.isEmpty() || file.fileName().compare(program, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QString folder = file.path();
    // path() drops the closing separator except at a root: "C:/CoD/CoDMP.exe" gives "C:/CoD" and
    // needs one, "C:/CoDMP.exe" gives "C:/" and does not.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace desktop
