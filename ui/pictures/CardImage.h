#pragma once

#include <QWidget>

class CardImageList;

// A card slot: shows one picture of a card image list, 59 x 79 layout
// pixels from its top-left corner; shows nothing while it holds no picture.
class CardImage : public QWidget
{
    Q_OBJECT

public:
    explicit CardImage(QWidget *parent = nullptr);

    // Shows picture `index` of `pictures`, which must outlive the slot, in
    // place of whatever the slot showed; repaints. CardImageList::Draw checks
    // the index first.
    void ShowPicture(const CardImageList &pictures, int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const CardImageList *pictures = nullptr;
    int index = 0;
};
