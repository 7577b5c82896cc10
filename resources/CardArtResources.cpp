/*
 * Runs Qt's resource initializer for the cardart resources.
 */
#include "CardArtResources.h"

#include <QtGlobal>

void LoadCardArtResources()
{
    Q_INIT_RESOURCE(cardart);
}
