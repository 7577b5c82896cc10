#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A broken rule found by a fuzzer: says which, then aborts, so that libFuzzer
// keeps the input that broke it and the run fails.
[[noreturn]] inline void FuzzFailure(const std::string &rule)
{
    std::fprintf(stderr, "broken: %s\n", rule.c_str());
    std::abort();
}
