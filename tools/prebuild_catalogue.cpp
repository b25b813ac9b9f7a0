// Build-time cataloguer: writes the catalogue of an encoded volume (prebuilt.h) for the program
// to link in beside the volume, so that loading it reads no more of it than what is shown.
// The volume can be taken several times over, one copy after another, as the build links it.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "prebuilt.h"

int main(int argc, char* argv[]) {
    const int resource = argc >= 4 ? std::atoi(argv[1]) : 0;
    const int times = argc == 5 ? std::atoi(argv[4]) : 1;
    if ((argc != 4 && argc != 5) || (resource != 1 && resource != 2) || times < 1) {
        std::cerr << "usage: prebuild_catalogue 1|2 VOLUME OUTPUT [TIMES]\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << argv[2] << ": cannot read\n";
        return 1;
    }
    const std::string once((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string bytes;
    bytes.reserve(once.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) bytes += once;

    const catalogue::VolumeKind& kind = resource == 1 ? catalogue::functions_volume() : catalogue::messages_volume();
    const std::string image = catalogue::PrebuiltCatalogue::build(bytes, kind);
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out.write(image.data(), static_cast<std::streamsize>(image.size()));
    if (!out.flush()) {
        std::cerr << argv[3] << ": cannot write\n";
        return 1;
    }
    return 0;
}
