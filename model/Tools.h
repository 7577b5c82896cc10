#pragma once

#include <cstdint>

// Exchanges the two values; the same address twice changes nothing.
void Swap(std::int32_t *a, std::int32_t *b);

// The generator Deck::Shuffle takes its numbers from: std::rand unless a
// test puts a scripted one in its place. Nothing in the model seeds it.
extern int (*RandomNumber)();
