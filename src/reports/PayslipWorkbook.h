#pragma once

#include "reports/PayslipData.h"

#include <QString>
#include <functional>

struct CodeCaches;

// The payslips of a selection as a spreadsheet workbook (.xlsx): one sheet per row, in the
// order given (employee-number order), laid out like the payslip (columns A to I, rows 1 to
// 31): title, the employee's header, the payments (base pay, bonus, allowance items 1-16) and
// deductions (income tax, resident tax, advance, deduction items 1-8) in two ruled boxes,
// their totals in row 27 and the net pay below. Amounts are numbers in "#,##0".
// The legal layout lists every item (the boxes grow when there are more than they hold,
// moving what follows down) and adds below the net pay the month, the pay date, the month's
// hours of extra work and the lines of "계산 방법".
//
// The file is written beside fileName under a temporary name and renamed into place only when
// whole, so a failed write leaves no partial file and the old file as it was. False, with
// *error (a Korean sentence naming the file and the cause), when it cannot be written.
// progress, when given, is called with the number of sheets done after each one.
bool writePayslipWorkbook(const QList<PayslipRow> &rows, const CodeCaches &caches,
                          const PayslipSelection &selection, PayslipLayout layout,
                          const QString &fileName, QString *error,
                          const std::function<void(int done)> &progress = {});

// True when fileName is a workbook that writePayslipWorkbook wrote (its document properties
// name this program); false also when it cannot be read.
bool isOwnWorkbook(const QString &fileName);
