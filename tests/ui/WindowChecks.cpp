#include "WindowChecks.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

bool ShowActive(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    // The platform may call the window active before the application does.
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

QStringList VisibleTopLevels()
{
    QStringList shown;
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << QStringLiteral("%1 \"%2\"")
                         .arg(QString::fromLatin1(window->metaObject()->className()), window->objectName());
    return shown;
}
