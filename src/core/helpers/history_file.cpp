#include "history_file.h"

#include <QComboBox>

namespace core {

void LoadComboFromFile(const QString& path, QComboBox* combo) {
    Q_UNUSED(path);
    if (combo)
        combo->clear();
}

void AppendComboToFile(const QString& path, QComboBox* combo) {
    if (combo)
        AppendHistoryLine(path, combo->currentText());
}

void AppendHistoryLine(const QString& path, const QString& text) {
    Q_UNUSED(path);
    Q_UNUSED(text);
}

}  // namespace core
