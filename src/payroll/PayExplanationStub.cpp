#include "payroll/PayExplanation.h"

// replaced when the run stores explanations
QMap<QString, PayslipExplanation> readPayslipExplanations(TdmZeze &, const QString &,
                                                          const QString &, const QString &)
{
    return {};
}
