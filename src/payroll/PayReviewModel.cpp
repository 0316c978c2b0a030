/*
 * Shows the rows of a PayReviewSession in a table view and passes edits, the leaving of a row and
 * deletes on to it. The model keeps no copy of the data and asks the session for each cell. An
 * edit goes from setData through typedValue, which checks the text against its column, and reaches
 * the session only when accepted; a refused one is reported through valueRefused. leaveRow and
 * deleteRow return the session's message to the caller.
 */
#include "payroll/PayReviewModel.h"

#include "data/DisplayFormat.h"
#include "data/Money.h"
#include "data/MoneyLimit.h"
#include "payroll/PayReviewSession.h"

#include <QDate>
#include <QRegularExpression>

const QString kMoneyRefused = QStringLiteral("금액을 숫자로만 바르게 입력하세요.");

namespace {

const QString kMoneyFormat = QStringLiteral("#,###,##0");

bool isBlank(const QVariant &v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// A whole number as typed: digits, an optional minus, thousands separators where they belong.
// A number past what the money type holds gives nothing and sets *tooLarge.
std::optional<qint64> wholeNumber(const QString &text, bool negativeAllowed,
                                  bool *tooLarge = nullptr)
{
    // Accepts 1234567 and 1,234,567 but not 12,34 or 1.5; a sign is taken only as a leading minus.
    static const QRegularExpression form(
        QStringLiteral("^(-?)([0-9]{1,3}(,[0-9]{3})+|[0-9]+)$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch() || (!negativeAllowed && !m.captured(1).isEmpty()))
        return std::nullopt;
    QString digits = m.captured(2);
    digits.remove(QLatin1Char(','));
    // Leading zeros go first, so that the length test below counts only digits that matter: 00500
    // is three digits, not five.
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // Compared before converting, so nothing wraps around: 16 digits never fit.
    bool ok = digits.size() <= 15;
    const qint64 v = ok ? digits.toLongLong(&ok) : 0;
    // The limit is tested on the digits without their sign, so it holds alike for negative
    // amounts.
    if (!ok || v > kMaxMoneyWon) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    return m.captured(1).isEmpty() ? v : -v;
}

// 2015-02 gives 28. A month text that makes no valid date gives 31, the loosest limit for WorkDay.
int daysOfMonth(const QString &payMonth)
{
    const QDate first(payMonth.left(4).toInt(), payMonth.mid(5, 2).toInt(), 1);
    return first.isValid() ? first.daysInMonth() : 31;
}

}  // namespace

PayReviewModel::PayReviewModel(PayReviewSession &session, QObject *parent)
    : QAbstractTableModel(parent), session_(session)
{
}

void PayReviewModel::reload()
{
    beginResetModel();
    endResetModel();
}

QString PayReviewModel::leaveRow(int row)
{
    const QString failed = session_.leaveRow(row);
    // The whole row is announced, not one cell, since amounts that depend on the edit may have
    // changed with it. This happens on failure too, and the row number is tested only after the
    // session is done.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return failed;
}

// The reset has to begin before the session drops the row, as views must not go on using indexes
// of rows that are gone; it runs for a refused delete as well.
QString PayReviewModel::deleteRow(int row)
{
    if (row < 0 || row >= rowCount())
        return {};
    // The session decides; the grid shows its rows after.
    beginResetModel();
    const QString failed = session_.deleteRow(row);
    endResetModel();
    return failed;
}

int PayReviewModel::columnOf(const QString &column) const
{
    return int(session_.columns().indexOf(column));
}

bool PayReviewModel::isColumnHidden(int column, bool showTaxDetail) const
{
    const QString &name = session_.columns().at(column);
    if (name == QLatin1String("PayType") || name == QLatin1String("Gubun"))
        return true;
    return isTaxDetailColumn(name) && !showTaxDetail;
}

int PayReviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !session_.isOpen() ? 0 : session_.rowCount();
}

int PayReviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !session_.isOpen() ? 0 : int(session_.columns().size());
}

QVariant PayReviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QString &name = session_.columns().at(index.column());
    const QVariant v = session_.row(index.row()).value(name);
    const bool money = !isTextColumn(name);
    const bool count = name == QLatin1String("WorkDay") || name == QLatin1String("MonthNum");
    switch (role) {
    // An empty amount shows as empty text, not as 0. Bonus is shown as plain Money text, while the
    // other amounts go through kMoneyFormat.
    case Qt::DisplayRole:
        if (money && !isBlank(v))
            return name == QLatin1String("Bonus") ? Money::fromSql(v).toString()
                                                  : formatMoney(Money::fromSql(v), kMoneyFormat);
        return v.toString();
    case Qt::EditRole:
        if (money && !isBlank(v))
            return Money::fromSql(v).toString();
        return v.isNull() ? QString() : v.toString();
    case Qt::TextAlignmentRole:
        if (money || count)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    default:
        return {};
    }
}

// An empty refusal means the text was accepted; the value may then still be a null QVariant, which
// stands for an emptied cell.
PayReviewModel::Typed PayReviewModel::typedValue(const QModelIndex &index,
                                                 const QString &text) const
{
    const QString &name = session_.columns().at(index.column());
    if (name == QLatin1String("WorkDay")) {
        const QString month = session_.row(index.row()).value(QStringLiteral("PayMonth")).toString();
        const int days = daysOfMonth(month);
        // Empty text is no whole number, so an emptied WorkDay is refused, while an emptied
        // MonthNum or amount is accepted. For 2015-02 the range is 0 to 28.
        const auto n = wholeNumber(text, false);
        if (!n || *n > days)
            return {{}, QStringLiteral("근무일수는 0부터 %1까지의 정수로 입력하세요.").arg(days)};
        return {int(*n), {}};
    }
    if (name == QLatin1String("MonthNum")) {
        if (text.trimmed().isEmpty())
            return {QVariant(), {}};
        const auto n = wholeNumber(text, false);
        if (!n || *n < 1 || *n > 12)
            return {{}, QStringLiteral("월수는 1부터 12까지의 정수로 입력하세요.")};
        return {int(*n), {}};
    }
    if (isTextColumn(name))
        return {text, {}};
    // Amounts: an emptied cell is an empty amount, which every total counts as 0.
    if (text.trimmed().isEmpty())
        return {QVariant(), {}};
    bool tooLarge = false;
    // A minus is allowed for amounts alone. tooLarge separates a well-formed number past the
    // limit, which gets its own message, from text that is no number.
    const auto n = wholeNumber(text, true, &tooLarge);
    if (!n)
        return {{}, tooLarge ? moneyLimitRefusal() : kMoneyRefused};
    return {Money::won(*n).toSql(), {}};
}

bool PayReviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags() is asked again here, so a value set by code meets the same rules as one typed in the
    // view.
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const Typed typed = typedValue(index, value.toString());
    if (!typed.refusal.isEmpty()) {
        emit valueRefused(typed.refusal);
        return false;
    }
    if (!session_.setCell(index.row(), session_.columns().at(index.column()), typed.value))
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags PayReviewModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const QString &name = session_.columns().at(index.column());
    // The session, the column and the row each have a say, and one refusal is enough to make the
    // cell read-only, for setData too.
    if (session_.isEditable() && session_.isColumnEditable(name) && !session_.isRowClosed(index.row()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant PayReviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return reviewLabel(session_.columns().at(section), session_.items());
}
