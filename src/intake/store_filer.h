#pragma once
// All-or-nothing writing into several store files.
//
// The caller describes every write first (lines to append, a file created with a header when missing, a file
// written whole); `check()` then verifies every target before anything is touched: its folder exists, it is
// a regular file (a symbolic link is not followed: a store that is a link, a folder or a pipe stops the
// filing before anything is written), and an existing file can be opened for writing. `apply()` records the
// size (or the whole content, for a file written whole) of every target, writes, and on any failure cuts
// every file back to what it was (removing the files it created) before it throws. `rollback()` undoes a
// successful `apply()` when a later step of the caller fails. A rolled-back filing leaves no line behind, so
// a retry never duplicates lines.
//
// Before the first byte is written, `apply()` hands what it recorded of every target to the caller's
// `BeforeWriting` (the filing writes its journal there); a failure there stops the filing with nothing
// written.
//
// Failures throw `StoreFilingError` carrying the classic error number, the path that failed and the cause
// (full disk, denied access, not a regular file) when it is known; when the
// restore itself failed, `restored()` is false and the message names the files left changed.

#include "common/errors.h"
#include "common/file_descriptor.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

class StoreFilingError : public VolpeError {
public:
    StoreFilingError(int number, std::filesystem::path path, const std::string& what, bool restored,
                     CausaErrore causa = CausaErrore::Nessuna)
        : VolpeError(number, what, path.string(), causa), path_(std::move(path)), restored_(restored) {}
    const std::filesystem::path& path() const { return path_; }
    bool restored() const { return restored_; }

private:
    std::filesystem::path path_;
    bool restored_;
};

// The two ways a filing's write is undone, shared by the rollback below and by the recovery of a filing that
// was killed half-way. Each is false when the file could not be put back.
// An appended file back at `size` (removed when it did not exist before the filing). A file found shorter
// than `size` is left as it is and reported: a filing only ever appends.
bool ripristina_aggiunta(const std::filesystem::path& file, bool esisteva, std::uintmax_t size);
// A file written whole back to `contenuto` (removed when it did not exist), with the temporary file of its
// rewrite removed.
bool ripristina_intero(const std::filesystem::path& file, bool esisteva, const std::string& contenuto);

class StoreTransaction {
public:
    // Writes `bytes` at the end of `file` (creating it when missing). Replaceable so tests can make one write
    // fail half-way through a filing.
    using Appender = std::function<void(const std::filesystem::path& file, std::string_view bytes)>;

    // What apply() recorded of one target before writing it.
    struct Recorded {
        std::filesystem::path file;
        bool whole = false;   // written whole (else appended)
        bool existed = false; // the file existed before the filing
        std::uintmax_t size = 0;
        const std::string* old_content = nullptr; // whole and existed: its content before the filing
    };
    using BeforeWriting = std::function<void(const std::vector<Recorded>&)>;
    // Called with each target just before it is written; empty in the program. Tests stop the process there.
    using WriteHook = std::function<void(const std::filesystem::path& file)>;

    StoreTransaction();
    explicit StoreTransaction(Appender appender);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    // Appends the lines (CRLF each), creating the file when missing. Several calls for one file keep their
    // order.
    void append(const std::filesystem::path& file, std::vector<std::string> lines);
    // As `append`, with the lines given as one text, each line already ended by CRLF (the bytes `append`
    // writes for them); an empty text appends nothing. Throws std::invalid_argument when the text does not
    // end with CRLF.
    void append_text(const std::filesystem::path& file, std::string righe);
    // As `append`, but a file that does not exist yet starts with `header`.
    void append_with_header(const std::filesystem::path& file, std::string header,
                            std::vector<std::string> lines);
    // Writes the file whole with these lines (an existing file is replaced through a temporary file; its old
    // content comes back on a rollback).
    void write_whole(const std::filesystem::path& file, std::vector<std::string> lines);

    // Verifies every target; throws StoreFilingError (nothing touched) on the first that cannot be written.
    void check() const;
    // check(), then records every target, hands the records to `before_writing` and writes everything; on
    // failure restores every target and throws.
    void apply(const BeforeWriting& before_writing = {});
    void set_write_hook(WriteHook hook) { write_hook_ = std::move(hook); }
    // Undoes a successful apply(). Throws StoreFilingError when a file could not be restored.
    void rollback();

    // The targets in the order they were first named.
    std::vector<std::filesystem::path> targets() const;

private:
    enum class Kind { Append, Whole };
    struct Target {
        std::filesystem::path file;
        Kind kind = Kind::Append;
        std::string header; // Append: written first when the file is missing
        bool has_header = false;
        std::vector<std::string> lines;
        // Recorded by apply().
        bool existed = false;
        std::uintmax_t size = 0;
        std::string old_content; // Whole: the content to restore
        bool touched = false;
        FileDescriptor fd; // Append, written through the descriptor: opened by the check, invalid when closed
    };
    Target& target(const std::filesystem::path& file, Kind kind);
    void check_target(const Target& t) const;
    // check_target() once its folder is known to exist.
    void check_file(const Target& t) const;
    // The check of apply() when the real appender writes: every existing append target is opened once for
    // appending (that opening is the check that it can be written) and kept open for the write.
    void open_targets();
    void close_targets();
    // Writes one append target through its open descriptor (creating a missing file), recording its size.
    void write_through_descriptor(Target& t);
    // Records the size (and, for a file written whole, the content) of every target the check did not.
    void record_targets();
    // Restores every touched target; returns the paths it could not restore.
    std::vector<std::filesystem::path> restore();

    Appender appender_;
    WriteHook write_hook_;
    bool own_appends_ = false; // the appender is append_bytes: appends go through the check's descriptors
    std::vector<Target> targets_;
    bool applied_ = false;
};

// The real appender: opens for appending (a regular file only: a link is not followed, a folder or a pipe is
// refused), writes everything, closes; throws VolpeError 75/76 on failure, naming the file and the cause.
void append_bytes(const std::filesystem::path& file, std::string_view bytes);

} // namespace volpe
