// The server's side of store purchases: it checks that a receipt was signed by the store for the product and
// the transaction the client names, and remembers every transaction it has granted, so that a purchase sent
// again (a restart before the store heard back) gets the first answer and is granted only once.
//
// A receipt of the local store is a JSON object {"Store", "ProductId", "TransactionId", "PurchasedAt",
// "Signature"}; the signature is the hex HMAC-SHA-256 of the four texts joined by "\n", under the store's
// receipt key (the setting ORRINDEL_STORE_RECEIPT_KEY in the environment, else the local store's default).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/json.h"
#include "server/storage/database.h"

namespace Orrindel::Server {

class StoreReceipts {
 public:
  explicit StoreReceipts(Database& database);

  // Throws a conflict when the receipt is not the store's for this product and transaction.
  static void Verify(std::string_view receipt, std::string_view productId, std::string_view transactionId);
  // The hex signature of a receipt's texts under `key`.
  static std::string Sign(std::string_view key, std::string_view store, std::string_view productId,
                          std::string_view transactionId, std::string_view purchasedAt);
  static std::string ReceiptKey();

  // The reply of a transaction already granted, or nothing. A transaction of another player is refused.
  std::optional<Json> Granted(std::string_view transactionId, int64_t playerId);
  void Record(std::string_view transactionId, int64_t playerId, std::string_view productId, const Json& reply,
              DateTime now);

 private:
  Database& database;
};

}  // namespace Orrindel::Server
