#pragma once

#include <QColor>
#include <QVector>

// The standard 16-colour palette of Windows icons, in palette index order.
class WindowsPalette
{
public:
    static const QVector<QRgb> &Colours();
    // The index of `colour` in the palette, or -1 when it is not one of them.
    static int IndexOf(QRgb colour);
};
