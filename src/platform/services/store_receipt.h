// The receipt that the local store gives with a completed purchase: a JSON object naming the store, the
// product, the transaction and its time, signed with the store's receipt key so that the game's server can tell
// it from one made up by the client. The key is the setting ORRINDEL_STORE_RECEIPT_KEY of the environment,
// else the local store's own default; the server reads the same setting.
#pragma once

#include <string>
#include <string_view>

namespace Orrindel::Platform {

struct StoreReceipt {
  static constexpr const char* StoreName = "LocalStore";

  static std::string ReceiptKey();
  // The receipt's JSON text for a transaction at `purchasedAt` (an ISO 8601 time).
  static std::string Make(std::string_view productId, std::string_view transactionId, std::string_view purchasedAt);
  // The hex HMAC-SHA-256 of the four texts, each followed by "\n".
  static std::string Sign(std::string_view key, std::string_view store, std::string_view productId,
                          std::string_view transactionId, std::string_view purchasedAt);
};

}  // namespace Orrindel::Platform
