/*
 * Watches every object of the application for a QMessageBox being shown, records its caption, text
 * and icon, runs the caller's hook, and then presses OK from a queued call so that the box's own
 * modal loop ends. While a catcher exists, one offscreen-platform warning is also dropped from the
 * message log. The constructor installs the filter and the handler, and the destructor puts both
 * back.
 */
#include "MessageBoxCatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>

namespace {

// The handler that was in place before the catcher's, restored by the destructor; every other
// message is forwarded to it.
QtMessageHandler passOn = nullptr;

// A message box fixes its size, which the offscreen platform can only warn
// about, once per box; in a test that would bury everything else.
void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    passOn(type, context, message);
}

}  // namespace

char *toString(const ShownBox &box)
{
    // Used by QCOMPARE to print a ShownBox on failure; the icon appears as its enum number.
    return QTest::toString(QStringLiteral("[%1] \"%2\" (icon %3)").arg(box.caption, box.text).arg(box.icon));
}

MessageBoxCatcher::MessageBoxCatcher(std::function<void(const QMessageBox &)> atEachBox)
    : atEachBox(std::move(atEachBox))
{
    qApp->installEventFilter(this);
    passOn = qInstallMessageHandler(DropSizeHintWarnings);
}

MessageBoxCatcher::~MessageBoxCatcher()
{
    qInstallMessageHandler(passOn);
    qApp->removeEventFilter(this);
}

bool MessageBoxCatcher::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (box && event->type() == QEvent::Show) {
        boxes.append({box->windowTitle(), box->text(), box->icon()});
        if (atEachBox)
            atEachBox(*box);
        // Pressed once the box's own modal loop runs.
        QPointer<QMessageBox> shown(box);
        // Queued, so the click runs only once show() has returned and the box's exec loop is
        // taking events.
        QMetaObject::invokeMethod(
            this,
            [this, shown] {
                // The QPointer is null when the box was deleted before the queued call ran.
                if (!shown)
                    return;
                // Checked when the box is about to be pressed, when it should be the active modal
                // widget and block the whole application.
                everyBoxModal = everyBoxModal && QApplication::activeModalWidget() == shown
                    && shown->windowModality() == Qt::ApplicationModal;
                shown->button(QMessageBox::Ok)->click();
            },
            Qt::QueuedConnection);
    }
    // The base filter does not consume the event, so the box still shows normally.
    return QObject::eventFilter(watched, event);
}
