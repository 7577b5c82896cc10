/*
 * Installs HoldBack as Qt's message handler and remembers the one it replaced. A fatal message
 * ends the process at once, and every other message is queued. Connected, or the destructor,
 * restores the earlier handler and replays the queue in order.
 */
#include "platform/DisplayConnectionGuard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

struct HeldMessage
{
    QtMsgType type;
    // Held as copies, so the context rebuilt at replay points into strings the list owns.
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Qt may write messages from any thread.
std::mutex heldLock;
QList<HeldMessage> held;
QtMessageHandler passOn = nullptr;
bool guarding = false;

void HoldBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The only fatal message while the application connects is the one
    // that no platform plugin could reach a display.
    if (type == QtFatalMsg) {
        std::fputs("Quillmere Card Drawer: no display found: start it from a desktop session (or set DISPLAY).\n",
                   stderr);
        // _Exit skips destructors and exit handlers, so Qt never reaches its abort.
        std::_Exit(EXIT_FAILURE);
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    held.append({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

DisplayConnectionGuard::DisplayConnectionGuard()
{
    passOn = qInstallMessageHandler(HoldBack);
    guarding = true;
}

DisplayConnectionGuard::~DisplayConnectionGuard()
{
    Connected();
}

void DisplayConnectionGuard::Connected()
{
    // A second call, such as the destructor's after an explicit Connected, does nothing.
    if (!guarding)
        return;
    guarding = false;
    // Restored before the replay, or the replayed messages would come straight back to HoldBack.
    qInstallMessageHandler(passOn);
    const std::lock_guard<std::mutex> lock(heldLock);
    for (const HeldMessage &message : std::as_const(held)) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
