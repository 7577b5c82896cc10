#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>

// What a message box showed.
struct ShownBox
{
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

    bool operator==(const ShownBox &other) const
    {
        return caption == other.caption && text == other.text && icon == other.icon;
    }
};

char *toString(const ShownBox &box);

// Catches every message box of the application the moment it is shown,
// records it and closes it with its OK button, so that the code under test
// goes on from its modal loop as after a user's click.
class MessageBoxCatcher : public QObject
{
public:
    // `atEachBox` runs while each box is open, to look at the rest of the
    // application at that moment.
    explicit MessageBoxCatcher(std::function<void(const QMessageBox &)> atEachBox = {});
    ~MessageBoxCatcher() override;

    QList<ShownBox> boxes;

    // Whether every box, while it was open, kept input from all other windows.
    bool everyBoxModal = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QMessageBox &)> atEachBox;
};
