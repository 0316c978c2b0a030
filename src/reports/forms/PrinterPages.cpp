/*
 * Turns the page choice the print dialog left in a QPrinter into page indexes by mapping Qt's
 * range to PrintPagesChoice for the other pagesToPrint overload.
 */
#include "reports/forms/PrinterPages.h"

#include "reports/PrintPages.h"

#include <QPrinter>

namespace {

PrintPagesChoice choiceOf(QPrinter::PrintRange range)
{
    switch (range) {
    case QPrinter::PageRange:
        return PrintPagesChoice::Ranges;
    case QPrinter::CurrentPage:
        return PrintPagesChoice::Current;
    case QPrinter::Selection:
        return PrintPagesChoice::Selection;
    case QPrinter::AllPages:
        break;
    }
    // An unlisted range value also lands here and counts as every page.
    return PrintPagesChoice::All;
}

}  // namespace

QList<int> pagesToPrint(const QPrinter &printer, int currentPage, int pageCount)
{
    return pagesToPrint(choiceOf(printer.printRange()), printer.pageRanges(), currentPage,
                        pageCount);
}
