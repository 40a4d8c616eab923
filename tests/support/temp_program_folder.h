#pragma once
// A fresh program folder for one test, copied from the shipped data folder into a temporary
// directory that goes away with the object.

#include "platform/paths.h"

#include <QTemporaryDir>

class TempProgramFolder {
public:
    TempProgramFolder();

    const platform::ProgramFolder& folder() const { return m_folder; }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    platform::ProgramFolder m_folder;
};
