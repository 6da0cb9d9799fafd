/*
 * Wraps one SQLite connection so that a failed open, script, prepare, bind or step surfaces as a
 * StorageError. A Statement compiles SQL against the Database, takes its values in order through
 * Bind, then is stepped and read by column. A Transaction sends BEGIN, COMMIT and ROLLBACK over
 * the same connection, so it covers whatever statements run there while it is open. The Database
 * must outlive both, since they hold references to it.
 */
#include "server/storage/database.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include "base/log.h"

namespace Orrindel::Server {

Database::Database(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    // SQLite usually hands back a handle even when opening fails, so it has to be closed; the
    // message is copied first because it belongs to that handle.
    sqlite3_close(db);
    db = nullptr;
    throw StorageError(fmt::format("Cannot open the database {}: {}", file.string(), message));
  }
  sqlite3_busy_timeout(db, 5000);
  sqlite3_extended_result_codes(db, 1);
  // foreign_keys is a per-connection setting that has no effect inside a transaction, so it is set
  // here at each open.
  Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
}

Database::~Database() { sqlite3_close_v2(db); }

void Database::Fail(std::string_view what) const {
  throw StorageError(fmt::format("{}: {}", what, sqlite3_errmsg(db)));
}

void Database::Execute(std::string_view sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw StorageError("Database script failed: " + message);
  }
}

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db); }
int Database::Changes() const { return sqlite3_changes(db); }
bool Database::InTransaction() const { return sqlite3_get_autocommit(db) == 0; }

Statement::Statement(Database& database, std::string_view sql) : database(database) {
  if (sqlite3_prepare_v2(database.Handle(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
    database.Fail("Cannot prepare a statement");
}

Statement::~Statement() { sqlite3_finalize(statement); }

// SQLite numbers parameters from 1 and nextParameter only moves forward: two chained calls fill 1
// and 2, and a third on SQL with two placeholders throws.
Statement& Statement::Bind(int64_t value) {
  if (sqlite3_bind_int64(statement, nextParameter++, value) != SQLITE_OK) database.Fail("Cannot bind");
  return *this;
}

Statement& Statement::Bind(double value) {
  if (sqlite3_bind_double(statement, nextParameter++, value) != SQLITE_OK) database.Fail("Cannot bind");
  return *this;
}

Statement& Statement::Bind(std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as a dumped JSON string may
  // die before Step.
  if (sqlite3_bind_text64(statement, nextParameter++, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
      SQLITE_OK)
    database.Fail("Cannot bind");
  return *this;
}

Statement& Statement::Bind(std::nullptr_t) {
  if (sqlite3_bind_null(statement, nextParameter++) != SQLITE_OK) database.Fail("Cannot bind");
  return *this;
}

Statement& Statement::Bind(const std::optional<std::string>& value) {
  return value ? Bind(std::string_view(*value)) : Bind(nullptr);
}

bool Statement::Step() {
  int result = sqlite3_step(statement);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  database.Fail("Statement failed");
}

void Statement::Run() {
  while (Step()) {
  }
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(statement, column) == SQLITE_NULL; }
int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement, column); }
double Statement::Double(int column) const { return sqlite3_column_double(statement, column); }

std::string Statement::Text(int column) const {
  // The text is fetched before its byte count, which then measures the UTF-8 form. NULL reads as
  // an empty string; only IsNull tells the two apart.
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

Transaction::Transaction(Database& database) : database(database) { database.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!open) return;
  try {
    database.Execute("ROLLBACK");
  } catch (const std::exception& error) {
    Log::Error("Rollback failed: {}", error.what());
  }
}

void Transaction::Commit() {
  // The flag is cleared only after COMMIT succeeds, so a commit that throws still gets its
  // rollback in the destructor.
  database.Execute("COMMIT");
  open = false;
}

}  // namespace Orrindel::Server
