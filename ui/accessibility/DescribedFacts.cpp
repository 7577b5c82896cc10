/*
 * Builds a window's accessible description from caption and fact pairs, one sentence each, ending
 * in a period. A fact may be a label or a line edit, and a missing caption falls back to the
 * fact's accessible name.
 */
#include "ui/accessibility/DescribedFacts.h"

#include <QLabel>
#include <QLineEdit>

namespace {

QString TextOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text().trimmed();
    if (const auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text();
    // Any other kind of widget adds no text.
    return QString();
}

} // namespace

void DescribeFacts(QWidget *window, const QList<Fact> &facts)
{
    QStringList sentences;
    for (const Fact &fact : facts) {
        QString caption = fact.fact->accessibleName();
        if (fact.caption) {
            fact.caption->setBuddy(fact.fact);
            caption = TextOf(fact.caption);
        }
        QString sentence = caption + fact.joint + TextOf(fact.fact);
        if (!sentence.endsWith('.'))
            sentence += '.';
        sentences << sentence;
    }
    window->setAccessibleDescription(sentences.join(' '));
}
