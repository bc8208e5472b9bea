#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Names one asset. The build turns every file of assets/ into such a constant, so a misspelt name
// does not compile. A default-made name stands for "none".
template <class Tag>
class AssetName {
public:
    constexpr AssetName() = default;
    constexpr explicit AssetName(std::string_view name) : name_(name), key_(hash(name)) {}

    constexpr std::string_view name() const { return name_; }
    constexpr std::uint64_t key() const { return key_; }
    constexpr explicit operator bool() const { return key_ != 0; }
    constexpr bool operator==(const AssetName& other) const { return key_ == other.key_; }

private:
    static constexpr std::uint64_t hash(std::string_view text) {
        std::uint64_t value = 0xcbf29ce484222325;  // FNV-1a
        for (const char c : text) value = (value ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        return value;
    }

    std::string_view name_;
    std::uint64_t key_ = 0;
};

using Sprite = AssetName<struct SpriteTag>;
using Font = AssetName<struct FontTag>;
using Sound = AssetName<struct SoundTag>;
using Path = AssetName<struct PathTag>;
using Shader = AssetName<struct ShaderTag>;

}  // namespace platform
