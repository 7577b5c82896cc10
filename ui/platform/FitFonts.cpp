#include "platform/FitFonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace {

// QLineEdit keeps this much room between its frame and its text.
constexpr int FieldTextMargin = 2;

int PixelSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// `font` at its own size when it fits, else the largest smaller size that
// does, but none below the readable size.
template <typename Fits>
QFont LargestFitting(QFont font, Fits fits)
{
    const int own = PixelSize(font);
    for (int size = own; size > ReadablePixelSize; --size) {
        font.setPixelSize(size);
        if (fits(font))
            return font;
    }
    font.setPixelSize(std::min(own, ReadablePixelSize));
    return font;
}

void Fit(QWidget *control, const QFont &fitted)
{
    // A control whose text fits goes on following the form's font.
    if (fitted != control->font())
        control->setFont(fitted);
}

bool ButtonFits(const QPushButton *button, const QFont &font)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize needed = QFontMetrics(font).size(Qt::TextShowMnemonic, button->text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool FieldFits(const QLineEdit *field, const QFont &font)
{
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    const QRect room = field->rect().adjusted(frame + FieldTextMargin, frame, -frame - FieldTextMargin, -frame);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(field->text()) <= room.width() && metrics.height() <= room.height();
}

// A plain frame, the bevel that a form draws around or between controls; it
// lies beneath them.
bool IsBevel(const QWidget *widget)
{
    return widget->metaObject() == &QFrame::staticMetaObject;
}

QList<QWidget *> Siblings(const QWidget *control)
{
    QList<QWidget *> siblings = control->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    siblings.removeOne(control);
    return siblings;
}

// The room a label's text may take: its box, and for a label whose text
// runs from the left, the free room to its right, up to the next control
// beside it (a space short of the next label, so that two texts do not run
// together) or the edge of the bevel or the form around it.
QRect Room(const QLabel *label, const QList<QWidget *> &siblings)
{
    const QRect box = label->geometry();
    if (!(QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & Qt::AlignLeft))
        return box;
    const int space = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char(' '));
    int right = label->parentWidget()->contentsRect().right();
    for (const QWidget *sibling : siblings) {
        const QRect other = sibling->geometry();
        if (IsBevel(sibling) && other.contains(box))
            right = std::min(right, other.left() + sibling->contentsRect().right());
        else if (other.left() > box.right() && other.top() <= box.bottom() && other.bottom() >= box.top())
            right = std::min(right, other.left() - 1 - (qobject_cast<const QLabel *>(sibling) ? space : 0));
    }
    return box.adjusted(0, 0, std::max(0, right - box.right()), 0);
}

// The controls that lie over part of `room`, whose text there would be hidden.
QList<QRect> Covered(const QRect &room, const QList<QWidget *> &siblings)
{
    QList<QRect> covered;
    for (const QWidget *sibling : siblings) {
        if (sibling->geometry().intersects(room) && !(IsBevel(sibling) && sibling->geometry().contains(room)))
            covered.append(sibling->geometry());
    }
    return covered;
}

// The text a label shows: with a buddy, "&" marks the accelerator and is not
// drawn, and "&&" is drawn as "&".
QString ShownText(const QLabel *label)
{
    const QString text = label->text();
    if (!label->buddy())
        return text;
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

// Where each line of a label's text in `font` comes, placed within `box`
// (in the label's parent) as the label places it: across, as far as the line
// advances; up and down, as far as its glyphs and the accelerator's
// underline reach, for a line's empty top may be cut off unseen. A
// word-wrapped label breaks its text into lines as wide as the box.
QList<QRectF> LabelLines(const QLabel *label, const QFont &font, const QRect &box)
{
    const QRect inner = label->contentsRect();
    const QRect contents = box.adjusted(inner.left(), inner.top(), inner.right() + 1 - label->width(),
                                        inner.bottom() + 1 - label->height());
    const QFontMetricsF metrics(font);
    const QString text = ShownText(label);
    const qreal underline = label->buddy() ? metrics.underlinePos() + metrics.lineWidth() : 0;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    struct Line
    {
        qreal baseline;
        qreal advance;
        QRectF glyphs;
    };
    // As QPainter::drawText lays out text: each line on a whole pixel, the
    // font's leading between lines.
    QList<Line> lines;
    qreal height = -metrics.leading();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->wordWrap() ? contents.width() : QWIDGETSIZE_MAX);
        height = qCeil(height + metrics.leading());
        lines.append({height + line.ascent(), line.naturalTextWidth(),
                      metrics.tightBoundingRect(text.mid(line.textStart(), line.textLength()))});
        height += line.height();
    }
    layout.endLayout();

    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const qreal free = contents.height() - height;
    const qreal offset = alignment & Qt::AlignBottom ? free : alignment & Qt::AlignVCenter ? free / 2 : 0;
    QList<QRectF> placed;
    for (const Line &line : lines) {
        const qreal space = contents.width() - line.advance;
        const qreal left = alignment & Qt::AlignRight ? space : alignment & Qt::AlignHCenter ? space / 2 : 0;
        // Hinting sets the baseline and the glyphs' edges on whole pixels,
        // an edge up to a pixel beyond the glyph's outline.
        const int baseline = qRound(contents.top() + offset + line.baseline);
        const int top = baseline - qCeil(-line.glyphs.top());
        const int bottom = baseline + qCeil(std::max(line.glyphs.bottom(), underline));
        placed.append(QRectF(contents.left() + left, top, line.advance, bottom - top));
    }
    return placed;
}

// Every line within the box and clear of the controls over it.
bool LinesFit(const QList<QRectF> &lines, const QRect &box, const QList<QRect> &covered)
{
    return std::all_of(lines.begin(), lines.end(), [&](const QRectF &line) {
        return QRectF(box).contains(line)
            && std::none_of(covered.begin(), covered.end(),
                            [&line](const QRect &control) { return QRectF(control).intersects(line); });
    });
}

void FitLabel(QLabel *label)
{
    const QRect box = label->geometry();
    const QList<QWidget *> siblings = Siblings(label);
    const QList<QRect> coveringBox = Covered(box, siblings);
    if (LinesFit(LabelLines(label, label->font(), box), box, coveringBox))
        return;
    const QRect room = Room(label, siblings);
    const QList<QRect> covered = Covered(room, siblings);
    const QFont font = LargestFitting(
        label->font(), [&](const QFont &font) { return LinesFit(LabelLines(label, font, room), room, covered); });
    Fit(label, font);
    // As wide as its text needs, within the room.
    const int margin = label->width() - 1 - label->contentsRect().right();
    qreal textRight = 0;
    for (const QRectF &line : LabelLines(label, font, room))
        textRight = std::max(textRight, line.right());
    const int right = std::clamp(qCeil(textRight) + margin, box.right() + 1, room.right() + 1);
    label->resize(right - box.left(), box.height());
}

}  // namespace

QFont DesignFont(int pixelSize)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

void FitFonts(const QList<QWidget *> &controls)
{
    for (QWidget *control : controls) {
        if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty()) {
            FitLabel(label);
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            Fit(button,
                LargestFitting(button->font(), [button](const QFont &font) { return ButtonFits(button, font); }));
        } else if (auto *field = qobject_cast<QLineEdit *>(control)) {
            Fit(field, LargestFitting(field->font(), [field](const QFont &font) { return FieldFits(field, font); }));
        }
    }
}
