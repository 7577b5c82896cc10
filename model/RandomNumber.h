#pragma once

// The generator Deck::Shuffle takes its numbers from: std::rand unless a
// test puts a scripted one in its place. Nothing in the model seeds it.
extern int (*RandomNumber)();
