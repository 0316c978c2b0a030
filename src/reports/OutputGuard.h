#pragma once

#include <QString>

struct DataFolder;

// The one check every writer of the program makes before it writes a file or fills a folder,
// in the windows and on the command line alike. Never a target: the workplace's database and
// its journal, Common.mdb, davol.ini, telva.ini, the data folder and anything in it, and the
// running program's file, whatever path, link or case of a name leads there. An existing file
// may be replaced only when it is of the kind being written and this program wrote it; whether
// to replace it is the caller's to ask (a window) or be told (--force).

enum class OutputKind {
    Pdf,            // a report as a PDF (also a printer writing to a file)
    Workbook,       // the payslips as an xlsx workbook
    PictureFolder,  // the folder the payslip pictures go into (made when missing)
    BackupFolder,   // the folder the backup (Zeze.mdb or ZezeBack.zip) goes into
};

struct OutputCheck {
    QString path;         // the file or folder to write, links resolved; "" when refused
    QString refusal;      // why not, in Korean; "" when it may be written
    bool exists = false;  // a file of that name is there and would be replaced
    bool own = false;     // ... and it is one of its kind this program wrote

    bool ok() const { return refusal.isEmpty(); }
};

// What the writer of kind may do with given. folder is the workplace's (its data folder must be
// known); programFile is the running program.
OutputCheck checkOutput(const QString &given, OutputKind kind, const DataFolder &folder,
                        const QString &programFile);

// What kind's files are called in messages ("PDF", "엑셀").
QString outputKindName(OutputKind kind);
