#pragma once
// The volumes a window can load, by resource number (1 Functions, 2 Messages), each with the
// catalogue that the build made of it when there is one.
#include <map>
#include <string>
#include <string_view>

namespace catalogue {

class VolumeStore {
public:
    // Bytes the store keeps a copy of (tests and benchmarks make their volumes on the fly); a
    // window catalogues them when it loads them.
    void put(int resource, std::string bytes) {
        viewed_.erase(resource);
        owned_[resource] = std::move(bytes);
    }
    // Bytes that outlive the store and every window given it, such as the volumes linked into
    // the program: viewed where they lie, never copied. So is their prebuilt catalogue, if any
    // (see prebuilt.h), which a window then loads in place of cataloguing the bytes.
    void view(int resource, std::string_view bytes, std::string_view prebuilt = {}) {
        owned_.erase(resource);
        viewed_[resource] = {bytes, prebuilt};
    }
    // Empty for a number the store does not hold.
    std::string_view get(int resource) const {
        if (const auto it = viewed_.find(resource); it != viewed_.end()) return it->second.bytes;
        const auto it = owned_.find(resource);
        return it == owned_.end() ? std::string_view() : std::string_view(it->second);
    }
    // The prebuilt catalogue of a volume; empty when it has none.
    std::string_view prebuilt(int resource) const {
        const auto it = viewed_.find(resource);
        return it == viewed_.end() ? std::string_view() : it->second.prebuilt;
    }

private:
    struct Viewed {
        std::string_view bytes;
        std::string_view prebuilt;
    };
    std::map<int, std::string> owned_;
    std::map<int, Viewed> viewed_;
};

}  // namespace catalogue
