#pragma once

#include <QString>

// Where an employee's photo lives: the JPEG file pic/<EmpNo>.jpg in the program's folder.
// SaWon.Picture holds at most 50 characters, which the full path of an ordinary program folder
// already exceeds, so the path is stored relative to the program folder ("pic/0012.jpg") and
// resolved against it when read; a full path stored earlier is still read as it stands.
namespace EmployeePhoto {

// "pic/0012.jpg": what SaWon.Picture holds for a photo saved by this program.
QString storedPath(const QString &empNo);
// The file a stored Picture names, resolved against the program folder; "" for an empty one.
QString resolve(const QString &programFolder, const QString &picture);
// Makes sure the folder "pic" exists in the program folder; false when it cannot be made.
bool ensureFolder(const QString &programFolder);

}  // namespace EmployeePhoto
