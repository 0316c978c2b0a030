#include "codes/ComStore.h"
#include "codes/InsaCodeStore.h"
#include "data/DataValueError.h"
#include "data/StoredCellNames.h"
#include "support/StoredNames.h"
#include "personnel/DetailRecordGuarantee.h"
#include "personnel/DetailRecordPersonal.h"
#include "personnel/EmployeeStore.h"
#include "personnel/JobDefaults.h"
#include "reports/AddressBookData.h"
#include "reports/CertificateData.h"
#include "reports/LabourCostData.h"
#include "reports/LedgerData.h"
#include "reports/NoticeFormData.h"
#include "reports/PayslipData.h"
#include "reports/PersonnelRange.h"
#include "reports/PersonnelRecords.h"
#include "support/Workplace.h"

#include <functional>

namespace {

// A stored cell that is not what its column holds, put into the sample workplace as a
// hostile hand or a damaged file would, and the store, report or cache that reads it: each
// refuses with the reader's message naming table, row, column and value, never goes on with 0.
struct RefusalCase {
    const char *reader;
    QStringList setup;
    bool serverRefusesTheWrite;  // a text in a number column: the server's type refuses it
    std::function<void(Workplace &)> read;
    QString message;  // empty when the read must go through
};

const QString kKim = QStringLiteral("EmpNo 0001, EmpName 김민준");

// The sample's names of the item slots the cases touch.
QString columnName(const QString &table, const QString &column)
{
    if (column == QLatin1String("N01"))
        return QStringLiteral("특근수당");
    return storedColumnName(table, column);
}

QString refusal(const QString &table, const QString &row, const char *column, const char *value,
                const char *reason)
{
    return QStringLiteral("%1 (%2), %3 칸: '%4'은(는) %5")
        .arg(storedTableName(table), koreanRow(table, row), columnName(table, QLatin1String(column)),
             QString::fromUtf8(value), QString::fromUtf8(reason));
}

const char *const kBadDate = "올바른 날짜가 아닙니다.";
const char *const kNotANumber = "숫자가 아닙니다.";
const char *const kNotAFlag = "0 또는 1이어야 합니다.";

const QString kPayRow = QStringLiteral(
    "insert into Pay (PayMonth, EmpNo, EmpName, PayType, JikNo) values ('2026-11', '0001', '김민준', '01', '01')");

QList<RefusalCase> cases()
{
    using W = Workplace;
    const QString badInDate = QStringLiteral("update SaWon set InDate = '2026-02-30' where EmpNo = '0001'");
    const QString sawonInDate = refusal("SaWon", kKim, "InDate", "2026-02-30", kBadDate);
    const auto itemName = QStringLiteral("update SuDang set SuGongName = '직책수당' where SuGongNo = 'N04'");
    const QString n04 = QStringLiteral("SuGongNo N04, SuGongName 직책수당");
    return {
        // an entry date that does not exist: the personnel window's store and every report of it
        {"personnel store", {badInDate}, false,
         [](W &w) { EmployeeStore(*w.dm, w.programFolder()).find(QStringLiteral("0001")); },
         sawonInDate},
        {"certificate", {badInDate}, false,
         [](W &w) { CertificateStore::employee(*w.dm, QStringLiteral("0001")); }, sawonInDate},
        {"personnel masters", {badInDate}, false,
         [](W &w) { PersonnelMasters::inRange(*w.dm, QStringLiteral("0001"), QStringLiteral("0003")); },
         sawonInDate},
        {"address book in service", {badInDate}, false,
         [](W &w) { readAddressBook(*w.dm, {{}, {}, true, QStringLiteral("2026-11-30")}); },
         sawonInDate},
        {"notice form", {badInDate}, false,
         [](W &w) {
             prepareNotice(*w.dm, {false, QStringLiteral("0001"), 0, QDate(2026, 11, 2),
                                   QDate(2026, 11, 3), QDate(2026, 11, 1), {}, {}, {}});
         },
         sawonInDate},
        // a pay item that is no number: the payslips and the ledger never print it as 0
        {"payslips", {kPayRow, QStringLiteral("update Pay set N01 = '12a'")}, true,
         [](W &w) {
             readPayslips(*w.dm, selectPayslips({QStringLiteral("2026-11"), {}, {}}), PayslipLayout::Classic);
         },
         refusal("Pay", kKim, "N01", "12a", kNotANumber)},
        {"ledger", {kPayRow, QStringLiteral("update Pay set N01 = '12a'")}, true,
         [](W &w) { readLedger(*w.dm, selectLedger({QStringLiteral("2026-11")})); },
         refusal("Pay", kKim, "N01", "12a", kNotANumber)},
        {"ledger, basic pay", {kPayRow, QStringLiteral("update Pay set Gibon = 'x'")}, true,
         [](W &w) { readLedger(*w.dm, selectLedger({QStringLiteral("2026-11")})); },
         refusal("Pay", kKim, "Gibon", "x", kNotANumber)},
        // the item caches every list and the payroll's windows start from
        {"item cache amount", {itemName, QStringLiteral("update SuDang set vMoney = 'x' where SuGongNo = 'N04'")},
         true, [](W &w) { w.dm->ReGetSuGong(); }, refusal("SuDang", n04, "vMoney", "x", kNotANumber)},
        {"item cache negative amount",
         {itemName, QStringLiteral("update SuDang set vMoney = -5 where SuGongNo = 'N04'")}, false,
         [](W &w) { w.dm->ReGetSuGong(); },
         refusal("SuDang", n04, "vMoney", "-5", "0보다 작을 수 없습니다.")},
        {"item cache rate", {itemName, QStringLiteral("update SuDang set Rate1 = 'abc' where SuGongNo = 'N04'")},
         true, [](W &w) { w.dm->ReGetSuGong(); }, refusal("SuDang", n04, "Rate1", "abc", kNotANumber)},
        {"item cache flag", {itemName, QStringLiteral("update SuDang set ExtTime = 2 where SuGongNo = 'N04'")},
         false, [](W &w) { w.dm->ReGetSuGong(); }, refusal("SuDang", n04, "ExtTime", "2", kNotAFlag)},
        // a job type's item flag and bonus, read when a job type is chosen for an employee
        {"job type flags", {QStringLiteral("update JikJong set N01 = 'y' where JikNo = '01'")}, false,
         [](W &w) { w.dm->chkReadJik('1', '1', QStringLiteral("01")); },
         refusal("JikJong", QStringLiteral("JikNo 01"), "N01", "y", kNotAFlag)},
        {"job type bonus",
         {QStringLiteral("update JikJong set Bonus = -1, JikName = '사무직' where JikNo = '01'")}, false,
         [](W &w) { readJobDefaults(*w.dm, QStringLiteral("01")); },
         refusal("JikJong", QStringLiteral("JikNo 01, JikName 사무직"), "Bonus", "-1",
                            "0보다 작을 수 없습니다.")},
        {"forced amount", {QStringLiteral("insert into Force (EmpNo, Code, Keum) values ('0001', 'N04', 'x')")},
         true, [](W &w) { w.dm->forceSu(QStringLiteral("0001"), QStringLiteral("N04")); },
         refusal("Force", QStringLiteral("EmpNo 0001, Code N04"), "Keum", "x", kNotANumber)},
        // the detail records of the personnel window and the personnel record report
        {"guarantee", {QStringLiteral("insert into BoJeung (EmpNo, Num, StrDate) values ('0001', 1, '2026-13-01')")},
         false, [](W &w) { GuaranteeStore::load(*w.dm, QStringLiteral("0001")); },
         refusal("BoJeung", QStringLiteral("EmpNo 0001, Num 1"), "StrDate", "2026-13-01", kBadDate)},
        {"personal measures", {QStringLiteral("update Sawon2 set sHeight = 'tall' where EmpNo = '0001'")}, true,
         [](W &w) { PersonalRecordStore::load(*w.dm, QStringLiteral("0001")); },
         refusal("Sawon2", QStringLiteral("EmpNo 0001"), "sHeight", "tall", kNotANumber)},
        {"personnel record report",
         {QStringLiteral("insert into Sang (EmpNo, SangDate, SangText) values ('0001', '2025-04-31', '표창')")},
         false,
         [](W &w) {
             const auto masters = PersonnelMasters::inRange(*w.dm, QStringLiteral("0001"), QStringLiteral("0001"));
             readPersonnelRecords(*w.dm, masters);
         },
         refusal("Sang", QStringLiteral("EmpNo 0001"), "SangDate", "2025-04-31", kBadDate)},
        // the day labourers' statement: its head's day numbers and a labourer's days
        {"labour cost head", {QStringLiteral("insert into Payilm (PayMonth, p1) values ('2026-11', 40)")}, false,
         [](W &w) { readLabourCost(*w.dm, QStringLiteral("2026-11")); },
         refusal("Payilm", QStringLiteral("PayMonth 2026-11"), "p1", "40", "0에서 31 사이여야 합니다.")},
        {"labour cost days",
         {QStringLiteral("insert into Payilm (PayMonth, p1) values ('2026-11', 1)"),
          QStringLiteral("insert into Payil (PayMonth, EmpNo, EmpName, p2) values ('2026-11', '0101', '이일용', 'x')")},
         true, [](W &w) { readLabourCost(*w.dm, QStringLiteral("2026-11")); },
         refusal("Payil", QStringLiteral("EmpNo 0101, EmpName 이일용"), "p2", "x", kNotANumber)},
        // text columns hold any text: nothing to refuse
        {"insa code text", {QStringLiteral("update INSACODE set name = '12a' where gubn = '01' and code = '01'")},
         false,
         [](W &w) {
             EXPECT_EQ(InsaCodeStore(*w.dm).nameOf(QStringLiteral("01"), QStringLiteral("01")),
                       QStringLiteral("12a"));
         },
         {}},
        {"company text", {QStringLiteral("update Com set \"상호\" = '12a', \"전화\" = 'x'")}, false,
         [](W &w) {
             EXPECT_TRUE(ComStore(*w.dm).read().has_value());
             EXPECT_EQ(w.dm->getComName(QStringLiteral("상호")), QStringLiteral("12a"));
         },
         {}},
    };
}

TEST(StoredCellRefusals, EachReaderRefusesACellItsColumnCannotHoldNamingTableRowColumnAndValue)
{
    for (const RefusalCase &c : cases()) {
        SCOPED_TRACE(c.reader);
        Workplace w(Workplace::Sample);
        ASSERT_TRUE(w.ready());
        bool written = true;
        for (const QString &sql : c.setup) {
            QSqlQuery q(w.dm->ZezeConn());
            if (!q.exec(sql)) {
                written = false;
                EXPECT_TRUE(TestEngine::onServer() && c.serverRefusesTheWrite)
                    << sql.toStdString() << ": " << q.lastError().text().toStdString();
            }
        }
        if (!written)
            continue;  // the server keeps no such cell to read
        EXPECT_FALSE(TestEngine::onServer() && c.serverRefusesTheWrite) << "the server stored a text as a number";
        if (c.message.isEmpty()) {
            EXPECT_NO_THROW(c.read(w));
            continue;
        }
        try {
            c.read(w);
            ADD_FAILURE() << "read without refusal";
        } catch (const DataValueError &e) {
            EXPECT_EQ(e.message().toStdString(), c.message.toStdString());
        }
    }
}

// A cache that cannot be read keeps the program from opening on it, saying which cell; the
// refusal is the open's message, not an exception past the caller.
TEST(StoredCellRefusals, AnUnreadableItemRefusesTheOpenNamingTheCell)
{
    Workplace w(Workplace::Sample);
    ASSERT_TRUE(w.ready());
    w.exec(QStringLiteral("update SuDang set ExtTime = 7, SuGongName = '직책수당' where SuGongNo = 'N04'"));
    const OpenResult opened = w.dm->open();
    EXPECT_FALSE(opened.ok());
    EXPECT_EQ(opened.message.toStdString(),
              (refusal("SuDang", QStringLiteral("SuGongNo N04, SuGongName 직책수당"), "ExtTime", "7", kNotAFlag)
               + QStringLiteral("\r프로그램을 종료합니다."))
                  .toStdString());
}

}  // namespace
