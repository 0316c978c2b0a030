#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

// A panel whose lines scroll upwards without end; a click pauses the scrolling and the next
// click resumes it.
class ScrollingNotice : public QWidget {
    Q_OBJECT
public:
    explicit ScrollingNotice(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    const QStringList &lines() const { return lines_; }

    bool isPaused() const { return paused_; }
    void togglePause();
    // How far the text has moved, in pixels.
    int offset() const { return offset_; }
    // One step of the scrolling, as the timer makes it.
    void step();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int lineHeight() const;

    QStringList lines_;
    QTimer timer_;
    int offset_ = 0;
    bool paused_ = false;
};
