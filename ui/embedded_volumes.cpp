#include "embedded_volumes.h"

// The volumes and their catalogues as the build links them in (cmake/embed_volume.cmake), in
// read-only data.
extern "C" {
extern const char veltron_volume_1[];
extern const unsigned long long veltron_volume_1_size;
extern const char veltron_volume_1_catalogue[];
extern const unsigned long long veltron_volume_1_catalogue_size;
extern const char veltron_volume_2[];
extern const unsigned long long veltron_volume_2_size;
extern const char veltron_volume_2_catalogue[];
extern const unsigned long long veltron_volume_2_catalogue_size;
}

namespace {
std::string_view bytes(const char* data, unsigned long long size) { return {data, static_cast<std::size_t>(size)}; }
}  // namespace

catalogue::VolumeStore embeddedVolumes() {
    catalogue::VolumeStore store;
    // Viewed, not copied: a volume costs memory only for the pages a load reads.
    store.view(1, bytes(veltron_volume_1, veltron_volume_1_size),
               bytes(veltron_volume_1_catalogue, veltron_volume_1_catalogue_size));
    store.view(2, bytes(veltron_volume_2, veltron_volume_2_size),
               bytes(veltron_volume_2_catalogue, veltron_volume_2_catalogue_size));
    return store;
}
