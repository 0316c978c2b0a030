/*
 * Supplies the cell delegates and the common setup for the program's grids. The delegates turn
 * model values into right-aligned, formatted text, with blanks for empty values. For amounts, the
 * text typed into a cell editor goes through typedAmount, and only an accepted amount is written
 * to the model; a refused one is explained through the prompter. The free functions set the look,
 * titles and widths of a grid and tell whether a widget sits inside one.
 */
#include "ui/GridHelpers.h"

#include "data/DisplayFormat.h"
#include "data/MoneyLimit.h"
#include "ui/PlainAmount.h"
#include "ui/Prompter.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QTableWidget>

namespace {

// Null, invalid and blank text count as empty and show nothing. A numeric 0 is a value and goes on
// to the formatter.
bool isEmptyValue(const QVariant &value)
{
    return !value.isValid() || value.isNull()
           || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

}  // namespace

NumberColumnDelegate::NumberColumnDelegate(QString displayFormat, QObject *parent)
    : QStyledItemDelegate(parent), format_(std::move(displayFormat))
{
}

void NumberColumnDelegate::initStyleOption(QStyleOptionViewItem *option,
                                           const QModelIndex &index) const
{
    // The base call comes first because it fills the alignment from the model, which would
    // overwrite the one set here.
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

QString MoneyDelegate::displayText(const QVariant &value, const QLocale &) const
{
    if (isEmptyValue(value))
        return QString();
    return formatMoney(Money::fromSql(value), displayFormat());
}

// The prompter is kept by reference and must outlive the delegate.
MoneyDelegate::MoneyDelegate(QString displayFormat, Prompter &prompter, QObject *parent)
    : NumberColumnDelegate(std::move(displayFormat), parent), prompter_(prompter)
{
}

std::optional<Money> MoneyDelegate::typedAmount(const QString &text) const
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]*$"));
    static const QRegularExpression decimal(QStringLiteral("^[0-9]*(\\.[0-9]{0,4})?$"));
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Money();
    // Both patterns also match text without a single digit, so a lone point is refused separately.
    // In a percent column "12.5", ".5" and "5." pass this test, while "1.23456" fails for its
    // fifth decimal; in a whole-number column "12.5" fails as well.
    if (!(fraction_ ? decimal : whole).match(t).hasMatch() || t == QLatin1String("."))
        return std::nullopt;
    return parsePlainAmount(t);  // nullopt past what the money type holds
}

QWidget *MoneyDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                     const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator filters keystrokes but sets no limit on the number of digits, so setModelData
    // still checks the finished text. It belongs to the editor and is deleted with it.
    editor->setValidator(new QRegularExpressionValidator(
        QRegularExpression(fraction_ ? QStringLiteral("[0-9]*(\\.[0-9]{0,4})?")
                                     : QStringLiteral("[0-9]*")),
        editor));
    return editor;
}

void MoneyDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::EditRole);
    // The cast relies on createEditor, which makes nothing but a QLineEdit. The text comes from
    // Money itself, not from the column's display format.
    static_cast<QLineEdit *>(editor)->setText(
        isEmptyValue(value) ? QString() : Money::fromSql(value).toString());
}

void MoneyDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                 const QModelIndex &index) const
{
    // The message box takes the focus from the editor, which commits it once more.
    if (telling_)
        return;
    const QString text = static_cast<QLineEdit *>(editor)->text();
    const auto amount = typedAmount(text);
    if (!amount) {
        telling_ = true;
        // The same text with every digit 0 is taken: only its size was refused.
        static const QRegularExpression digit(QStringLiteral("[1-9]"));
        // Zeroing the digits separates size from form: "1,000" becomes "0,000", which is still
        // refused for its comma, so the message is about the form and not the limit.
        const bool pastLimit = typedAmount(QString(text).replace(digit, QStringLiteral("0")))
                                   .has_value();
        prompter_.inform(editor->window(),
                         pastLimit ? moneyLimitRefusal()
                         : fraction_ ? QStringLiteral("숫자를 바르게 입력하세요. (소수점 이하 4자리까지)")
                                     : QStringLiteral("금액을 숫자로만 바르게 입력하세요."));
        telling_ = false;
        return;
    }
    model->setData(index, amount->toSql(), Qt::EditRole);
}

QString NumberDelegate::displayText(const QVariant &value, const QLocale &) const
{
    if (isEmptyValue(value))
        return QString();
    bool ok = false;
    const double d = value.toDouble(&ok);
    // Text that is no number is shown as it stands instead of as 0.
    return ok ? formatNumber(d, displayFormat()) : value.toString();
}

void setupGrid(QTableView *view, const QList<int> &widths)
{
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->setVisible(false);
    // Row height follows the font: a font 16 pixels high gives rows of 24.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->horizontalHeader()->setHighlightSections(false);
    view->setAlternatingRowColors(false);
    for (int i = 0; i < widths.size(); ++i) {
        // Widths reach only columns that already exist, so the view needs its model before this
        // call.
        if (widths.at(i) >= 0)
            view->setColumnWidth(i, widths.at(i));
    }
}

void setupGrid(QTableWidget *table, const QStringList &titles, const QList<int> &widths)
{
    // The columns have to exist before titles and widths are applied, since both skip columns
    // beyond the count.
    table->setColumnCount(int(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    setupGrid(static_cast<QTableView *>(table), widths);
}

void setColumnTitles(QAbstractItemModel *model, const QStringList &titles)
{
    // The shorter of the two counts decides: 3 titles on 5 columns leave the last two headers
    // alone, and surplus titles are ignored.
    for (int i = 0; i < titles.size() && i < model->columnCount(); ++i)
        model->setHeaderData(i, Qt::Horizontal, titles.at(i));
}

bool insideGrid(const QWidget *w, const QWidget *window)
{
    // The search starts at the parent, so a grid does not count as inside itself, but its viewport
    // does. w must not be null.
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}
