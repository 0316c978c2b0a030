#pragma once

#include "codes/forms/CodesWindowFixture.h"
#include "payroll/TableProbe.h"

#include <QAbstractItemModel>

// A fresh workplace with the scripted prompter and modal runner, and the table probe.
class JobTypeWindowTest : public CodesWindowTest {
protected:
    TableProbe probe{w};

    template <typename T> static T *child(const QWidget &window, const char *name)
    {
        T *c = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    static QStringList headers(const QAbstractItemModel *model)
    {
        QStringList out;
        for (int c = 0; c < model->columnCount(); ++c)
            out << model->headerData(c, Qt::Horizontal).toString();
        return out;
    }
};
