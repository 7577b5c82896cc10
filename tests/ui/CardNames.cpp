/*
 * Turns card indices into the names the card slots should show, converting each std::string name
 * to a QString.
 */
#include "CardNames.h"

#include "Card.h"
#include "CardName.h"

QStringList Cards(std::initializer_list<int> indices)
{
    QStringList names;
    for (const int index : indices)
        names << QString::fromStdString(CardName(Card(index)));
    return names;
}

// The range is half-open, so a count of zero or less gives an empty list.
QStringList CardRange(int first, int count)
{
    QStringList names;
    for (int index = first; index < first + count; ++index)
        names << QString::fromStdString(CardName(Card(index)));
    return names;
}
