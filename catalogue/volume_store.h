#pragma once
// The volumes a window can load, by resource number (1 Functions, 2 Messages).
#include <map>
#include <string>
#include <string_view>

namespace catalogue {

class VolumeStore {
public:
    // Bytes the store keeps a copy of (tests and benchmarks make their volumes on the fly).
    void put(int resource, std::string bytes) {
        viewed_.erase(resource);
        owned_[resource] = std::move(bytes);
    }
    // Bytes that outlive the store and every window given it, such as the volumes linked into
    // the program: viewed where they lie, never copied.
    void view(int resource, std::string_view bytes) {
        owned_.erase(resource);
        viewed_[resource] = bytes;
    }
    // Empty for a number the store does not hold.
    std::string_view get(int resource) const {
        if (const auto it = viewed_.find(resource); it != viewed_.end()) return it->second;
        const auto it = owned_.find(resource);
        return it == owned_.end() ? std::string_view() : std::string_view(it->second);
    }

private:
    std::map<int, std::string> owned_;
    std::map<int, std::string_view> viewed_;
};

}  // namespace catalogue
