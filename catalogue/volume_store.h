#pragma once
// The volumes a window can load, by resource number (1 Functions, 2 Messages).
#include <map>
#include <string>
#include <string_view>

namespace catalogue {

class VolumeStore {
public:
    void put(int resource, std::string bytes) { volumes_[resource] = std::move(bytes); }
    // Empty for a number the store does not hold.
    std::string_view get(int resource) const {
        const auto it = volumes_.find(resource);
        return it == volumes_.end() ? std::string_view() : std::string_view(it->second);
    }

private:
    std::map<int, std::string> volumes_;
};

}  // namespace catalogue
