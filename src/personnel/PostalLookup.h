#pragma once

#include <QList>
#include <QString>

// One row of the post-code table 우편번호.
struct PostalEntry {
    QString postNo, sido, gu, dong, bunji;

    // What the address search hands back: 시도, 구분 and 동 with single blanks; the lot
    // numbers (번지) are left for the operator to type.
    QString address() const;
};

// The post-code database Common.mdb beside ZEZE.MDB, reached through a connection of its own
// (CommonConn) that opens read-only on the first look-up and closes with this object. A
// missing or unreadable file is not an error of the program: the look-ups then return nothing
// and error() holds the message to show.
class PostalLookup {
public:
    explicit PostalLookup(QString commonPath);
    ~PostalLookup();
    PostalLookup(const PostalLookup &) = delete;
    PostalLookup &operator=(const PostalLookup &) = delete;

    // Opens CommonConn unless it is open. False when the file is missing or holds no readable
    // post-code table; error() then says so.
    bool open();
    bool isOpen() const { return open_; }
    const QString &error() const { return error_; }

    // The rows of one post code, in table order.
    QList<PostalEntry> byPostNo(const QString &postNo);
    // The rows whose 동 contains part anywhere, ordered by 동; nothing for a blank part.
    QList<PostalEntry> byDong(const QString &part);

    // The first row whose 동 equals text / begins with text; -1 when none or text is empty.
    static int findDong(const QList<PostalEntry> &rows, const QString &text);
    static int findDongPrefix(const QList<PostalEntry> &rows, const QString &text);

    static QString missingMessage();
    static QString unreadableMessage();

private:
    QList<PostalEntry> select(const QString &where, const QString &bind);

    QString path_;
    QString connectionName_;
    bool open_ = false;
    QString error_;
};
