#pragma once

#include <QString>

// Where an employee's photo lives: the JPEG file pic/<EmpNo>.jpg in the program's folder.
// SaWon.Picture holds at most 50 characters, which the full path of an ordinary program folder
// already exceeds, so the path is stored relative to the program folder ("pic/0012.jpg") and
// resolved against it when read; a full path stored earlier is still read as it stands.
namespace EmployeePhoto {

// An employee number that can name a file in pic/: no '/', '\\', ".." and no control
// characters, not blank. Anything else is refused where it is typed and again at a save.
bool isSafeEmpNo(const QString &empNo);
// "pic/0012.jpg": what SaWon.Picture holds for a photo saved by this program; "" for a number
// that is not safe.
QString storedPath(const QString &empNo);
// The file a photo of empNo is written to: the only way such a path is built. It lies inside
// the pic folder of the program folder, or is "" (an unsafe number, or one that would resolve
// elsewhere).
QString photoFile(const QString &programFolder, const QString &empNo);
// The photo a report prints for an employee whose SaWon.Picture is picture: a file directly in
// the pic folder, or "" when there is none to print. A full path (the earlier program stored
// "C:\...\pic\0012.jpg") names a disk this program does not see, so it stands for
// pic/<EmpNo>.jpg; a relative one is taken as it is only when it stays in pic ("pic/../.."
// and sub-folders are refused). Reports take their photo from here and nowhere else.
QString photoFile(const QString &programFolder, const QString &empNo, const QString &picture);
// The file a stored Picture names, resolved against the program folder; "" for an empty one.
QString resolve(const QString &programFolder, const QString &picture);
// Makes sure the folder "pic" exists in the program folder; false when it cannot be made.
bool ensureFolder(const QString &programFolder);

}  // namespace EmployeePhoto
