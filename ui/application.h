#pragma once

// Names the application the way the desktop knows it: the program name that becomes the window
// class, the desktop file id that ties the windows to the menu entry (and is the Wayland app
// id), and the window icon. Call it after creating the application, before the first window.
void setUpApplication();
