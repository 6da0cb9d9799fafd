// The server's side of store purchases: it checks that a receipt was signed by the store for the product and
// the transaction the client names (the store's own check, shared with the store), and remembers every
// transaction it has granted, so that a purchase sent again (a restart before the store heard back) gets the
// first answer and is granted only once.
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

  // The reply of a transaction already granted, or nothing. A transaction of another player is refused.
  std::optional<Json> Granted(std::string_view transactionId, int64_t playerId);
  void Record(std::string_view transactionId, int64_t playerId, std::string_view productId, const Json& reply,
              DateTime now);

 private:
  Database& database;
};

}  // namespace Orrindel::Server
