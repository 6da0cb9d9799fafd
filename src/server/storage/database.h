// The server's state in one SQLite file. Every statement binds its values; no outside text is ever pasted into
// SQL. A Transaction covers one request: it commits only when asked, and rolls back when it is dropped
// unconfirmed, so a refused or interrupted request changes nothing. Commits are durable (write-ahead log with
// full sync), so a confirmed request survives the process being killed. Used on the server's one thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Orrindel::Server {

class StorageError : public VarnException {
 public:
  using VarnException::VarnException;
};

using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;

class Database;

// One prepared statement with its values bound in order; Step() walks the rows.
class Statement {
 public:
  Statement(Database& database, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int64_t value);
  Statement& Bind(int value) { return Bind(static_cast<int64_t>(value)); }
  Statement& Bind(double value);
  Statement& Bind(std::string_view value);
  Statement& Bind(const char* value) { return Bind(std::string_view(value)); }
  Statement& Bind(const std::string& value) { return Bind(std::string_view(value)); }
  Statement& Bind(std::nullptr_t);
  Statement& Bind(const std::optional<std::string>& value);

  bool Step();  // true while a row is ready
  void Run();   // steps to the end, for statements without rows

  bool IsNull(int column) const;
  int64_t Int(int column) const;
  double Double(int column) const;
  std::string Text(int column) const;

 private:
  Database& database;
  sqlite3_stmt* statement = nullptr;
  int nextParameter = 1;
};

class Database {
 public:
  explicit Database(const std::filesystem::path& file);  // ":memory:" for a private in-memory database
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Execute(std::string_view sql);  // a fixed script; never pass outside text here
  int64_t LastInsertId() const;
  int Changes() const;
  bool InTransaction() const;

  sqlite3* Handle() const { return db; }
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  sqlite3* db = nullptr;
};

class Transaction {
 public:
  explicit Transaction(Database& database);  // begins immediately, holding the write lock
  ~Transaction();                            // rolls back unless committed
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();
  Database& Db() { return database; }

 private:
  Database& database;
  bool open = true;
};

}  // namespace Orrindel::Server
