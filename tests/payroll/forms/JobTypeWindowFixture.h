#pragma once

#include "codes/forms/CodesWindowFixture.h"
#include "payroll/TableProbe.h"

#include <QAbstractItemModel>

// A fresh workplace with the scripted prompter and modal runner, and the table probe.
class JobTypeWindowTest : public CodesWindowTest {
protected:
    TableProbe probe{w};

    static QStringList headers(const QAbstractItemModel *model)
    {
        QStringList out;
        for (int c = 0; c < model->columnCount(); ++c)
            out << model->headerData(c, Qt::Horizontal).toString();
        return out;
    }
};
