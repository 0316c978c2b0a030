#pragma once

#include "personnel/PersonnelWorkplace.h"
#include "reports/PersonnelRecords.h"
#include "reports/ReportPage.h"

#include <QDir>
#include <QImage>

// A workplace whose employee 0001 "김민준" has more detail rows than any block of the
// personnel reports holds, each row's text telling its place in its own order: schools
// "학교2001".."학교2005" (entered 2001..2005), employers "회사2001"..; family members
// "가족01".."가족06" (relation codes 01..06, written in reverse order); licences numbered
// "번호2001".."번호2004"; appointments "발령01".. a month apart from 2000-01; rewards "상벌01"...
struct PersonnelReportWorkplace : PersonnelWorkplace {
    PersonnelReportWorkplace()
    {
        addEmployee("0001", "김민준", "2005-03-02");
        addEmployee("0002", "이서연", "2010-07-01");
        addEmployee("0003", "박지훈", "2015-01-05", "2020-12-31");
    }

    void addDetails(const QString &no, int schools, int preWork, int family, int licences,
                    int appointments, int rewards) const
    {
        for (int i = 1; i <= schools; ++i)
            exec("insert into SCHOOL (EmpNo, SchoolName, \"End\", StrDate, EndDate, Bigo) "
                 "values (?, ?, '졸업', ?, ?, '')",
                 {no, QString("학교%1").arg(2000 + i), QString("%1-03-02").arg(2000 + i),
                  QString("%1-02-20").arg(2004 + i)});
        for (int i = 1; i <= preWork; ++i)
            exec("insert into PreWork (EmpNo, StrDate, EndDate, WorkPlace, PosiName, JikMu) "
                 "values (?, ?, ?, ?, '사원', '생산')",
                 {no, QString("%1-01-01").arg(2000 + i), QString("%1-12-31").arg(2000 + i),
                  QString("회사%1").arg(2000 + i)});
        for (int i = family; i >= 1; --i)
            exec("insert into FAMILY (EmpNo, RELATION, NAME, IDNO, SCHOOL, JOB, INMATE) "
                 "values (?, ?, ?, '', '05', '', '1')",
                 {no, QString("%1").arg(i, 2, 10, QChar('0')), QString("가족%1").arg(i, 2, 10, QChar('0'))});
        for (int i = 1; i <= licences; ++i)
            exec("insert into LICENSE (EmpNo, LICENSE, \"NO\", STRDATE, OFFICE, ENDDATE) "
                 "values (?, '01', ?, ?, '경찰청', ?)",
                 {no, QString("번호%1").arg(2000 + i), QString("%1-06-10").arg(2000 + i),
                  emptyMaskedDate()});
        for (int i = 1; i <= appointments; ++i)
            exec("insert into Bal (EmpNo, BalDate, BalCode, PosiNo, Hobong, JikMu, BalText) "
                 "values (?, ?, '02', '01', '', '', ?)",
                 {no, QDate(2000, 1, 15).addMonths(i - 1).toString("yyyy-MM-dd"),
                  QString("발령%1").arg(i, 2, 10, QChar('0'))});
        for (int i = 1; i <= rewards; ++i)
            exec("insert into Sang (EmpNo, SangDate, Gubn, SangPlace, SangText) "
                 "values (?, ?, '01', '본사', ?)",
                 {no, QDate(2001, 1, 15).addMonths(i - 1).toString("yyyy-MM-dd"),
                  QString("상벌%1").arg(i, 2, 10, QChar('0'))});
    }

    void addPersonal(const QString &no, const QString &place, double eyeL = 0.8,
                     double height = 174.5, double weight = 72) const
    {
        exec("insert into Sawon2 (EmpNo, sHeight, sWeight, sEyeL, sEyeR, NonColor, sIll, sBlood, "
             "Habbit, Good, Army, Com, Strong, Weak, Bigo, Place) "
             "values (?, ?, ?, ?, 1.0, 1, '', 'A', '등산', '바둑', '01', '02', '추진력', '급함', '', ?)",
             {no, height, weight, eyeL, place});
    }

    // A picture file in the program folder (path relative to it).
    QString savePhoto(const QString &relative) const
    {
        const QString path = QDir(programFolder()).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(300, 400, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path, "JPG")) << path.toStdString();
        return path;
    }

    QList<PersonnelRecords> records(const QString &first = "0001", const QString &last = "0001") const
    {
        return readPersonnelRecords(*dm, PersonnelMasters::inRange(*dm, first, last));
    }
};

// The texts of the named field on every page, with the page they stand on (from 1).
inline QList<std::pair<int, QString>> fieldTextsByPage(const Report &r, const QString &name)
{
    QList<std::pair<int, QString>> out;
    for (int p = 0; p < r.pages.size(); ++p)
        for (const ReportElement &e : r.pages.at(p).elements)
            if (e.name == name)
                out << std::pair{p + 1, e.text};
    return out;
}

// The one text of a field in the whole report; "" when it is not there, a failure when it
// stands more than once.
inline QString fieldText(const Report &r, const QString &name)
{
    const auto all = fieldTextsByPage(r, name);
    EXPECT_LE(all.size(), 1) << name.toStdString();
    return all.isEmpty() ? QString() : all.first().second;
}

// Elements of a kind on a page.
inline int countKind(const ReportPage &p, ReportElement::Kind kind)
{
    int n = 0;
    for (const ReportElement &e : p.elements)
        n += e.kind == kind;
    return n;
}
