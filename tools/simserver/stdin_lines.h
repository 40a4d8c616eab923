#pragma once
// Standard input read line by line as it comes, without blocking the event loop: each whole line
// goes to the handler, without its line break; at the end of the input nothing more is read.

#include <QByteArray>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace simserver {

class StdinLines {
public:
    explicit StdinLines(std::function<void(const QByteArray& line)> onLine);
    ~StdinLines();
    StdinLines(const StdinLines&) = delete;
    StdinLines& operator=(const StdinLines&) = delete;

private:
    void readInput();

    std::function<void(const QByteArray& line)> m_onLine;
    std::unique_ptr<QSocketNotifier> m_input;
    QByteArray m_line;
};

}  // namespace simserver
