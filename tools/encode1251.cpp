// Build-time encoder: converts a UTF-8 volume to code page 1251 and stops the build, naming
// file:line:column, at the first character that code page 1251 has no byte for.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cp1251.h"

namespace {

void report(const char* file, std::size_t linesBefore, const catalogue::EncodeError& error) {
    char what[64];
    if (error.invalid_utf8) std::snprintf(what, sizeof what, "invalid UTF-8");
    else std::snprintf(what, sizeof what, "U+%04X has no code page 1251 form", static_cast<unsigned>(error.code_point));
    std::cerr << file << ':' << linesBefore + error.line << ':' << error.column << ": error: " << what << '\n';
}

}  // namespace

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
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    // Whole lines at a time, so that a volume of any size needs only a chunk's memory; a line
    // feed never falls inside a UTF-8 sequence, and lines are what an error position counts.
    std::vector<char> chunk(1 << 20);
    std::string pending;
    std::string bytes;
    std::size_t linesBefore = 0;
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        pending.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        const std::size_t cut = in ? pending.rfind('\n') + 1 : pending.size();  // npos + 1 is 0
        if (cut == 0) continue;
        const std::string_view whole(pending.data(), cut);
        if (const auto error = catalogue::utf8_to_cp1251(whole, bytes)) {
            report(argv[1], linesBefore, *error);
            return 1;
        }
        linesBefore += static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '\n'));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        pending.erase(0, cut);
    }
    if (in.bad()) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    if (!out.flush()) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
