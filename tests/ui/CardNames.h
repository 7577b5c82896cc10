#pragma once

#include <QStringList>

#include <initializer_list>

// The names the card slots should show, one per card index.
QStringList Cards(std::initializer_list<int> indices);

// The names of `count` cards from card index `first` on.
QStringList CardRange(int first, int count);
