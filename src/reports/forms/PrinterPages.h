#pragma once

#include <QList>

class QPrinter;

// The pages (indexes from 0) the print dialog left on printer for a report of pageCount pages
// whose page currentPage is on view: the dialog's "all", "pages from/to" (or a list such as
// "1-2,5"), "current page" or "selection".
QList<int> pagesToPrint(const QPrinter &printer, int currentPage, int pageCount);
