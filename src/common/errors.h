#pragma once
// Error model of the engine.
//
// `VolpeError` carries the classic error number of the failure (53 file not found, 75 path/file access error,
// 76 path not found, 9 subscript out of range, 6 overflow, 11 division by zero, 13 type mismatch). A
// procedure with an error trap catches it and reports `errore_imprevisto(...)` through the dialog interface,
// then returns. A failure on a file also names the file and its cause (full disk, denied access, too many
// lines, unreadable, not a regular file), shown as one more line under the trap's message, and may tell what
// the failure left (a change of several files that failed: the files it could not put back). `EndProgram` is
// thrown (or returned as an outcome) where the program must end after a message; the window layer shows the
// message and quits. Nothing in the engine calls exit().

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace volpe {

namespace errnum {
inline constexpr int kOverflow = 6;
inline constexpr int kSubscript = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kFileNotFound = 53;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
} // namespace errnum

// Why a file could not be used, named for the operator under the error trap's message.
enum class ErrorCause : int {
    None,
    DiskFull,           // "disco pieno": no room left on the file system
    AccessDenied,       // "accesso negato": no permission, or a read-only file system
    TooManyLines,       // "troppe righe": a file longer than the program can hold
    Unreadable,         // "file non leggibile": a read failed, or the content cannot be understood
    NotRegularFile,     // "non \xE8 un file normale": a link, a folder, a pipe or a device
    Incomplete,         // "file scritto solo in parte": the file written does not end as it must
    Changed,            // "il file \xE8 cambiato nel frattempo": changed by another hand while it was in use
    ChangeLeftHalfMade, // "una modifica interrotta non \xE8 stata ripristinata": a change left half-made
                        // stops every later one
    LinkedFolder,       // "la cartella \xE8 un collegamento a un'altra posizione": a folder of the program
                        // replaced by a symbolic link
    // Any other failed system call is the cause kSystemCause + its errno (`system_cause`), told with a
    // text of its own.
};
inline constexpr int kSystemCause = 1000;

// The cause of a failed system call told by its own errno (never None for an errno other than 0).
ErrorCause system_cause(int errno_value);

// The cause's text (Windows-1252); empty for None. Every errno has one: the common ones in words, any
// other as "errore di sistema <n> (<name>)".
std::string cause_text(ErrorCause cause);
// The cause of a failed system call from its errno: ENOSPC, EDQUOT and EFBIG are a full disk; EACCES, EPERM
// and EROFS a denied access; ELOOP (a link met with O_NOFOLLOW), EISDIR, ENXIO and ENODEV not a regular file;
// any other errno is `otherwise` when one is given, else the errno's own cause. An errno of 0 gives
// `otherwise`.
ErrorCause cause_of_errno(int errno_value, ErrorCause otherwise = ErrorCause::None);

class VolpeError : public std::runtime_error {
public:
    VolpeError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
    // A failure on `file`, for the reason `cause`.
    VolpeError(int number, const std::string& what, std::string file, ErrorCause cause)
        : std::runtime_error(what), number_(number), file_(std::move(file)), cause_(cause) {}
    int number() const { return number_; }
    const std::string& file() const { return file_; }
    ErrorCause cause() const { return cause_; }
    // What the failure left, for the operator, on lines of its own under the cause (lines separated by "\r");
    // empty when there is nothing to tell.
    virtual std::string state_left() const { return {}; }

private:
    int number_;
    std::string file_;
    ErrorCause cause_ = ErrorCause::None;
};

// " errore imprevisto numero: <n> nella linea : <line><tail>", numbers without a leading blank.
// `tail` is the procedure's own tail, e.g. " Modulo 006 - Contatta il fornitore del software".
std::string errore_imprevisto(int number, int line, std::string_view tail);

// The line that names a failure's file and cause, "\r file: <file> - <cause>"; `file_in_hand` (the file the
// procedure was working on) stands in when the exception names no file, and with neither the line is
// "\r <cause>"; then, on lines of their own, what the failure left (`state_left`). Empty when the
// exception names no cause and left nothing to tell.
std::string cause_line(const std::exception& e, std::string_view file_in_hand = {});

// The trap's message for `e`: errore_imprevisto with the exception's number, followed by its cause_line. The
// one report of every failure a trap catches, a failed change of several files included.
std::string errore_imprevisto(const std::exception& e, int line, std::string_view tail,
                              std::string_view file_in_hand = {});

// The classic number of any exception caught by a trap: a VolpeError's own, 7 (out of memory) for
// std::bad_alloc, 5 (invalid procedure call) for anything else.
int error_number_of(const std::exception& e);

// A number kept in a 16-bit integer: its whole part (cut toward zero). Outside -32768..32767 it throws
// VolpeError 6 (overflow) whose text is `what` ("QSO count out of range").
int to_int16(double v, const char* what);

// The program ends after `message` (empty: no message).
class EndProgram : public std::exception {
public:
    explicit EndProgram(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace volpe
