#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

// Every label, button, check box and radio button of the window that shows a text has room
// for it in the window's font, so nothing the operator reads is cut off: a label or button is
// at least its minimum size, a check box or radio button holds its text beside its indicator.
// Each one that does not is named with its text and the sizes.
inline void expectTextsWhole(const QWidget &window)
{
    int shown = 0;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        QString text;
        int room = w->width();
        int needed = 0;
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            text = label->text();
            needed = w->minimumSizeHint().width();
        } else if (qobject_cast<const QPushButton *>(w)) {
            text = static_cast<const QPushButton *>(w)->text();
            needed = w->minimumSizeHint().width();
        } else if (const auto *box = qobject_cast<const QAbstractButton *>(w);
                   box && (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))) {
            text = box->text();
            const bool radio = qobject_cast<const QRadioButton *>(w);
            room -= w->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                  : QStyle::PM_IndicatorWidth, nullptr, w)
                    + w->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                    : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            needed = w->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
        }
        if (text.isEmpty())
            continue;
        ++shown;
        EXPECT_GE(room, needed) << w->metaObject()->className() << " "
                                << w->objectName().toStdString() << " \"" << text.toStdString()
                                << "\": room " << room << " px, needs " << needed;
        EXPECT_GE(w->height(), w->fontMetrics().height())
            << w->metaObject()->className() << " " << w->objectName().toStdString() << " \""
            << text.toStdString() << "\" is lower than its text";
    }
    EXPECT_GT(shown, 0) << "no text shown";
}
