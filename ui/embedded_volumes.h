#pragma once
#include "volume_store.h"

// The two volumes compiled into the program, in code page 1251.
catalogue::VolumeStore embeddedVolumes();
