#pragma once
// The two kinds of volume: how a header line is recognised, where its name starts, how a
// topic's group key is cut from its name, and what the status bar calls the topics.
#include <cstddef>
#include <string>

namespace catalogue {

struct VolumeKind {
    int resource;               // the volume store's key: 1 Functions, 2 Messages
    std::string marker;         // code page 1251 bytes, matched byte for byte
    std::size_t name_offset;    // the name starts this many characters after the marker's start
    std::size_t key_from;       // 0-based first character of the group key in the name
    std::size_t key_length;
    std::string status_prefix;  // code page 1251 bytes
};

const VolumeKind& functions_volume();
const VolumeKind& messages_volume();

}  // namespace catalogue
