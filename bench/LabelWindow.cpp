// A second yardstick: a bare Qt window that shows one line of text, so that
// the price of the font system, which any window with text pays, shows apart.
#include "QuitOnFirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QuitOnFirstPaint quitter;
    QLabel window(QStringLiteral("Quillmere Card Drawer"));
    window.show();
    return QApplication::exec();
}
