#pragma once

#include <QImage>

// Lays the pictures of a sheet (stacked top to bottom) out in rows on a
// table-green ground, so the whole deck can be looked at in one image.
QImage ContactSheetOf(const QImage &sheet, int cellWidth, int cellHeight, int columns = 11);
