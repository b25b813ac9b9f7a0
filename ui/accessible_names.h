#pragma once

class TForm1;

// Gives every control of the window a name a screen reader can speak, in the window's own words:
// a toolbar button its hint without the key (the key goes into its description), each list and
// pane what it holds, the status bar its text.
void nameForScreenReaders(TForm1& form);
