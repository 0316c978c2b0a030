#include "cli/Options.h"

#include "cli/Commands.h"

#include <QRegularExpression>
#include <algorithm>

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

Options::Taker Options::monthText(QString &target)
{
    return [&target](const QString &value) {
        static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{1,2}$"));
        if (!re.match(value).hasMatch())
            return QStringLiteral("대상 년월은 yyyy-mm 형식으로 주십시요: ") + value;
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
        const auto flag = std::find_if(flags_.cbegin(), flags_.cend(),
                                       [&](const auto &f) { return f.first == arg; });
        if (flag != flags_.cend()) {
            flag->second();
            continue;
        }
        if (!arg.startsWith(QLatin1String("--"))) {
            if (!dir_.isEmpty())
                return refuse(QStringLiteral("프로그램 폴더는 하나만 줄 수 있습니다: ") + arg);
            dir_ = arg;
            continue;
        }
        if (i + 1 >= args.size())
            return refuse(QStringLiteral("값이 없는 옵션입니다: ") + arg);
        const QString value = args.at(++i);
        const auto option = std::find_if(values_.cbegin(), values_.cend(),
                                         [&](const auto &o) { return o.first == arg; });
        if (option == values_.cend())
            return refuse(QStringLiteral("알 수 없는 옵션입니다: ") + arg);
        if (const QString why = option->second(value); !why.isEmpty())
            return refuse(why);
    }
    return true;
}
