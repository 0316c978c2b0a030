#pragma once

#include <QList>
#include <QPageRanges>

// Which pages of a report the operator asked the print dialog for.
enum class PrintPagesChoice {
    All,        // every page
    Ranges,     // the pages typed ("2-4", "1,3"), counted from 1
    Current,    // the page the preview shows
    Selection,  // the preview selects no part of a page: the page it shows
};

// The indexes (from 0, ascending, each once) of the pages to print of a report of pageCount
// pages whose page currentPage (from 0) is on view. Pages typed beyond the report are left out;
// empty ranges mean every page, as the dialog leaves them when nothing was typed. An empty
// list means nothing asked for exists, and nothing is to be printed.
QList<int> pagesToPrint(PrintPagesChoice choice, const QPageRanges &ranges, int currentPage,
                        int pageCount);
