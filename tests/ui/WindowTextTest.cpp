#include "CaptionFit.h"
#include "platform/FitFonts.h"
#include "windows/About.h"
#include "windows/MainWndDrawer.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The form's and the About box title's design sizes.
constexpr int FormPixelSize = 11;
constexpr int TitlePixelSize = 19;

QList<QWidget *> TextControls(const QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(control);
        if ((label && !label->text().isEmpty()) || qobject_cast<QPushButton *>(control)
            || qobject_cast<QLineEdit *>(control))
            controls.append(control);
    }
    return controls;
}

int DesignSize(const QWidget *control)
{
    return control->objectName() == QLatin1String("Label5") ? TitlePixelSize : FormPixelSize;
}

// What each text control of the window shows, in the face the test sets.
void CheckReadable(QWidget &window, bool labelsAndButtonsAtDesignSize)
{
    for (QWidget *control : TextControls(window)) {
        const QString name = control->objectName();
        const int size = QFontInfo(control->font()).pixelSize();
        QVERIFY2(size >= ReadablePixelSize, qPrintable(QStringLiteral("%1 at %2 pixels").arg(name).arg(size)));
        QVERIFY2(size == ReadablePixelSize || CaptionFits(control),
                 qPrintable(QStringLiteral("%1 does not fit at %2 pixels").arg(name).arg(size)));
        QVERIFY2(!labelsAndButtonsAtDesignSize || qobject_cast<QLineEdit *>(control) || size == DesignSize(control),
                 qPrintable(QStringLiteral("%1 at %2 pixels").arg(name).arg(size)));
        auto *label = qobject_cast<QLabel *>(control);
        for (const QWidget *other : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (label && other != label && other->metaObject() != &QFrame::staticMetaObject)
                QVERIFY2(!DrawsTextWithin(label, other->geometry()),
                         qPrintable(QStringLiteral("%1 under %2").arg(name, other->objectName())));
        }
    }
}

}  // namespace

// The windows in the faces they meet: the dialog face of Windows (Wine's
// Tahoma, made to Tahoma's measures), the DejaVu Sans of Linux desktops and
// of Wine without fonts of its own, and a face wider than any of them.
class WindowTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString tahoma = QDir(QStringLiteral(QUILLMERE_WINE_FONTS)).filePath(QStringLiteral("tahoma.ttf"));
        QVERIFY2(QFontDatabase::addApplicationFont(tahoma) >= 0,
                 qPrintable(tahoma + QStringLiteral(" is missing; scripts/setup.sh installs it with fonts-wine")));
        applicationFont = QApplication::font();
    }

    void cleanup() { QApplication::setFont(applicationFont); }

    void readableInEveryFace_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("labelsAndButtonsAtDesignSize");
        QTest::newRow("Tahoma") << QStringLiteral("Tahoma") << true;
        QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans") << false;
        QTest::newRow("DejaVu Sans Mono") << QStringLiteral("DejaVu Sans Mono") << false;
    }

    void readableInEveryFace()
    {
        QFETCH(QString, face);
        QFETCH(bool, labelsAndButtonsAtDesignSize);
        QFont font = applicationFont;
        font.setFamilies({face});
        // Hinted only vertically, as the program's text is drawn on Windows
        // and by default on Linux desktops: glyphs keep their own widths.
        font.setHintingPreference(QFont::PreferVerticalHinting);
        QApplication::setFont(font);
        QCOMPARE(QFontInfo(font).family(), face);
        TwndDrawer window;
        CheckReadable(window, labelsAndButtonsAtDesignSize);
        if (QTest::currentTestFailed())
            return;
        TwndAbout about;
        CheckReadable(about, labelsAndButtonsAtDesignSize);
    }

private:
    QFont applicationFont;
};

QTEST_MAIN(WindowTextTest)
#include "WindowTextTest.moc"
