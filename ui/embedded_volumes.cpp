#include "embedded_volumes.h"

// The volumes as the build links them in (cmake/embed_volume.cmake), in read-only data.
extern "C" {
extern const char veltron_volume_1[];
extern const unsigned long long veltron_volume_1_size;
extern const char veltron_volume_2[];
extern const unsigned long long veltron_volume_2_size;
}

catalogue::VolumeStore embeddedVolumes() {
    catalogue::VolumeStore store;
    // Viewed, not copied: a volume costs memory only for the pages a load reads.
    store.view(1, {veltron_volume_1, static_cast<std::size_t>(veltron_volume_1_size)});
    store.view(2, {veltron_volume_2, static_cast<std::size_t>(veltron_volume_2_size)});
    return store;
}
