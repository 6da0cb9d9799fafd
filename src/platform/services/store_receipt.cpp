/*
 * Make writes the purchase fields and their signature as JSON; Verify parses that text, compares
 * the fields with what the caller expects and computes the signature again. Both go through Sign
 * and ReceiptKey, so a changed key, field order or separator makes receipts issued earlier fail.
 */
#include "platform/services/store_receipt.h"

#include <sodium.h>

#include <cstdlib>

#include "base/error.h"
#include "base/json.h"

namespace Orrindel::Platform {

namespace {

// Used when the setting is absent; a real deployment sets its own.
constexpr const char* kDefaultReceiptKey = "orrindel-local-store-receipts";

// A missing or non-string field reads as empty text, so Verify rejects it by comparison.
std::string Text(const Json& receipt, std::string_view key) {
  const Json* value = receipt.Find(key);
  return value && value->IsString() ? value->AsString() : std::string();
}

}  // namespace

std::string StoreReceipt::ReceiptKey() {
  const char* key =
      std::getenv("ORRINDEL_STORE_RECEIPT_KEY");  // NOLINT(concurrency-mt-unsafe): nothing here changes the environment
  // A variable that is set but empty counts as absent.
  return key && *key ? key : kDefaultReceiptKey;
}

std::string StoreReceipt::Sign(std::string_view key, std::string_view store, std::string_view productId,
                               std::string_view transactionId, std::string_view purchasedAt) {
  // Repeated calls are fine: sodium_init returns 1 once the library is running, and just a
  // negative result is a failure.
  if (sodium_init() < 0) throw InvalidOperationError("The cryptography library could not start");
  std::string message;
  // The newline marks where each part ends: "ab", "c" gives "ab\nc\n" while "a", "bc" gives
  // "a\nbc\n".
  for (std::string_view part : {store, productId, transactionId, purchasedAt}) {
    message += part;
    message += '\n';
  }
  unsigned char digest[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_state state;
  // The multi-part form is used because it accepts a key of any length.
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(message.data()), message.size());
  crypto_auth_hmacsha256_final(&state, digest);
  char hex[sizeof digest * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

std::string StoreReceipt::Make(std::string_view productId, std::string_view transactionId,
                               std::string_view purchasedAt) {
  Json receipt(Json::Object{{"Store", StoreName},
                            {"ProductId", productId},
                            {"TransactionId", transactionId},
                            {"PurchasedAt", purchasedAt},
                            {"Signature", Sign(ReceiptKey(), StoreName, productId, transactionId, purchasedAt)}});
  return receipt.Dump();
}

bool StoreReceipt::Verify(std::string_view receipt, std::string_view productId, std::string_view transactionId) {
  Json parsed;
  try {
    parsed = Json::Parse(receipt);
  } catch (const JsonError&) {
    return false;
  }
  // An empty transactionId is refused because it would otherwise match a receipt that lacks the
  // field.
  if (!parsed.IsObject() || transactionId.empty() || Text(parsed, "Store") != StoreName ||
      Text(parsed, "ProductId") != productId || Text(parsed, "TransactionId") != transactionId)
    return false;
  // The caller gives no purchase time to compare with, so the receipt's own is used; altering it
  // changes the expected signature.
  std::string expected = Sign(ReceiptKey(), StoreName, productId, transactionId, Text(parsed, "PurchasedAt"));
  std::string given = Text(parsed, "Signature");
  // Compared in constant time, so that the answer's timing tells nothing of the right signature.
  return given.size() == expected.size() && sodium_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

}  // namespace Orrindel::Platform
