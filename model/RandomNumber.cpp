#include "RandomNumber.h"

#include <cstdlib>

int (*RandomNumber)() = std::rand;
