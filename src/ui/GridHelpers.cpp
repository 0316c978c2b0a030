#include "ui/GridHelpers.h"

#include "data/Money.h"
#include "data/DisplayFormat.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QTableWidget>

namespace {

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
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

QString MoneyDelegate::displayText(const QVariant &value, const QLocale &) const
{
    if (isEmptyValue(value))
        return QString();
    return formatMoney(Money::fromSql(value), displayFormat());
}

QWidget *MoneyDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                     const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9,]*")), editor));
    return editor;
}

void MoneyDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::EditRole);
    static_cast<QLineEdit *>(editor)->setText(
        isEmptyValue(value) ? QString() : Money::fromSql(value).toString());
}

void MoneyDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                 const QModelIndex &index) const
{
    QString text = static_cast<QLineEdit *>(editor)->text();
    text.remove(QLatin1Char(','));
    const auto parsed = Money::parse(text);
    model->setData(index, (parsed ? *parsed : Money()).toSql(), Qt::EditRole);
}

QString NumberDelegate::displayText(const QVariant &value, const QLocale &) const
{
    if (isEmptyValue(value))
        return QString();
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? formatNumber(d, displayFormat()) : value.toString();
}

void setupGrid(QTableView *view, const QList<int> &widths)
{
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->setVisible(false);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->horizontalHeader()->setHighlightSections(false);
    view->setAlternatingRowColors(false);
    for (int i = 0; i < widths.size(); ++i) {
        if (widths.at(i) >= 0)
            view->setColumnWidth(i, widths.at(i));
    }
}

void setupGrid(QTableWidget *table, const QStringList &titles, const QList<int> &widths)
{
    table->setColumnCount(int(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    setupGrid(static_cast<QTableView *>(table), widths);
}

void setColumnTitles(QAbstractItemModel *model, const QStringList &titles)
{
    for (int i = 0; i < titles.size() && i < model->columnCount(); ++i)
        model->setHeaderData(i, Qt::Horizontal, titles.at(i));
}
