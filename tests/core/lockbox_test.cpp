/*
 * Checks the encrypted store and the cipher and hash below it. A store is JSON text followed by
 * its SHA-1 in 40 hex digits, with RC4 over both; the tests build such files by hand and compare
 * them with what Lockbox writes and accepts. Loading gives either a store or the fault that kept
 * it shut.
 */
#include "core/lockbox.h"

#include <cmath>
#include <regex>

#include <gtest/gtest.h>

#include "core/cipher.h"
#include "platform/error.h"

namespace vexmoor {
namespace {

using platform::Random;

// RC4 is its own inverse, so the same call with the same key opens the file again. The key has to
// be the one that the tests pass to load.
std::string sealed(const std::string& json) { return rc4(json + sha1_hex(json), "key"); }

TEST(Cipher, GivesThePublishedVectors) {
    EXPECT_EQ(rc4("Plaintext", "Key"), "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3");
    EXPECT_EQ(rc4("Attack at dawn", "Secret"),
              "\x45\xA0\x1F\x64\x5F\xC3\x5B\x38\x35\x52\x54\x4B\x9B\xF5");
    // RFC 6229, the 40-bit key, at offsets 0 and 4096.
    const std::string stream = rc4(std::string(4104, '\0'), "\x01\x02\x03\x04\x05");
    // Encrypting zero bytes gives the bare key stream, as RC4 only XORs it onto the text. Of the
    // 4104 bytes, eight remain from offset 4096.
    EXPECT_EQ(stream.substr(0, 8), "\xB2\x39\x63\x05\xF0\x3D\xC0\x27");
    EXPECT_EQ(stream.substr(4096), "\xFF\x25\xB5\x89\x95\x99\x67\x07");
    EXPECT_EQ(sha1_hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_THROW(rc4("text", ""), platform::FatalError);
}

TEST(Lockbox, WritesMinifiedAsciiWithAFreshSaltAndItsHash) {
    Lockbox store;
    store.write_real("a", "1", 30);
    store.write_real("a", "2", -1.05);
    store.write_real("a", "3", 1e21);
    store.write_real("a", "4", std::nan(""));
    store.write_real("a", "5", -HUGE_VAL);
    store.write_string("b", "1", "\"é\" 1.50\n\xFF");
    Random random(1);
    const std::string file = store.file_bytes("key", random);
    // The same store and the same Random give another file, because each call draws a new salt.
    EXPECT_NE(store.file_bytes("key", random), file);

    // The last 40 characters are the hash. Sealing the rest again must give the same bytes, which
    // proves the hash and the key together.
    const std::string json = rc4(file, "key").substr(0, file.size() - 40);
    EXPECT_EQ(file, sealed(json));
    EXPECT_EQ(std::regex_replace(json, std::regex("[a-z]{256}"), "SALT"),
              R"({"_lockboxini_devID":"V","_lockboxini_salt":"SALT","a_1":30,"a_2":-1.05,)"
              R"("a_3":1000000000000000000000,"a_4":0,"a_5":0,"b_1":"\"\u00e9\" 1.50\n\ufffd"})");
}

TEST(Lockbox, SaysWhyAFileDoesNotOpen) {
    using enum LockboxFault;
    const std::string good = sealed(R"({"_lockboxini_devID":"V"})");
    std::string changed = good;
    // RC4 works byte by byte, so this spoils just the last digit of the hash and leaves the JSON
    // as it was.
    changed.back() ^= 1;
    // The rows follow the order of the checks: room for a hash, then the hash, then the JSON, then
    // the device ID. So 39 bytes are malformed, but 40 are altered. Rows made by sealed() have a
    // right hash and reach the later checks.
    const std::vector<std::pair<std::string, LockboxFault>> cases{
        {good.substr(0, 39), malformed},
        {good.substr(0, 40), altered},
        {changed, altered},
        {rc4(rc4(good, "key"), "another key"), altered},
        {sealed(""), malformed},
        {sealed("[1]"), malformed},
        {sealed(std::string(60'000, '[')), malformed},
        {sealed(R"({"_lockboxini_devID":"V","__failure":1})"), malformed},
        {sealed(R"({"_lockboxini_devID":"V","a_1":1e999})"), malformed},
        {sealed("{\"_lockboxini_devID\":\"V\",\"a_1\":\"\xFF\"}"), malformed},
        {sealed(R"({"_lockboxini_devID":"V"})" + std::string(longest_lockbox, ' ')), malformed},
        {sealed("{}"), foreign},
        {sealed(R"({"_lockboxini_devID":"W"})"), foreign},
        {sealed(R"({"_lockboxini_devID":["V"]})"), foreign},
    };
    // The device ID does not count as an entry, so this file equals an empty store.
    EXPECT_TRUE(Lockbox::load(good, "key") == Lockbox::Opened(Lockbox()));
    for (int row = 0; const auto& [file, fault] : cases) {
        EXPECT_TRUE(Lockbox::load(file, "key") == Lockbox::Opened(fault)) << "row " << row;
        ++row;
    }
}

// Section and key are joined by an underscore, so a_b with c and a with b_c would both become
// a_b_c. A refused write must leave the store empty.
TEST(Lockbox, RefusesTheSeparatorInAName) {
    Lockbox store;
    EXPECT_THROW(store.write_real("a_b", "c", 1), platform::FatalError);
    EXPECT_THROW(store.write_string("a", "b_c", "text"), platform::FatalError);
    EXPECT_TRUE(store == Lockbox());
}

}  // namespace
}  // namespace vexmoor
