#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class TdmZeze;

// The workplace's particulars: the single row of Com, one text per column, stored as typed.
// The post code keeps its dashes ("   -   " when left empty).
struct ComRecord {
    QString SangHo;    // 상호
    QString Num;       // 사업자등록번호
    QString BeobIn;    // 법인번호
    QString Name;      // 대표
    QString Tel;       // 전화
    QString Fax;       // 팩스
    QString Zip;       // 우편번호
    QString Juso1;     // 주소1
    QString Juso2;     // 주소2
    QString UbTae;     // 업태
    QString JongMok;   // 종목
    QString SeMuCode;  // 세무코드
    QString SeMuName;  // 세무서명
    QString SeMuNo;    // 세무계좌번호

    bool operator==(const ComRecord &) const = default;

    // The columns of Com in the order of the fields above, and the fields as such a list.
    static const QStringList &columns();
    QStringList values() const;
    static ComRecord fromValues(const QStringList &values);
};

// Reads and writes the Com row through the data module. A refused statement throws DbError;
// a save then leaves the data as it was.
class ComStore {
public:
    explicit ComStore(TdmZeze &dm) : dm_(dm) {}

    // The first row, or nothing when the table is empty.
    std::optional<ComRecord> read() const;
    // Edits the first row, or adds one when the table is empty, in a transaction begun unless
    // one is open; the table never gets a second row from here.
    void save(const ComRecord &record);

private:
    TdmZeze &dm_;
};
