#include "WindowChecks.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

bool ShowActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QStringList VisibleTopLevels()
{
    QStringList shown;
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(window->metaObject()->className()),
                                                   window->objectName());
    return shown;
}
