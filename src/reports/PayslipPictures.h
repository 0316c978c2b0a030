#pragma once

#include "reports/ReportPage.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The payslips of a month as pictures: one JPEG per page, PAY + yy + mm + "_" + the page
// number in five digits + ".JPG" (page 1 of 2013-03: PAY1303_00001.JPG), 8 bits per pixel.
namespace PayslipPictures {

// The folder the pictures go to: "JPG" in the program folder.
QString folderFor(const QString &programFolder);

// The file name of page (from 1) of payMonth ("yyyy-mm").
QString fileName(const QString &payMonth, int page);

// The files of payMonth's set in folder (names PAYyymm_#####.JPG, any case), sorted. None when
// the folder does not exist; nullopt, with *error, when it cannot be read.
std::optional<QStringList> existingSet(const QString &folder, const QString &payMonth,
                                       QString *error);

// Removes payMonth's set from folder, so no picture of an earlier export remains beside the new
// ones. Only names of the set are touched; a link of such a name is removed, not what it names.
// False, with *error, when one cannot be removed (those before it are gone).
bool removeSet(const QString &folder, const QString &payMonth, QString *error);

struct Outcome {
    int written = 0;  // pictures in place
    QString error;    // "" when every page was written

    bool ok() const { return error.isEmpty(); }
    // The error, then how many pictures stand in folder.
    QString failure(const QString &folder) const;
};

// Writes every page of report as payMonth's set into folder, creating the folder (with its
// parents) when missing. Each picture is written whole under a temporary name and renamed into
// place; a name held by anything but a regular file is refused. progress, when given, is
// called with the pages done.
Outcome write(const Report &report, const QString &folder, const QString &payMonth,
              const std::function<void(int done)> &progress = {});

}  // namespace PayslipPictures
