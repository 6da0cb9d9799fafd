/*
 * Checks a receipt through the platform's verifier and keeps one row per granted transaction,
 * holding the reply as JSON text. Granted has to be asked before Record: a row found there means
 * the purchase was already answered, and its stored reply is parsed and returned.
 */
#include "server/world/store_receipts.h"

#include "platform/services/store_receipt.h"
#include "server/api/api_error.h"

namespace Orrindel::Server {

namespace {

ApiError Refused() { return Conflict("Purchase Failed", "The store's receipt could not be verified."); }

}  // namespace

StoreReceipts::StoreReceipts(Database& database) : database(database) {
  database.Execute(R"sql(
    CREATE TABLE IF NOT EXISTS store_transactions (
      transaction_id TEXT PRIMARY KEY,
      player_id INTEGER NOT NULL REFERENCES players(id),
      product_id TEXT NOT NULL,
      reply TEXT NOT NULL,
      created_at INTEGER NOT NULL
    );
  )sql");
}

void StoreReceipts::Verify(std::string_view receipt, std::string_view productId, std::string_view transactionId) {
  if (!Platform::StoreReceipt::Verify(receipt, productId, transactionId)) throw Refused();
}

std::optional<Json> StoreReceipts::Granted(std::string_view transactionId, int64_t playerId) {
  Statement query(database, "SELECT player_id, reply FROM store_transactions WHERE transaction_id = ?");
  query.Bind(transactionId);
  if (!query.Step()) return std::nullopt;
  // Another player's transaction gets the same refusal as a bad receipt, so the error does not
  // tell the two apart.
  if (query.Int(0) != playerId) throw Refused();
  return Json::Parse(query.Text(1));
}

void StoreReceipts::Record(std::string_view transactionId, int64_t playerId, std::string_view productId,
                           const Json& reply, DateTime now) {
  Statement insert(database,
                   "INSERT INTO store_transactions (transaction_id, player_id, product_id, reply, created_at) "
                   "VALUES (?, ?, ?, ?, ?)");
  // A plain insert: recording an id twice breaks the primary key instead of replacing the first
  // reply.
  insert.Bind(transactionId).Bind(playerId).Bind(productId).Bind(reply.Dump()).Bind(now.Ticks()).Run();
}

}  // namespace Orrindel::Server
