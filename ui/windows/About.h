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

    // Each caption at the largest size, up to the form's, that it fits in.
    void FitFonts();
    void ColourFields();
    void pbOKClick();
};

// The application's About box, once the program has created it.
extern TwndAbout *wndAbout;
