#pragma once
// Volumes for the benchmarks, in code page 1251.
#include <string>

// The shipped Functions volume (data/functions.txt).
const std::string& functionsVolume();
// The Functions volume `times` times over, one copy after another (a preamble once).
std::string repeatedVolume(int times);
