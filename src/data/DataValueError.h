#pragma once

#include <QString>
#include <stdexcept>

// A value read from the data or settings file that cannot be used as it stands (text in a
// money column, an impossible date, a rate out of range). The message is the Korean text to
// show as it is, naming the row, the column and the value; nothing is read as 0 in its place.
class DataValueError : public std::runtime_error {
public:
    explicit DataValueError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString &message() const { return message_; }

private:
    QString message_;
};
