#include "ui/DateEdit.h"
#include "ui/KoreanFont.h"
#include "ui/MaskedEdit.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A click anywhere in an empty masked field, then typing: the digits fill it from its first
// position, whichever blank the click fell on.
TEST(MaskedEditClick, AClickInAnEmptyFieldTypesFromTheStart)
{
    applyKoreanFont(*qApp);
    const struct {
        const char *mask;
        const char *typed;
        const char *text;
    } fields[] = {
        {"9999-99-99", "20261105", "2026-11-05"},
        {"9999-99", "202611", "2026-11"},
        {"999-999", "135080", "135-080"},
        {"999999-9999999", "8001011234567", "800101-1234567"},
    };
    for (const auto &f : fields) {
        for (double at : {0.5, 0.7, 0.95}) {
            SCOPED_TRACE(std::string(f.mask) + " clicked at " + std::to_string(at));
            const bool date = QByteArray(f.mask) == "9999-99-99";
            std::unique_ptr<MaskedEdit> field(date ? new DateEdit
                                                   : new MaskedEdit(QString::fromLatin1(f.mask)));
            field->resize(160, 26);
            field->show();
            field->activateWindow();
            QApplication::processEvents();
            const QPoint where(int(field->width() * at), field->height() / 2);
            QTest::mouseClick(field.get(), Qt::LeftButton, {}, where);
            EXPECT_EQ(field->cursorPosition(), 0);
            QTest::keyClicks(field.get(), QString::fromLatin1(f.typed));
            EXPECT_EQ(field->text(), QString::fromLatin1(f.text));
        }
    }
}

// In a field with a digit typed the click places the caret where it fell, to mend one part.
TEST(MaskedEditClick, AClickInAFilledFieldStaysWhereItFell)
{
    DateEdit field;
    field.setText(QStringLiteral("2026-11-05"));
    field.resize(160, 26);
    field.show();
    QApplication::processEvents();
    QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(field.width() - 4, field.height() / 2));
    EXPECT_GT(field.cursorPosition(), 0);
}

}  // namespace
