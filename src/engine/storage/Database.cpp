/*
 * Opens one SQLite file and runs single statements on it. The results of opening, preparing,
 * binding and stepping all pass through Check, which turns a failure into a DatabaseError.
 */
#include "engine/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace bw {
namespace {

// Encoding every byte keeps characters such as ? and # in a path from being read as URI syntax:
// "a?" becomes "%61%3F".
std::string ToUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string()) {
        uri += fmt::format("%{:02X}", byte);
    }
    return uri;
}

std::string_view Column(sqlite3_stmt* statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    // NULL reads as empty. The view points into the statement and lasts only until the next step,
    // so a row handler must copy what it keeps.
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index))) : "";
}

} // namespace

Database::Database(const std::filesystem::path& file, Mode mode) : _handle(nullptr, sqlite3_close) {
    const bool isSnapshot = mode == Mode::Snapshot;
    const std::string uri = ToUri(file) + (isSnapshot ? "?immutable=1" : "");
    const int flags = isSnapshot ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &handle, flags | SQLITE_OPEN_URI, nullptr);
    // Stored before the check, since SQLite usually hands out a handle even when opening fails:
    // Check reads the message from it, and it must still be closed.
    _handle.reset(handle);
    Check(result);
    SetTidyOnClose(false);
    // Exclusive access needs no shared-memory file, so the log can still be read when the disk is full.
    Run("PRAGMA locking_mode = EXCLUSIVE");
}

void Database::Run(const char* sql, std::initializer_list<std::string_view> parameters, const RowHandler& onRow) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : parameters) {
        // Parameters count from 1. SQLITE_STATIC makes no copy, which works because the caller's
        // texts outlive the statement.
        Check(sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }

    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (onRow) {
            onRow(Column(statement, 0), Column(statement, 1));
        }
    }
    Check(result);
}

void Database::SetTidyOnClose(bool tidy) {
    // The option switches the checkpoint off, hence the inverted value.
    sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, tidy ? 0 : 1, nullptr);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) {
        return;
    }
    // Our statements are fixed, so a plain error means that a table or column is not there.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(_handle.get()), isDamage, result & 0xFF, sqlite3_system_errno(_handle.get()));
}

} // namespace bw
