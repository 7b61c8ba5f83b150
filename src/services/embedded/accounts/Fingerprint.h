#pragma once

#include <cstdint>
#include <string_view>

namespace services {

// A number that stands for a text and is the same on every machine (FNV-1a). It keeps no secret.
constexpr std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

}  // namespace services
