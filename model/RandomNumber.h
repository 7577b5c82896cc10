#pragma once

#include <cstdint>

// The generator Deck::Shuffle takes its numbers from: std::rand, which gives
// 0 to RAND_MAX, unless a test puts another in its place and says how far
// it reaches. Nothing in the model seeds it.
extern int (*RandomNumber)();
extern int RandomNumberLargest;

// A number from 0 to bound - 1 (bound 1 to RandomNumberLargest + 1), each as
// likely as the others: a value of RandomNumber at or above the largest
// multiple of bound that it can reach is drawn again, and the rest taken
// modulo bound. Windows' rand reaches only 32767, where a plain modulo would
// favour the low numbers.
std::int32_t RandomBelow(std::int32_t bound);
