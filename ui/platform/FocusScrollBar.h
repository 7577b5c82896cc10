#pragma once

#include <QScrollBar>

// A scroll bar that shows when it has the keyboard focus, which Qt's own
// styles hardly mark: a frame around its thumb.
class FocusScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit FocusScrollBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
