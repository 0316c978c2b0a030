#pragma once

#include "payroll/ItemSlotsWorkplace.h"
#include "support/ui/WindowTest.h"
#include "ui/CurrencyEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

// A workplace with employees and job types choosing every item, and an item window on it,
// shown offscreen with the scripted prompter and modal runner.
template <class Window>
class ItemWindowTest : public WindowTest<ItemSlotsWorkplace> {
protected:
    std::unique_ptr<Window> window;

    void SetUp() override { open(); }

    // A new window on the data as they now stand.
    void open()
    {
        if (window)
            window->close();
        window = std::make_unique<Window>(ctx);
        activate(*window);
    }

    template <class T = QWidget>
    T *child(const char *name) const
    {
        T *found = window->template findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QComboBox *combo(const char *name) const { return child<QComboBox>(name); }
    QLineEdit *edit(const char *name) const { return child<QLineEdit>(name); }
    CurrencyEdit *amount(const char *name) const { return child<CurrencyEdit>(name); }
    QCheckBox *box(const char *name) const { return child<QCheckBox>(name); }
    QTableWidget *grid() const { return child<QTableWidget>("ExDBGrid1"); }

    // A key pressed where the focus is, through the window's key handling.
    void press(int key)
    {
        QWidget *target = window->focusWidget() ? window->focusWidget() : window.get();
        const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
        QApplication::processEvents();
    }

    // The codes the grid lists, top to bottom.
    QStringList gridCodes() const
    {
        QStringList codes;
        for (int i = 0; i < grid()->rowCount(); ++i)
            codes << grid()->item(i, 0)->text();
        return codes;
    }
    // One grid row's texts joined by "|".
    QString gridLine(const QString &code) const
    {
        for (int i = 0; i < grid()->rowCount(); ++i) {
            if (grid()->item(i, 0)->text() != code)
                continue;
            QStringList cells;
            for (int c = 0; c < grid()->columnCount(); ++c)
                cells << grid()->item(i, c)->text();
            return cells.join(QLatin1Char('|'));
        }
        return {};
    }
    QStringList gridTitles() const
    {
        QStringList titles;
        for (int c = 0; c < grid()->columnCount(); ++c)
            titles << grid()->horizontalHeaderItem(c)->text();
        return titles;
    }
    // Puts the grid on the row of code.
    void standOn(const QString &code)
    {
        const int row = int(gridCodes().indexOf(code));
        ASSERT_GE(row, 0) << code.toStdString();
        grid()->setCurrentCell(row, 0);
    }
    // Chooses a line of a combo box as the operator does.
    void choose(QComboBox *box, const QString &text)
    {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
        QApplication::processEvents();
    }
};
