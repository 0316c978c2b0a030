/*
 * Opens an xlsx file as a zip archive and parses the XML parts inside it. The constructor loads
 * the shared strings, the number formats and the sheet list once; the per-sheet queries parse the
 * sheet's part again on each call, and cells() resolves its indexes against the loaded lists.
 * Sheet numbers are positions in names_ and parts_, which are filled in step. If the archive does
 * not open, zip_ stays null and the lists stay empty, so ok() is what tells a failed open from a
 * workbook without content.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zip.h>

// A workbook read back as a spreadsheet program reads it: the parts of the zip, the sheets in
// workbook order, each cell's type, value and number format.
class XlsxReader {
public:
    struct Cell {
        QString type;    // the t attribute: "s" shared string, "" a number
        QString value;   // the number as written, or the shared string's text
        QString format;  // the cell's number format code ("General" when none)
    };

    explicit XlsxReader(const QString &fileName)
    {
        int err = 0;
        zip_ = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &err);
        if (!zip_)
            return;
        // Each of these needs only zip_, not the results of the others.
        readStrings();
        readFormats();
        readSheets();
    }
    // zip_discard closes the archive without writing anything back, and frees the handle this
    // object owns.
    ~XlsxReader()
    {
        if (zip_)
            zip_discard(zip_);
    }
    // A copy would hold the same zip_ and discard it a second time.
    XlsxReader(const XlsxReader &) = delete;
    XlsxReader &operator=(const XlsxReader &) = delete;

    bool ok() const { return zip_ != nullptr; }
    const QStringList &sheetNames() const { return names_; }

    // A missing part gives empty bytes, the same as an empty part. The parsing loops then stop
    // after their first readNext(), leaving their results empty.
    QByteArray part(const char *name) const
    {
        QByteArray bytes;
        zip_file_t *f = zip_ ? zip_fopen(zip_, name, 0) : nullptr;
        if (!f)
            return bytes;
        char buffer[8192];
        // Signed, because zip_fread returns -1 on failure and 0 at the end; both end the loop.
        zip_int64_t n;
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, qsizetype(n));
        zip_fclose(f);
        return bytes;
    }

    // The cells of sheet (0-based, workbook order) by reference ("C9").
    QMap<QString, Cell> cells(int sheet) const
    {
        QMap<QString, Cell> out;
        QXmlStreamReader xml(part(sheetPart(sheet).toUtf8().constData()));
        // Kept across iterations: the v element is nested in its c element and carries no
        // reference of its own.
        QString ref;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"c") {
                ref = xml.attributes().value("r").toString();
                // For r="C9" t="s" s="2" with a v of 5, the entry "C9" gets type "s", format
                // formats_[2] and value strings_[5].
                Cell &c = out[ref];
                c.type = xml.attributes().value("t").toString();
                // A cell without an s attribute reads as index 0, so it takes the first format;
                // "General" is used only when the index lies outside formats_.
                c.format = formats_.value(xml.attributes().value("s").toInt(), "General");
            } else if (xml.name() == u"v") {
                Cell &c = out[ref];
                const QString v = xml.readElementText();
                c.value = c.type == u"s" ? strings_.value(v.toInt()) : v;
            }
        }
        return out;
    }

    // The column widths of sheet, by 1-based column number.
    QMap<int, double> widths(int sheet) const
    {
        QMap<int, double> out;
        QXmlStreamReader xml(part(sheetPart(sheet).toUtf8().constData()));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"col") {
                const auto a = xml.attributes();
                // One col element covers a run of columns: min 2, max 4 stores the same width
                // under 2, 3 and 4. Columns with no col element are absent from the map.
                for (int c = a.value("min").toInt(); c <= a.value("max").toInt(); ++c)
                    out[c] = a.value("width").toDouble();
            }
        }
        return out;
    }

    // The merged ranges of sheet ("A1:I3", ...).
    QStringList merged(int sheet) const
    {
        QStringList out;
        QXmlStreamReader xml(part(sheetPart(sheet).toUtf8().constData()));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"mergeCell")
                out << xml.attributes().value("ref").toString();
        }
        return out;
    }

private:
    // A sheet number outside the list gives an empty path instead of failing an index check.
    QString sheetPart(int sheet) const { return parts_.value(sheet); }

    void readStrings()
    {
        QXmlStreamReader xml(part("xl/sharedStrings.xml"));
        while (!xml.atEnd()) {
            xml.readNext();
            // Each si adds an entry even if it has no text, so positions keep matching the indexes
            // in the cells. Text split into several t runs is joined: "ab" and "cd" become one
            // string "abcd".
            if (xml.isStartElement() && xml.name() == u"si")
                strings_ << QString();
            else if (xml.isStartElement() && xml.name() == u"t")
                strings_.last() += xml.readElementText();
        }
    }

    void readFormats()
    {
        // Built-in codes the writer refers to by number.
        QMap<int, QString> codes{{0, "General"}, {3, "#,##0"}, {49, "@"}};
        QXmlStreamReader xml(part("xl/styles.xml"));
        // xf elements also occur in cellStyleXfs, but a cell's s attribute counts only those
        // inside cellXfs.
        bool inCellXfs = false;
        while (!xml.atEnd()) {
            xml.readNext();
            // Custom codes stand before cellXfs in the part, so one pass has them ready when the
            // xf entries look them up. An id found in neither place is recorded as "?", which
            // keeps later positions right.
            if (xml.isStartElement() && xml.name() == u"numFmt")
                codes[xml.attributes().value("numFmtId").toInt()] =
                    xml.attributes().value("formatCode").toString();
            else if (xml.isStartElement() && xml.name() == u"cellXfs")
                inCellXfs = true;
            else if (xml.isEndElement() && xml.name() == u"cellXfs")
                inCellXfs = false;
            else if (inCellXfs && xml.isStartElement() && xml.name() == u"xf")
                formats_ << codes.value(xml.attributes().value("numFmtId").toInt(), "?");
        }
    }

    void readSheets()
    {
        // workbook.xml lists the sheets in order with relation ids; the relations name parts.
        QMap<QString, QString> targets;
        QXmlStreamReader rels(part("xl/_rels/workbook.xml.rels"));
        while (!rels.atEnd()) {
            rels.readNext();
            if (rels.isStartElement() && rels.name() == u"Relationship")
                targets[rels.attributes().value("Id").toString()] =
                    "xl/" + rels.attributes().value("Target").toString();
        }
        // Read after the relations, since each sheet's id is looked up in targets. A target
        // "worksheets/sheet1.xml" has become "xl/worksheets/sheet1.xml", its name in the zip.
        QXmlStreamReader xml(part("xl/workbook.xml"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"sheet") {
                // Both lists grow together; a sheet whose relation is not found still adds an
                // empty path, so later sheets keep their numbers.
                names_ << xml.attributes().value("name").toString();
                parts_ << targets.value(xml.attributes().value("r:id").toString());
            }
        }
    }

    zip_t *zip_ = nullptr;
    QStringList strings_, formats_, names_, parts_;
};
