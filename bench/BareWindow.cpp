// The yardstick of start-up time and memory: an empty Qt window that ends
// at its first paint.
#include "QuitOnFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QuitOnFirstPaint quitter;
    QWidget window;
    window.show();
    return QApplication::exec();
}
