#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The arguments of a subcommand: one program folder, switches without a value and options
// with one ("--month 2026-11"). A refusal is printed with the subcommand's usage; the
// subcommand then exits with 2.
class Options {
public:
    // Takes an option's value; returns why it is refused, or "" when taken.
    using Taker = std::function<QString(const QString &value)>;

    explicit Options(QString usage);

    Options &flag(const QString &name, std::function<void()> set);
    Options &value(const QString &name, Taker take);
    // A taker that stores the value as given.
    static Taker into(QString &target);
    // A taker of a month written yyyy-mm (or yyyy-m), stored as given.
    static Taker monthText(QString &target);

    // Reads the arguments in order; false, with the reason printed, at the first refusal.
    bool read(const QStringList &args);
    // The program folder read, "" when none was given.
    const QString &dir() const { return dir_; }

    // Prints why and the usage; false, for `return options.refuse(...)`.
    bool refuse(const QString &why) const;

private:
    QString usage_;
    QString dir_;
    QList<std::pair<QString, std::function<void()>>> flags_;
    QList<std::pair<QString, Taker>> values_;
};
