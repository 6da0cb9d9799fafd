// The room protocol's encryption: an X25519 key exchange (each side sends a fresh public key) gives a key for
// each direction, and every later message travels sealed with its own random nonce, so eavesdroppers learn no
// device id and forged or altered datagrams fail to open.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Orrindel::Platform {

class SessionCipher {
 public:
  SessionCipher();   // a fresh key pair; throws when the cryptography library cannot start
  ~SessionCipher();  // wipes the keys
  SessionCipher(const SessionCipher&) = delete;
  SessionCipher& operator=(const SessionCipher&) = delete;

  const std::vector<uint8_t>& PublicKey() const { return publicKey; }
  // Derives the session keys from the other side's public key; false for a key that is no key.
  bool DeriveAsClient(std::span<const uint8_t> serverKey);
  bool DeriveAsServer(std::span<const uint8_t> clientKey);
  bool Ready() const { return ready; }

  // The sealed form of a message, starting with the wire's "encrypted" tag.
  std::vector<uint8_t> Seal(std::span<const uint8_t> message) const;
  // The message inside a sealed datagram (tag included), or nothing when it does not open.
  std::optional<std::vector<uint8_t>> Open(std::span<const uint8_t> datagram) const;

 private:
  std::vector<uint8_t> publicKey;
  std::array<uint8_t, 32> secretKey{};
  std::array<uint8_t, 32> receiveKey{};
  std::array<uint8_t, 32> sendKey{};
  bool ready = false;
};

}  // namespace Orrindel::Platform
