/*
 * Reads a subcommand's arguments against the switches and options it has registered. Registration
 * comes first; read() then walks the arguments once and hands each value to its taker, which
 * stores it or returns a reason for refusal. Takers write straight into the caller's variables, so
 * those must outlive read(), and after a refusal some of them may already be changed.
 */
#include "cli/Options.h"

#include "cli/Terminal.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The years the program's dates and months are meant for; "0000-11" is no month.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2999;

}  // namespace

QString YearMonth::text() const
{
    // Pads with zeros, so year 2026 and month 3 give "2026-03" even when the user typed 2026-3.
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

Options::Options(QString usage) : usage_(std::move(usage)) {}

Options &Options::flag(const QString &name, std::function<void()> set)
{
    flags_.append({name, std::move(set)});
    return *this;
}

Options &Options::value(const QString &name, Taker take)
{
    values_.append({name, std::move(take)});
    return *this;
}

Options::Taker Options::into(QString &target)
{
    return [&target](const QString &value) {
        target = value;
        return QString();
    };
}

Options::Taker Options::month(YearMonth &target)
{
    return [&target](const QString &value) {
        static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{1,2})$"));
        const auto m = re.match(value);
        const int year = m.hasMatch() ? m.captured(1).toInt() : 0;
        // Text of the wrong shape leaves year and month at 0, which the range check below refuses
        // along with real but impossible numbers such as 2026-13.
        const int month = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (year < kFirstYear || year > kLastYear || month < 1 || month > 12)
            return QStringLiteral("대상 년월은 %1-01에서 %2-12 사이를 yyyy-mm 형식으로 주십시요: %3")
                .arg(kFirstYear)
                .arg(kLastYear)
                .arg(value);
        target = {year, month};
        return QString();
    };
}

Options::Taker Options::date(QString &target)
{
    return [&target](const QString &value) {
        static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        // The pattern fixes the shape and QDate the calendar: 2026-02-30 matches the pattern but
        // is no valid date. The fixed width lets callers compare dates as text.
        const QDate d = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
        if (!re.match(value).hasMatch() || !d.isValid() || d.year() < kFirstYear ||
            d.year() > kLastYear)
            return QStringLiteral("날짜는 yyyy-mm-dd 형식의 있는 날짜로 주십시요: ") + value;
        target = value;
        return QString();
    };
}

bool Options::refuse(const QString &why) const
{
    printErr(why);
    printErr(usage_);
    return false;
}

bool Options::read(const QStringList &args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // A folder whose name begins with "-" is given as ./-name; anything else that looks
        // like an option and is not one is a typing error, never a folder.
        if (!arg.startsWith(QLatin1Char('-'))) {
            // The folder may stand anywhere among the arguments, but a second one is refused.
            if (!dir_.isEmpty())
                return refuse(QStringLiteral("프로그램 폴더는 하나만 줄 수 있습니다: ") + arg);
            dir_ = arg;
            continue;
        }
        // Names are compared whole, so --month=2026-11 is an unknown option.
        const auto flag = std::find_if(flags_.cbegin(), flags_.cend(),
                                       [&](const auto &f) { return f.first == arg; });
        const auto option = std::find_if(values_.cbegin(), values_.cend(),
                                         [&](const auto &o) { return o.first == arg; });
        if (flag == flags_.cend() && option == values_.cend())
            return refuse(QStringLiteral("알 수 없는 옵션: ") + arg);
        if (seen_.contains(arg))
            return refuse(QStringLiteral("같은 옵션을 두 번 줄 수 없습니다: ") + arg);
        seen_.insert(arg);
        if (flag != flags_.cend()) {
            flag->second();
            continue;
        }
        // "--pdf --force" means a forgotten file name, not a file called "--force".
        if (i + 1 >= args.size() || args.at(i + 1).isEmpty() ||
            args.at(i + 1).startsWith(QLatin1String("--")))
            return refuse(QStringLiteral("값이 없는 옵션입니다: ") + arg);
        // The increment steps over the value, so the loop does not take it for a folder. A value
        // with a single leading "-", such as -5, gets this far and is left to the taker to judge.
        if (const QString why = option->second(args.at(++i)); !why.isEmpty())
            return refuse(why);
    }
    return true;
}
