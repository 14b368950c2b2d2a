// The part of SQLite's C API the hand history uses, for a program that loads SQLite only when
// it first opens a history: each function here calls the library's own, which is loaded at the
// first call. A program whose window is never used to play never maps SQLite at all.
// When the library cannot be loaded, opening fails with a reason and nothing else is reached.
#include <dlfcn.h>
#include <sqlite3.h>

#include <string>

#ifndef HOLDEM_SQLITE_LIBRARY
#define HOLDEM_SQLITE_LIBRARY "libsqlite3.so.0"
#endif

namespace {

struct Api {
  decltype(&sqlite3_bind_int) bindInt;
  decltype(&sqlite3_bind_int64) bindInt64;
  decltype(&sqlite3_bind_null) bindNull;
  decltype(&sqlite3_bind_text) bindText;
  decltype(&sqlite3_busy_timeout) busyTimeout;
  decltype(&sqlite3_clear_bindings) clearBindings;
  decltype(&sqlite3_close_v2) closeV2;
  decltype(&sqlite3_column_bytes) columnBytes;
  decltype(&sqlite3_column_int) columnInt;
  decltype(&sqlite3_column_int64) columnInt64;
  decltype(&sqlite3_column_text) columnText;
  decltype(&sqlite3_column_type) columnType;
  decltype(&sqlite3_errmsg) errmsg;
  decltype(&sqlite3_errstr) errstr;
  decltype(&sqlite3_exec) exec;
  decltype(&sqlite3_extended_result_codes) extendedResultCodes;
  decltype(&sqlite3_finalize) finalize;
  decltype(&sqlite3_get_autocommit) getAutocommit;
  decltype(&sqlite3_last_insert_rowid) lastInsertRowid;
  decltype(&sqlite3_open_v2) openV2;
  decltype(&sqlite3_prepare_v2) prepareV2;
  decltype(&sqlite3_prepare_v3) prepareV3;
  decltype(&sqlite3_reset) reset;
  decltype(&sqlite3_sleep) sleep;
  decltype(&sqlite3_step) step;
  decltype(&sqlite3_system_errno) systemErrno;
};

template <class Function>
bool resolve(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  return out != nullptr;
}

struct Loaded {
  Api api{};
  bool usable = false;
  std::string failure;  // why it is not usable
};

Loaded load() {
  Loaded l;
  void* library = dlopen(HOLDEM_SQLITE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    l.failure = why ? why : "the SQLite library " HOLDEM_SQLITE_LIBRARY " cannot be loaded";
    return l;
  }
  Api& a = l.api;
  // Every function is looked up, so that one that is missing fails the load, never a call.
  l.usable = resolve(library, "sqlite3_bind_int", a.bindInt) &
             resolve(library, "sqlite3_bind_int64", a.bindInt64) &
             resolve(library, "sqlite3_bind_null", a.bindNull) &
             resolve(library, "sqlite3_bind_text", a.bindText) &
             resolve(library, "sqlite3_busy_timeout", a.busyTimeout) &
             resolve(library, "sqlite3_clear_bindings", a.clearBindings) &
             resolve(library, "sqlite3_close_v2", a.closeV2) &
             resolve(library, "sqlite3_column_bytes", a.columnBytes) &
             resolve(library, "sqlite3_column_int", a.columnInt) &
             resolve(library, "sqlite3_column_int64", a.columnInt64) &
             resolve(library, "sqlite3_column_text", a.columnText) &
             resolve(library, "sqlite3_column_type", a.columnType) &
             resolve(library, "sqlite3_errmsg", a.errmsg) &
             resolve(library, "sqlite3_errstr", a.errstr) &
             resolve(library, "sqlite3_exec", a.exec) &
             resolve(library, "sqlite3_extended_result_codes", a.extendedResultCodes) &
             resolve(library, "sqlite3_finalize", a.finalize) &
             resolve(library, "sqlite3_get_autocommit", a.getAutocommit) &
             resolve(library, "sqlite3_last_insert_rowid", a.lastInsertRowid) &
             resolve(library, "sqlite3_open_v2", a.openV2) &
             resolve(library, "sqlite3_prepare_v2", a.prepareV2) &
             resolve(library, "sqlite3_prepare_v3", a.prepareV3) &
             resolve(library, "sqlite3_reset", a.reset) &
             resolve(library, "sqlite3_sleep", a.sleep) & resolve(library, "sqlite3_step", a.step) &
             resolve(library, "sqlite3_system_errno", a.systemErrno);
  if (!l.usable) {
    l.failure = "the SQLite library " HOLDEM_SQLITE_LIBRARY " lacks a function the history needs";
    dlclose(library);
  }
  return l;
}

const Loaded& loaded() {
  static const Loaded once = load();
  return once;
}

// The library's functions; reached only through a connection, which only a usable library opens.
const Api& api() { return loaded().api; }

}  // namespace

extern "C" {

int sqlite3_open_v2(const char* filename, sqlite3** db, int flags, const char* vfs) {
  if (!loaded().usable) {
    *db = nullptr;
    return SQLITE_CANTOPEN;
  }
  return api().openV2(filename, db, flags, vfs);
}

const char* sqlite3_errstr(int code) {
  return loaded().usable ? api().errstr(code) : loaded().failure.c_str();
}

const char* sqlite3_errmsg(sqlite3* db) {
  return loaded().usable ? api().errmsg(db) : loaded().failure.c_str();
}

int sqlite3_close_v2(sqlite3* db) { return loaded().usable ? api().closeV2(db) : SQLITE_OK; }

int sqlite3_bind_int(sqlite3_stmt* s, int i, int v) { return api().bindInt(s, i, v); }
int sqlite3_bind_int64(sqlite3_stmt* s, int i, sqlite3_int64 v) { return api().bindInt64(s, i, v); }
int sqlite3_bind_null(sqlite3_stmt* s, int i) { return api().bindNull(s, i); }
int sqlite3_bind_text(sqlite3_stmt* s, int i, const char* text, int bytes, void (*free)(void*)) {
  return api().bindText(s, i, text, bytes, free);
}
int sqlite3_busy_timeout(sqlite3* db, int ms) { return api().busyTimeout(db, ms); }
int sqlite3_clear_bindings(sqlite3_stmt* s) { return api().clearBindings(s); }
int sqlite3_column_bytes(sqlite3_stmt* s, int column) { return api().columnBytes(s, column); }
int sqlite3_column_int(sqlite3_stmt* s, int column) { return api().columnInt(s, column); }
sqlite3_int64 sqlite3_column_int64(sqlite3_stmt* s, int column) {
  return api().columnInt64(s, column);
}
const unsigned char* sqlite3_column_text(sqlite3_stmt* s, int column) {
  return api().columnText(s, column);
}
int sqlite3_column_type(sqlite3_stmt* s, int column) { return api().columnType(s, column); }
int sqlite3_exec(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**),
                 void* context, char** error) {
  return api().exec(db, sql, callback, context, error);
}
int sqlite3_extended_result_codes(sqlite3* db, int on) { return api().extendedResultCodes(db, on); }
int sqlite3_finalize(sqlite3_stmt* s) { return s ? api().finalize(s) : SQLITE_OK; }
int sqlite3_get_autocommit(sqlite3* db) { return api().getAutocommit(db); }
sqlite3_int64 sqlite3_last_insert_rowid(sqlite3* db) { return api().lastInsertRowid(db); }
int sqlite3_prepare_v2(sqlite3* db, const char* sql, int bytes, sqlite3_stmt** s,
                       const char** tail) {
  return api().prepareV2(db, sql, bytes, s, tail);
}
int sqlite3_prepare_v3(sqlite3* db, const char* sql, int bytes, unsigned int flags,
                       sqlite3_stmt** s, const char** tail) {
  return api().prepareV3(db, sql, bytes, flags, s, tail);
}
int sqlite3_reset(sqlite3_stmt* s) { return api().reset(s); }
int sqlite3_sleep(int ms) { return api().sleep(ms); }
int sqlite3_step(sqlite3_stmt* s) { return api().step(s); }
int sqlite3_system_errno(sqlite3* db) { return api().systemErrno(db); }

}  // extern "C"
