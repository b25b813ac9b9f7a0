// Build-time encoder: converts a UTF-8 volume to code page 1251 and stops the build, naming
// file:line:column, at the first character that code page 1251 has no byte for.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "cp1251.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: encode1251 INPUT.txt OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    const std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string bytes;
    if (const auto error = catalogue::utf8_to_cp1251(utf8, bytes)) {
        char what[64];
        if (error->invalid_utf8) std::snprintf(what, sizeof what, "invalid UTF-8");
        else std::snprintf(what, sizeof what, "U+%04X has no code page 1251 form", static_cast<unsigned>(error->code_point));
        std::cerr << argv[1] << ':' << error->line << ':' << error->column << ": error: " << what << '\n';
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
