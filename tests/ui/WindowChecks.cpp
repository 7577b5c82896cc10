#include "WindowChecks.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

void ShowActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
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
