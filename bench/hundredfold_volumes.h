#pragma once
// The shipped volumes with the Functions volume a hundred times over and its catalogue, linked
// into the benchmark as the program links its own (read-only data, viewed in place).
#include "volume_store.h"

catalogue::VolumeStore hundredfoldVolumes();
