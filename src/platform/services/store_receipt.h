// The receipt that the local store gives with a completed purchase: a JSON object {"Store", "ProductId",
// "TransactionId", "PurchasedAt", "Signature"}, signed with the store's receipt key so that the game's server
// can tell it from one made up by the client. The store makes receipts and the server checks them with this one
// class. The key is the setting ORRINDEL_STORE_RECEIPT_KEY of the environment, else the local store's default.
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
  // Whether `receipt` is this store's, signed under the receipt key, for this product and this (non-empty)
  // transaction. Anything else, malformed text included, is false.
  static bool Verify(std::string_view receipt, std::string_view productId, std::string_view transactionId);
};

}  // namespace Orrindel::Platform
