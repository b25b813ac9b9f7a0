#pragma once
#include <string>

// Empty when a window can be shown; otherwise why not, in one line for the terminal. Checked
// before Qt starts, because Qt aborts when its platform cannot connect.
std::string missingDisplay();
