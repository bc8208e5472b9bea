/*
 * Stores named numbers and texts as an enciphered JSON object followed by its SHA-1 digest.
 * Writing adds a device ID and a salt, appends the digest and enciphers the whole; loading undoes
 * this in reverse and checks size, digest, JSON and device in that order. In memory an entry's
 * name is section, underscore and key, and both reading and writing go through store_key.
 */
#include "core/lockbox.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/cipher.h"
#include "platform/error.h"
#include "platform/text.h"

namespace vexmoor {

using namespace platform;
using Json = nlohmann::json;

namespace {

constexpr char separator = '_';
constexpr const char* device_member = "_lockboxini_devID";
constexpr const char* salt_member = "_lockboxini_salt";
constexpr int salt_length = 256;

std::string store_key(std::string_view section, std::string_view key) {
    return std::string(section).append(1, separator).append(key);
}

std::string random_string(Random& random, int length) {
    std::string letters(length, ' ');
    for (char& letter : letters) letter = static_cast<char>(random.integer('a', 'z'));
    return letters;
}

std::string json_text(double number) { return number_text(number); }

// Escapes everything beyond ASCII, and replaces invalid UTF-8 where dump would otherwise throw.
std::string json_text(const std::string& text) {
    constexpr bool ascii_only = true;
    return Json(text).dump(-1, ' ', ascii_only, Json::error_handler_t::replace);
}

}  // namespace

Lockbox::Opened Lockbox::load(std::string_view file_bytes, std::string_view encryption_key) {
    // The lower bound also keeps the subtraction below from wrapping. A file of 100 bytes holds 60
    // of JSON and 40 of digest.
    if (file_bytes.size() < sha1_digits || file_bytes.size() > longest_lockbox) {
        return LockboxFault::malformed;
    }
    const std::string plain = rc4(file_bytes, encryption_key);
    const std::string_view json(plain.data(), plain.size() - sha1_digits);
    // A wrong key fails here too, since the deciphered text then does not end in its own digest.
    if (!plain.ends_with(sha1_hex(json))) return LockboxFault::altered;
    return decode(json);
}

Lockbox::Opened Lockbox::decode(std::string_view json) {
    // Parsing and freeing use no recursion, but copying, comparing or printing a member would, and
    // one may be nested to any depth. A number too large for a double does not parse.
    const Json object = Json::parse(json, nullptr, false);
    // With exceptions turned off, a failed parse gives a discarded value, which is no object and
    // so ends up here.
    if (!object.is_object() || object.contains("__failure")) return LockboxFault::malformed;
    const auto device = object.find(device_member);
    if (device == object.end() || !device->is_string() ||
        device->get<std::string>() != lockbox_device_id) {
        return LockboxFault::foreign;
    }

    Lockbox store;
    for (const auto& [name, value] : object.items()) {
        // Left out of the store, because file_bytes adds both anew on each write.
        if (name == device_member || name == salt_member) continue;
        if (value.is_number()) {
            store.values_[name] = value.get<double>();
        } else if (value.is_string()) {
            store.values_[name] = value.get<std::string>();
        } else {
            // Booleans, nulls, arrays and nested objects are dropped; the other entries still
            // load, and the flag records the loss.
            store.is_whole_ = false;
        }
    }
    return store;
}

std::string Lockbox::file_bytes(std::string_view encryption_key, Random& random) const {
    // Works on a copy, so the added members never show up in the store itself.
    auto members = values_;
    members[device_member] = std::string(lockbox_device_id);
    members[salt_member] = random_string(random, salt_length);

    std::string json;
    for (const auto& [name, value] : members) {
        // The device and salt members mean there is at least one pass, so the opening brace is
        // always written.
        json.append(json.empty() ? "{" : ",").append(json_text(name)).append(":");
        json.append(std::visit([](const auto& held) { return json_text(held); }, value));
    }
    json += '}';
    return rc4(json + sha1_hex(json), encryption_key);
}

// Goes through text, so a stored "12" reads as 12, and text that is no number reads as 0.
double Lockbox::read_real(std::string_view section, std::string_view key) const {
    return parse_number(read_string(section, key)).value_or(0);
}

std::string Lockbox::read_string(std::string_view section, std::string_view key) const {
    const auto entry = values_.find(store_key(section, key));
    if (entry == values_.end()) return "";
    const auto* number = std::get_if<double>(&entry->second);
    return number != nullptr ? number_text(*number) : std::get<std::string>(entry->second);
}

void Lockbox::write_real(std::string_view section, std::string_view key, double value) {
    // JSON has no spelling for infinity or NaN, and one such value would make the whole file
    // unreadable.
    write(section, key, std::isfinite(value) ? value : 0.0);
}

void Lockbox::write_string(std::string_view section, std::string_view key, std::string value) {
    write(section, key, std::move(value));
}

void Lockbox::write(std::string_view section, std::string_view key, Value value) {
    // Without this, section "a_b" with key "c" and section "a" with key "b_c" would share the
    // entry "a_b_c". It also keeps callers from overwriting the device and salt members, whose
    // names contain underscores of their own.
    if (section.find(separator) != section.npos || key.find(separator) != key.npos) {
        throw FatalError("Lockbox INI: This character is not allowed in Section or Key names: _");
    }
    values_[store_key(section, key)] = std::move(value);
}

}  // namespace vexmoor
