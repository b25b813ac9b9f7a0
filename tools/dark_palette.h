#pragma once
#include <QPalette>

// A dark desktop palette, as a dark theme gives Qt programs (grey grounds, light text), for the
// tests and the screenshots that show the window under one.
QPalette darkPalette();
