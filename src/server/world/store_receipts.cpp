#include "server/world/store_receipts.h"

#include <sodium.h>

#include <cstdlib>

#include "base/error.h"
#include "server/api/api_error.h"

namespace Orrindel::Server {

namespace {

// The local store's receipt key when the setting is absent; a real deployment sets its own.
constexpr const char* kDefaultReceiptKey = "orrindel-local-store-receipts";
constexpr const char* kLocalStore = "LocalStore";

std::string Text(const Json& receipt, std::string_view key) {
  const Json* value = receipt.Find(key);
  return value && value->IsString() ? value->AsString() : std::string();
}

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

std::string StoreReceipts::ReceiptKey() {
  const char* key = std::getenv("ORRINDEL_STORE_RECEIPT_KEY");
  return key && *key ? key : kDefaultReceiptKey;
}

std::string StoreReceipts::Sign(std::string_view key, std::string_view store, std::string_view productId,
                                std::string_view transactionId, std::string_view purchasedAt) {
  if (sodium_init() < 0) throw InvalidOperationError("The cryptography library could not start");
  std::string message;
  for (std::string_view part : {store, productId, transactionId, purchasedAt}) {
    message += part;
    message += '\n';
  }
  unsigned char digest[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(message.data()), message.size());
  crypto_auth_hmacsha256_final(&state, digest);
  char hex[sizeof digest * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

void StoreReceipts::Verify(std::string_view receipt, std::string_view productId, std::string_view transactionId) {
  Json parsed;
  try {
    parsed = Json::Parse(receipt);
  } catch (const JsonError&) {
    throw Refused();
  }
  if (!parsed.IsObject() || Text(parsed, "Store") != kLocalStore || Text(parsed, "ProductId") != productId ||
      Text(parsed, "TransactionId") != transactionId || transactionId.empty())
    throw Refused();
  std::string expected = Sign(ReceiptKey(), kLocalStore, productId, transactionId, Text(parsed, "PurchasedAt"));
  std::string given = Text(parsed, "Signature");
  if (given.size() != expected.size() || sodium_memcmp(given.data(), expected.data(), expected.size()) != 0)
    throw Refused();
}

std::optional<Json> StoreReceipts::Granted(std::string_view transactionId, int64_t playerId) {
  Statement query(database, "SELECT player_id, reply FROM store_transactions WHERE transaction_id = ?");
  query.Bind(transactionId);
  if (!query.Step()) return std::nullopt;
  if (query.Int(0) != playerId) throw Refused();
  return Json::Parse(query.Text(1));
}

void StoreReceipts::Record(std::string_view transactionId, int64_t playerId, std::string_view productId,
                           const Json& reply, DateTime now) {
  Statement insert(database,
                   "INSERT INTO store_transactions (transaction_id, player_id, product_id, reply, created_at) "
                   "VALUES (?, ?, ?, ?, ?)");
  insert.Bind(transactionId).Bind(playerId).Bind(productId).Bind(reply.Dump()).Bind(now.Ticks()).Run();
}

}  // namespace Orrindel::Server
