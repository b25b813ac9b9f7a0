/*
 * Loads the Functions volume once from the data directory and converts it from UTF-8 to code page
 * 1251. The cached bytes are then copied end to end to build larger volumes for the benchmarks.
 */
#include "bench_volumes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "cp1251.h"

const std::string& functionsVolume() {
    // A function-local static is built on the first call only; if the lambda throws, it stays
    // unbuilt and the next call tries again.
    static const std::string bytes = [] {
        std::ifstream in(VELTRON_DATA "/functions.txt", std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " VELTRON_DATA "/functions.txt");
        const std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string out;
        catalogue::utf8_to_cp1251(utf8, out);
        return out;
    }();
    return bytes;
}

std::string repeatedVolume(int times) {
    std::string out;
    out.reserve(functionsVolume().size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += functionsVolume();
    return out;
}
