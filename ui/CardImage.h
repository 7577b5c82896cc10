#pragma once

#include <QPixmap>
#include <QWidget>

// A card slot: shows its picture as drawn, unscaled, from its top-left
// corner; shows nothing while it holds no picture.
class CardImage : public QWidget
{
    Q_OBJECT

public:
    explicit CardImage(QWidget *parent = nullptr);

    // The picture to draw the slot's card into; the slot repaints with it.
    QPixmap &Picture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture;
};
