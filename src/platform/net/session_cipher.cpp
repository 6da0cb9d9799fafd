/*
 * Wraps libsodium's key exchange and its secretbox encryption. The constructor makes the key pair,
 * one of the Derive calls turns it and the peer's public key into a receive key and a send key,
 * and Seal and Open then use one each. The two ends must take opposite roles, because one side's
 * send key is the other's receive key.
 */
#include "platform/net/session_cipher.h"

#include <sodium.h>

#include "base/error.h"
#include "platform/net/realtime_wire.h"

namespace Orrindel::Platform {

SessionCipher::SessionCipher() : publicKey(crypto_kx_PUBLICKEYBYTES) {
  // Has to run before the key pair is drawn; a positive result only means the library was already
  // started.
  if (sodium_init() < 0) throw InvalidOperationError("The cryptography library could not start");
  crypto_kx_keypair(publicKey.data(), secretKey.data());
}

SessionCipher::~SessionCipher() {
  sodium_memzero(secretKey.data(), secretKey.size());
  sodium_memzero(receiveKey.data(), receiveKey.size());
  sodium_memzero(sendKey.data(), sendKey.size());
}

bool SessionCipher::DeriveAsClient(std::span<const uint8_t> serverKey) {
  // libsodium reads a fixed 32 bytes through the bare pointer, so the size is checked first.
  if (serverKey.size() != crypto_kx_PUBLICKEYBYTES) return false;
  ready = crypto_kx_client_session_keys(receiveKey.data(), sendKey.data(), publicKey.data(), secretKey.data(),
                                        serverKey.data()) == 0;
  return ready;
}

bool SessionCipher::DeriveAsServer(std::span<const uint8_t> clientKey) {
  if (clientKey.size() != crypto_kx_PUBLICKEYBYTES) return false;
  ready = crypto_kx_server_session_keys(receiveKey.data(), sendKey.data(), publicKey.data(), secretKey.data(),
                                        clientKey.data()) == 0;
  return ready;
}

std::vector<uint8_t> SessionCipher::Seal(std::span<const uint8_t> message) const {
  // Tag, 24-byte nonce, 16-byte authenticator, ciphertext: 100 bytes become 141.
  std::vector<uint8_t> out(1 + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size());
  out[0] = Wire::kEncrypted;
  uint8_t* nonce = out.data() + 1;
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, message.data(), message.size(), nonce, sendKey.data());
  return out;
}

std::optional<std::vector<uint8_t>> SessionCipher::Open(std::span<const uint8_t> datagram) const {
  constexpr size_t kOverhead = 1 + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  // The size test also keeps the subtractions below from wrapping. Exactly 41 bytes can open to an
  // empty message, which differs from nullopt.
  if (!ready || datagram.size() < kOverhead || datagram[0] != Wire::kEncrypted) return std::nullopt;
  const uint8_t* nonce = datagram.data() + 1;
  std::vector<uint8_t> message(datagram.size() - kOverhead);
  if (crypto_secretbox_open_easy(message.data(), nonce + crypto_secretbox_NONCEBYTES,
                                 datagram.size() - 1 - crypto_secretbox_NONCEBYTES, nonce, receiveKey.data()) != 0)
    return std::nullopt;
  return message;
}

}  // namespace Orrindel::Platform
