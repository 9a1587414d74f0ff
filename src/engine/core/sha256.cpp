#include "engine/core/sha256.h"

#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "engine/core/text.h"

namespace sandfin {

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  if (!SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data())) {
    throw std::runtime_error("SHA-256 is not available.");
  }
  std::string text;
  for (const unsigned char byte : digest) text += Format("{:02x}", byte);
  return text;
}

}  // namespace sandfin
