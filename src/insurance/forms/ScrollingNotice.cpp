/*
 * Scrolls a text by changing one number: a 50 ms timer calls step, which raises offset_, and
 * paintEvent places the lines from it. setLines and togglePause start the timer only when there
 * are lines and no pause is on.
 */
#include "insurance/forms/ScrollingNotice.h"

#include <QMouseEvent>
#include <QPainter>

ScrollingNotice::ScrollingNotice(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &ScrollingNotice::step);
}

void ScrollingNotice::setLines(const QStringList &lines)
{
    lines_ = lines;
    offset_ = 0;
    if (!paused_ && !lines_.isEmpty())
        timer_.start();
    update();
}

void ScrollingNotice::togglePause()
{
    paused_ = !paused_;
    if (paused_)
        timer_.stop();
    else if (!lines_.isEmpty())
        timer_.start();
}

int ScrollingNotice::lineHeight() const
{
    return fontMetrics().height() + 2;
}

// With 13 lines of 17 pixels the text has left after 221 steps; the next one sets the offset to
// minus the height, so in a 96-pixel panel it comes in again at the lower edge.
void ScrollingNotice::step()
{
    if (paused_ || lines_.isEmpty())
        return;
    // The text starts at the top; once it has left there it comes round again from below.
    if (++offset_ > int(lines_.size()) * lineHeight())
        offset_ = -height();
    update();
}

void ScrollingNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int h = lineHeight();
    int y = 4 - offset_ + fontMetrics().ascent();
    for (const QString &line : lines_) {
        // y is a baseline, so the margin of one line height keeps lines that are partly in view.
        if (y > -h && y < height() + h)
            painter.drawText(6, y, line);
        y += h;
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ScrollingNotice::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        togglePause();
    QWidget::mousePressEvent(event);
}
