#include "ui/GridHelpers.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

QString shown(const QStyledItemDelegate &d, const QVariant &v)
{
    return d.displayText(v, QLocale());
}

TEST(MoneyDelegate, ShowsWhatTheDatabaseHoldsInTheColumnsFormat)
{
    MoneyDelegate hashes(QStringLiteral("#,###"));
    MoneyDelegate zeros(QStringLiteral("#,###,##0"));
    EXPECT_EQ(shown(hashes, QVariant(qint64(2150000))), QStringLiteral("2,150,000"));
    EXPECT_EQ(shown(hashes, QVariant(QStringLiteral("96750"))), QStringLiteral("96,750"));
    EXPECT_EQ(shown(hashes, QVariant(12345.5)), QStringLiteral("12,346"));
    EXPECT_EQ(shown(hashes, QVariant(0)), QString());
    EXPECT_EQ(shown(zeros, QVariant(0)), QStringLiteral("0"));
    EXPECT_EQ(shown(zeros, QVariant(-1000)), QStringLiteral("-1,000"));
    // No value at all shows nothing, whatever the format.
    EXPECT_EQ(shown(zeros, QVariant()), QString());
    EXPECT_EQ(shown(zeros, QVariant(QString())), QString());
}

TEST(MoneyDelegate, RightAlignedAndEditedAsPlainDigits)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), qint64(2150000));
    MoneyDelegate d(QStringLiteral("###,##0"));

    QStyleOptionViewItem option;
    struct Probe : MoneyDelegate {
        using MoneyDelegate::MoneyDelegate;
        using MoneyDelegate::initStyleOption;
    } probe(QStringLiteral("###,##0"));
    probe.initStyleOption(&option, model.index(0, 0));
    EXPECT_EQ(option.displayAlignment, Qt::AlignRight | Qt::AlignVCenter);

    QWidget parent;
    QWidget *editor = d.createEditor(&parent, option, model.index(0, 0));
    auto *line = qobject_cast<QLineEdit *>(editor);
    ASSERT_NE(line, nullptr);
    d.setEditorData(editor, model.index(0, 0));
    EXPECT_EQ(line->text(), QStringLiteral("2150000"));
    line->setText(QStringLiteral("1,234,500"));
    d.setModelData(editor, &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0)).toLongLong(), 1234500);
    line->setText(QString());
    d.setModelData(editor, &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0)).toLongLong(), 0);
}

TEST(NumberDelegate, DaysShowWithOneDecimal)
{
    NumberDelegate d(QStringLiteral("0.0"));
    EXPECT_EQ(shown(d, QVariant(1.0)), QStringLiteral("1.0"));
    EXPECT_EQ(shown(d, QVariant(0.5)), QStringLiteral("0.5"));
    EXPECT_EQ(shown(d, QVariant(0)), QStringLiteral("0.0"));
    EXPECT_EQ(shown(d, QVariant()), QString());
}

TEST(SetupGrid, TitlesWidthsAndWholeRowSelection)
{
    QTableWidget t;
    setupGrid(&t, {QStringLiteral("코드"), QStringLiteral("부서명")}, {60, -1});
    ASSERT_EQ(t.columnCount(), 2);
    EXPECT_EQ(t.horizontalHeaderItem(0)->text(), QStringLiteral("코드"));
    EXPECT_EQ(t.horizontalHeaderItem(1)->text(), QStringLiteral("부서명"));
    EXPECT_EQ(t.columnWidth(0), 60);
    EXPECT_EQ(t.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(t.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(t.verticalHeader()->isVisible());

    QStandardItemModel model(0, 3);
    setColumnTitles(&model, {QStringLiteral("사원 번호"), QStringLiteral("사원 이름")});
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("사원 이름"));
}

}  // namespace
