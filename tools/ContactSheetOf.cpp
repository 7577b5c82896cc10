/*
 * Copies each cell of a stacked sheet into a grid on a green ground, with gaps of an eighth of the
 * cell width.
 */
#include "ContactSheetOf.h"

#include <QPainter>

QImage ContactSheetOf(const QImage &sheet, int cellWidth, int cellHeight, int columns)
{
    const int count = sheet.height() / cellHeight;
    // This rounds up, so 55 cards in 11 columns make 5 rows; a 59-wide cell gives a gap of 7.
    const int rows = (count + columns - 1) / columns;
    const int gap = cellWidth / 8;
    QImage contact(gap + columns * (cellWidth + gap), gap + rows * (cellHeight + gap), QImage::Format_RGB32);
    contact.fill(QColor(0x1F, 0x6B, 0x3A));
    QPainter painter(&contact);
    for (int index = 0; index < count; ++index) {
        const QPoint at(gap + index % columns * (cellWidth + gap), gap + index / columns * (cellHeight + gap));
        painter.drawImage(at, sheet, QRect(0, index * cellHeight, cellWidth, cellHeight));
    }
    return contact;
}
