#pragma once

#include <QObject>
#include <QString>

// What a screen reader should say after a command: a notification object
// without a picture of its own, shown again with each new text. Screen
// readers speak a notification when it shows.
class Announcer final : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(QObject *parent = nullptr);

    void Announce(const QString &announcement);

    // The last announcement; empty before the first.
    QString Text() const { return text; }

private:
    QString text;
};
