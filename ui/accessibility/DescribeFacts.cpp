/*
 * Makes each caption label its fact's buddy and joins caption, joint and fact into sentences
 * ending in a period, forming the window's accessible description.
 */
#include "accessibility/DescribeFacts.h"

#include <QLabel>

void DescribeFacts(QWidget *window, const QList<Fact> &facts)
{
    QStringList sentences;
    for (const Fact &fact : facts) {
        fact.caption->setBuddy(fact.fact);
        QString sentence = fact.caption->text().trimmed() + fact.joint + fact.fact->text();
        if (!sentence.endsWith('.'))
            sentence += '.';
        sentences << sentence;
    }
    window->setAccessibleDescription(sentences.join(' '));
}
