/*
 * Starts from the embedded volumes and replaces volume 1 with a view of the hundredfold bytes and
 * their prebuilt catalogue. Both are linked into the program as read-only data, each with its size
 * beside it.
 */
#include "hundredfold_volumes.h"

#include "embedded_volumes.h"

extern "C" {
extern const char veltron_bench_functions_x100[];
extern const unsigned long long veltron_bench_functions_x100_size;
extern const char veltron_bench_functions_x100_catalogue[];
extern const unsigned long long veltron_bench_functions_x100_catalogue_size;
}

catalogue::VolumeStore hundredfoldVolumes() {
    catalogue::VolumeStore store = embeddedVolumes();
    store.view(1, {veltron_bench_functions_x100, static_cast<std::size_t>(veltron_bench_functions_x100_size)},
               {veltron_bench_functions_x100_catalogue,
                static_cast<std::size_t>(veltron_bench_functions_x100_catalogue_size)});
    return store;
}
