#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

// A month given as yyyy-mm.
struct YearMonth {
    int year = 0, month = 0;
    bool given() const { return year != 0; }
    // "yyyy-mm", the way the windows' month mask holds it.
    QString text() const;
};

// The arguments of a subcommand: one program folder, switches without a value and options
// with one ("--month 2026-11"). Each option may be given once. A refusal is printed as its
// reason, then the usage; the subcommand then exits with 2.
class Options {
public:
    // Takes an option's value; returns why it is refused, or "" when taken.
    using Taker = std::function<QString(const QString &value)>;

    explicit Options(QString usage);

    Options &flag(const QString &name, std::function<void()> set);
    Options &value(const QString &name, Taker take);
    // A taker that stores the value as given.
    static Taker into(QString &target);
    // A taker of a month written yyyy-mm (or yyyy-m) between 1900-01 and 2999-12.
    static Taker month(YearMonth &target);
    // A taker of a real calendar date written yyyy-mm-dd, stored as given.
    static Taker date(QString &target);

    // Reads the arguments in order; false, with the reason printed, at the first refusal.
    bool read(const QStringList &args);
    // The program folder read, "" when none was given.
    const QString &dir() const { return dir_; }

    // Prints why and the usage; false, for `return options.refuse(...)`.
    bool refuse(const QString &why) const;

private:
    QString usage_;
    QString dir_;
    QSet<QString> seen_;
    QList<std::pair<QString, std::function<void()>>> flags_;
    QList<std::pair<QString, Taker>> values_;
};
