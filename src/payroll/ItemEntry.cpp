/*
 * Translates between the digits stored in an item row and the zero-based positions of the entry
 * lists, and checks an entry before it is written. digitIndex decodes calculation and tax kinds
 * alike and its result indexes the name lists, so the order of those lists is tied to the stored
 * digits. The checks only read the form and report the first problem they find.
 */
#include "payroll/ItemEntry.h"

namespace {

QStringList slotCodes(QChar prefix, int count)
{
    QStringList codes;
    // Padded to two digits, so that order as text is also order by number: N02 comes before N10.
    for (int i = 1; i <= count; ++i)
        codes << prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return codes;
}

// Positions 1..8 of the kinds; the grid names differ from the entry names in places.
const char *const kGridKindNames[] = {"일정액",       "일급",        "시간급",
                                      "직급에 따른",  "호봉에 따른", "기본급의 %",
                                      "월 연봉금액",  "통상급여 금액"};

// The stored one-digit code as a position 0.., or -1.
int digitIndex(const QString &code, int count)
{
    const QString t = code.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    // A stored "3" becomes 2. With a count of 8, both "0" and "9" give -1, as does text that is no
    // number.
    return ok && n >= 1 && n <= count ? n - 1 : -1;
}

}  // namespace

QStringList allowanceCodes()
{
    return slotCodes(QLatin1Char('N'), 20);
}

QStringList deductionCodes()
{
    return slotCodes(QLatin1Char('G'), 10);
}

bool isBuiltInDeduction(const QString &code)
{
    return code == QLatin1String("G01") || code == QLatin1String("G02") ||
           code == QLatin1String("G03");
}

QStringList kindEntryNames()
{
    return {QStringLiteral("일정액"),      QStringLiteral("일급제"),
            QStringLiteral("시급제"),      QStringLiteral("직급에 따라"),
            QStringLiteral("호봉에 따라"), QStringLiteral("기본급의 %"),
            QStringLiteral("월 연봉금액"), QStringLiteral("통상급여 금액")};
}

QString kindGridName(const QString &guType)
{
    // Tested first because digitIndex rejects 0, and the bare digit would then be shown.
    if (guType.trimmed() == QLatin1String("0"))
        return QStringLiteral("자체계산");
    const int i = digitIndex(guType, 8);
    return i < 0 ? guType : QString::fromUtf8(kGridKindNames[i]);
}

int kindIndexOf(const QString &guType)
{
    return digitIndex(guType, 8);
}

QStringList taxNames()
{
    return {QStringLiteral("과세"), QStringLiteral("비과세"), QStringLiteral("부분비과세")};
}

QString taxGridName(const QString &guTax)
{
    const int i = digitIndex(guTax, 3);
    return i < 0 ? guTax : taxNames().at(i);
}

int taxIndexOf(const QString &guTax)
{
    // An unknown code is raised from -1 to 0 as well, so unlike kindIndexOf this always gives a
    // valid entry.
    return guTax.trimmed().isEmpty() ? 0 : qMax(0, digitIndex(guTax, 3));
}

std::optional<Decimal> rateOf(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return Decimal::parse(text);
}

std::optional<EntryRefusal> checkAllowance(const AllowanceEntryForm &form)
{
    if (form.code.isEmpty())
        return EntryRefusal{QStringLiteral("수당 코드를 선택하세요."), ItemField::Code};
    if (form.name.trimmed().isEmpty())
        return EntryRefusal{QStringLiteral("수당명을 입력하세요."), ItemField::Name};
    // Amount and rate are not checked for an allowance; saveAllowance stores an empty rate box as
    // 100.
    if (form.kind < 0)
        return EntryRefusal{QStringLiteral("수당계산방식을 선택하세요."), ItemField::Kind};
    return std::nullopt;
}

std::optional<EntryRefusal> checkDeduction(const DeductionEntryForm &form)
{
    // No control gets the focus, because nothing entered in another box could make this code pass.
    if (isBuiltInDeduction(form.code))
        return EntryRefusal{QStringLiteral("4대보험 항목은 수정하실 수 없습니다."), std::nullopt};
    if (form.code.isEmpty())
        return EntryRefusal{QStringLiteral("공제 코드를 선택하세요."), ItemField::Code};
    if (form.name.trimmed().isEmpty())
        return EntryRefusal{QStringLiteral("공제명을 입력하세요."), ItemField::Name};
    if (form.kind < 0)
        return EntryRefusal{QStringLiteral("공제계산방식을 선택하세요."), ItemField::Kind};
    // The kind decides which of the two is demanded: a fixed amount must not be zero, and the
    // other kinds need a rate that rateOf can read. The rate box is not looked at for a fixed
    // amount.
    if (form.kind == kFixedAmountKind) {
        if (form.amount.isZero())
            return EntryRefusal{QStringLiteral("금액을 입력하세요."), ItemField::Amount};
    } else if (!rateOf(form.rateText)) {
        return EntryRefusal{QStringLiteral("비율을 입력하세요."), ItemField::Rate};
    }
    return std::nullopt;
}
