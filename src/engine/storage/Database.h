#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>

struct sqlite3;

namespace bw {

/// Why a Database operation failed.
struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool damage, int code = 0, int systemCode = 0)
        : std::runtime_error(message), isDamage(damage), result(code), systemError(systemCode) {}

    bool isDamage;   ///< The contents are at fault, rather than the disk or its permissions.
    int result;      ///< SQLite's primary result code, or 0.
    int systemError; ///< The errno of the system call that failed last, or 0.
};

/// One open SQLite file, private to the storage layer. Every failure throws DatabaseError. Closing it rolls back a
/// transaction that was left open.
class Database {
public:
    enum class Mode {
        ReadWrite, ///< Creates the file when it is missing.
        Snapshot,  ///< Reads the main file alone and writes nothing, so it works in an unwritable folder.
    };
    using RowHandler = std::function<void(std::string_view first, std::string_view second)>;

    Database(const std::filesystem::path& file, Mode mode);

    /// Runs one statement with `parameters` bound in order, passing on the first two columns of each row.
    void Run(const char* sql, std::initializer_list<std::string_view> parameters = {}, const RowHandler& onRow = {});
    /// Whether closing folds the write-ahead log into the file. Off at first, so that a damaged file stays as found.
    void SetTidyOnClose(bool tidy);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

} // namespace bw
