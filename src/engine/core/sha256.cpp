// The digest functions themselves need none of the library's providers or configuration, which its
// one-shot call loads on first use: about 2 MB more of the process stays resident for that.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "engine/core/sha256.h"

#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "engine/core/text.h"

namespace sandfin {

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256_CTX context;
  if (!SHA256_Init(&context) || !SHA256_Update(&context, bytes.data(), bytes.size()) ||
      !SHA256_Final(digest.data(), &context)) {
    throw std::runtime_error("SHA-256 is not available.");
  }
  std::string text;
  for (const unsigned char byte : digest) text += Format("{:02x}", byte);
  return text;
}

}  // namespace sandfin
