/*
 * Makes random tokens, checks their form and hashes text with OpenSSL, all through one
 * fixed-length lower-case hexadecimal form.
 */
#include "engine/online/token.hpp"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>

#include "engine/core/format.hpp"
#include "engine/online/online_error.hpp"

namespace engine::online {
namespace {

using Bits256 = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

// Two digits per byte keep leading zeros: 10 becomes "0a", so 32 bytes give 64 digits, the length
// LooksLikeToken expects.
std::string HexDigits(const Bits256& bytes) {
    std::string digits;
    for (unsigned char byte : bytes) digits += Format("{:02x}", byte);
    return digits;
}

}  // namespace

std::string MakeToken() {
    Bits256 bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw OnlineError(OnlineFailure::Unavailable, "the system has no random numbers for a token");
    }
    return HexDigits(bytes);
}

// Upper-case digits are refused, since HexDigits writes none.
bool LooksLikeToken(std::string_view text) {
    return text.size() == 2 * sizeof(Bits256) && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string HashOf(std::string_view text) {
    Bits256 hash;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), hash.data());
    return HexDigits(hash);
}

}  // namespace engine::online
