#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TwndAbout;
}

// The About box: title, version and date, author, credits and the legal
// notice. OK, Enter and the close box close it; Escape does not.
class TwndAbout final : public QDialog
{
    Q_OBJECT

public:
    explicit TwndAbout(QWidget *owner = nullptr);
    ~TwndAbout() override;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TwndAbout> ui;

    // The form's font and the title's, each caption fitted to its room.
    void SetFonts();
    void ColourFields();
    void pbOKClick();
};

// The application's About box, once the program has created it.
extern TwndAbout *wndAbout;
