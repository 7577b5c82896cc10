#include "windows/About.h"

#include "accessibility/DescribeFacts.h"
#include "pictures/ApplicationIcon.h"
#include "platform/FitFonts.h"
#include "platform/ReadableColour.h"
#include "platform/WindowPlacement.h"
#include "ui_About.h"

#include <QKeyEvent>

TwndAbout *wndAbout = nullptr;

namespace {

// The form is laid out for a font 11 pixels high and a title 19 pixels high,
// at this place on the screen.
constexpr int FormPixelSize = 11;
constexpr int TitlePixelSize = 19;
constexpr QPoint FormPosition(553, 405);

constexpr int IconSize = 32;

}  // namespace

TwndAbout::TwndAbout(QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TwndAbout>())
{
    ui->setupUi(this);
    PlaceWindow(this, FormPosition);
    ui->Image1->setPixmap(ShownApplicationIcon(IconSize, devicePixelRatioF()));
    SetFonts();
    ColourFields();
    // In reading order. The addresses are named fields that Tab reaches;
    // read out here as well, they made the description half as long again.
    DescribeFacts(this,
                  {{ui->Label5, QStringLiteral(", "), ui->Label6},
                   {ui->Label7, QStringLiteral(": "), ui->Label1},
                   {ui->Label13, QStringLiteral(" "), ui->Label15},
                   {ui->Label8, QStringLiteral(": "), ui->Label2},
                   {ui->Label4, QStringLiteral(" "), ui->Label9},
                   {ui->Label10, QStringLiteral(": "), ui->Label11}});

    connect(ui->pbOK, &QPushButton::clicked, this, &TwndAbout::pbOKClick);
}

TwndAbout::~TwndAbout()
{
    if (wndAbout == this)
        wndAbout = nullptr;
}

void TwndAbout::ColourFields()
{
    // Read-only fields on the dialog's face read as text that can be copied;
    // the addresses take the link colour and are underlined like links,
    // without being links. Either colour is made to read on the face.
    const QPalette &form = palette();
    const QColor face = form.color(QPalette::Window);
    for (QLineEdit *field : {ui->efMail, ui->Edit1, ui->Edit2, ui->Edit3}) {
        const QColor text = form.color(field == ui->efMail ? QPalette::Text : QPalette::Link);
        QPalette colours = field->palette();
        colours.setColor(QPalette::Base, face);
        colours.setColor(QPalette::Text, ReadableOn(text, face));
        field->setPalette(colours);
    }
}

void TwndAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        ColourFields();
    QDialog::changeEvent(event);
}

void TwndAbout::pbOKClick()
{
    accept();
}

void TwndAbout::keyPressEvent(QKeyEvent *event)
{
    // No button is the cancel button, so Escape leaves the box open.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

void TwndAbout::SetFonts()
{
    setFont(DesignFont(FormPixelSize));
    ui->Label5->setFont(DesignFont(TitlePixelSize));
    FitFonts(findChildren<QWidget *>());
}

void TwndAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->pbOK->setFocus();
}
