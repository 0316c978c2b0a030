/*
 * Turns the print dialog's choice into page indexes; a current page outside the report gives an
 * empty list.
 */
#include "reports/PrintPages.h"

QList<int> pagesToPrint(PrintPagesChoice choice, const QPageRanges &ranges, int currentPage,
                        int pageCount)
{
    QList<int> out;
    if (pageCount <= 0)
        return out;
    switch (choice) {
    case PrintPagesChoice::Current:
    case PrintPagesChoice::Selection:
        if (currentPage >= 0 && currentPage < pageCount)
            out << currentPage;
        return out;
    case PrintPagesChoice::Ranges:
        if (!ranges.isEmpty()) {
            // Typed pages count from 1: "2-4" in a report of three pages gives indexes 1 and 2.
            for (int page = 1; page <= pageCount; ++page) {
                if (ranges.contains(page))
                    out << page - 1;
            }
            return out;
        }
        break;
    case PrintPagesChoice::All:
        break;
    }
    for (int i = 0; i < pageCount; ++i)
        out << i;
    return out;
}
