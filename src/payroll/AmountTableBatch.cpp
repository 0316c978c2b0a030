/*
 * Keeps an amount table in two copies: stored_ as last read or written, and current_ with the
 * operator's edits. A cell is pending when the two differ, so no separate edit flags are kept.
 * load fills both copies, setValue changes only current_, apply writes the differing cells and
 * then makes stored_ equal to current_, and discard copies stored_ back. The named constructors
 * pick the table and columns. The code column must come first, because load sorts by it and apply
 * finds the row to update by it.
 */
#include "payroll/AmountTableBatch.h"

#include "data/Money.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

AmountColumn keyColumn(const QString &name, const QString &title)
{
    return {name, title, AmountColumn::Text, false, 2};
}

AmountColumn text(const QString &name, const QString &title, int maxLength, bool editable)
{
    return {name, title, AmountColumn::Text, editable, maxLength};
}

AmountColumn amount(const QString &name, const QString &title, bool editable = true)
{
    return {name, title, AmountColumn::Amount, editable, 0};
}

// Brings an entered value to the form load produces, so that same can compare the two. A null text
// becomes an empty one. An amount given as a string goes through Money::parse, with a default
// Money where that yields nothing; other types are taken as database values.
QVariant normalised(const AmountColumn &column, const QVariant &value)
{
    if (column.kind == AmountColumn::Text) {
        QString s = value.isNull() ? QStringLiteral("") : value.toString();
        if (column.maxLength > 0)
            s.truncate(column.maxLength);
        return s;
    }
    if (value.typeId() == QMetaType::QString) {
        const auto parsed = Money::parse(value.toString());
        return (parsed ? *parsed : Money()).toSql();
    }
    return Money::fromSql(value).toSql();
}

}  // namespace

AmountTableBatch::AmountTableBatch(TdmZeze &dm, QString table, QList<AmountColumn> columns)
    : dm_(dm), table_(std::move(table)), columns_(std::move(columns))
{
}

AmountTableBatch AmountTableBatch::paySteps(TdmZeze &dm)
{
    return AmountTableBatch(
        dm, QStringLiteral("HoBong"),
        {keyColumn(QStringLiteral("HoBongNo"), QStringLiteral("호봉 코드")),
         text(QStringLiteral("HoBongName"), QStringLiteral("호 봉 명"), 8, true),
         amount(QStringLiteral("Gibon"), QStringLiteral("기 본 급")),
         amount(QStringLiteral("Bonus"), QStringLiteral("상 여 금(%)"))});
}

AmountTableBatch AmountTableBatch::positions(TdmZeze &dm)
{
    return AmountTableBatch(dm, QStringLiteral("Posi"),
                            {keyColumn(QStringLiteral("PosiNo"), QStringLiteral("직급코드")),
                             text(QStringLiteral("PosiName"), QStringLiteral("직 급 명"), 12, true),
                             amount(QStringLiteral("Gibon"), QStringLiteral("기 본 급")),
                             amount(QStringLiteral("Bonus"), QStringLiteral("상 여 금"))});
}

std::optional<AmountTableBatch> AmountTableBatch::itemAmounts(TdmZeze &dm, bool byStep,
                                                              const QString &code,
                                                              const QString &itemName)
{
    // The code becomes a column name, so only the twenty allowance slots pass.
    static const QRegularExpression slot(QStringLiteral("^N(0[1-9]|1[0-9]|20)$"));
    // N01 to N20 pass; N00, N21 or a plain 01 give no batch.
    if (!slot.match(code).hasMatch())
        return std::nullopt;
    if (byStep) {
        return AmountTableBatch(
            dm, QStringLiteral("HoBong"),
            {keyColumn(QStringLiteral("HobongNo"), QStringLiteral("호봉코드")),
             text(QStringLiteral("HobongName"), QStringLiteral("호봉명"), 8, false),
             amount(code, itemName)});
    }
    return AmountTableBatch(dm, QStringLiteral("Posi"),
                            {keyColumn(QStringLiteral("PosiNo"), QStringLiteral("직급코드")),
                             text(QStringLiteral("PosiName"), QStringLiteral("직급명"), 12, false),
                             amount(code, itemName)});
}

void AmountTableBatch::load()
{
    // The select list follows columns_, so field c of the result belongs to columns_[c] in the
    // loop below.
    QStringList names;
    for (const AmountColumn &c : columns_)
        names << c.name;
    // Each amount is read checked: a text in an amount cell stops the load, named, rather
    // than showing (and later writing back) 0.
    StoredRows q(dm_.ZezeConn(), {table_},
                 QStringLiteral("select %1 from %2 order by %3")
                     .arg(names.join(QStringLiteral(", ")), table_, names.first()),
                 {}, {names.first()});
    // The rows are gathered aside and assigned only after the last one is read, so a read that
    // throws leaves both copies and the pending edits as they were.
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < names.size(); ++c) {
            // A null stays a null variant instead of turning into 0 or an empty text, because same
            // treats null as a value of its own.
            if (q.isNull(c))
                row << QVariant();
            else if (columns_.at(c).kind == AmountColumn::Amount)
                row << q.won(c).toSql();
            else
                row << q.text(c);
        }
        rows << row;
    }
    stored_ = rows;
    current_ = rows;
}

bool AmountTableBatch::inRange(int row, int column) const
{
    return row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
}

QVariant AmountTableBatch::value(int row, int column) const
{
    return inRange(row, column) ? current_.at(row).at(column) : QVariant();
}

// Only current_ changes here; nothing reaches the database before apply. Column 0 is refused
// whatever its editable flag says, since apply needs the code unchanged to find the row.
bool AmountTableBatch::setValue(int row, int column, const QVariant &value)
{
    if (!inRange(row, column) || column == 0 || !columns_.at(column).editable)
        return false;
    const QVariant v = normalised(columns_.at(column), value);
    // When the new value equals the stored one, the stored variant itself is put back. With 1000
    // stored, typing 1200 makes the cell pending, and typing 1000 again restores it and ends the
    // pending state.
    current_[row][column] =
        same(column, v, stored_.at(row).at(column)) ? stored_.at(row).at(column) : v;
    return true;
}

// Null equals only null, so a 0 entered over a null amount is a change. Amounts are compared as
// Money because the same amount can be held as an integer or as a decimal text.
bool AmountTableBatch::same(int column, const QVariant &a, const QVariant &b) const
{
    if (a.isNull() != b.isNull())
        return false;
    if (columns_.at(column).kind == AmountColumn::Amount)
        return Money::fromSql(a) == Money::fromSql(b);
    return a.toString() == b.toString();
}

bool AmountTableBatch::isPending(int row, int column) const
{
    if (!inRange(row, column))
        return false;
    return !same(column, current_.at(row).at(column), stored_.at(row).at(column));
}

bool AmountTableBatch::hasPending() const
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 1; c < columnCount(); ++c) {
            if (isPending(r, c))
                return true;
        }
    }
    return false;
}

// Sends one update per changed row. If a statement or the commit throws, the last line is not
// reached, so stored_ still differs from current_ and the edits stay pending for another try.
void AmountTableBatch::apply()
{
    TransactionGuard tx(dm_);
    for (int r = 0; r < rowCount(); ++r) {
        // sets and values grow together, so that each placeholder meets its own value. A pay step
        // with both amounts changed gives "update HoBong set Gibon = ?, Bonus = ? where HoBongNo =
        // ?", bound to the two amounts and then the code.
        QStringList sets;
        QVariantList values;
        for (int c = 1; c < columnCount(); ++c) {
            if (!isPending(r, c))
                continue;
            sets << columns_.at(c).name + QStringLiteral(" = ?");
            values << current_.at(r).at(c);
        }
        if (sets.isEmpty())
            continue;
        dm_.qryExec(QStringLiteral("update %1 set %2 where %3 = ?")
                        .arg(table_, sets.join(QStringLiteral(", ")), columns_.first().name),
                    values + QVariantList{stored_.at(r).first()});
    }
    tx.commit();
    // Must come after the commit: from here on nothing counts as pending.
    stored_ = current_;
}

void AmountTableBatch::discard()
{
    current_ = stored_;
}
