#pragma once
// Error model of the engine.
//
// `VolpeError` carries the classic error number of the failure (53 file not found, 75 path/file access error,
// 76 path not found, 9 subscript out of range, 6 overflow, 11 division by zero, 13 type mismatch). A
// procedure with an error trap catches it and reports `errore_imprevisto(...)` through the dialog interface,
// then returns. `EndProgram` is thrown (or returned as an outcome) where a step ends the whole program
// after a message; the window layer shows the message and quits. Nothing in the engine
// calls exit().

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

class VolpeError : public std::runtime_error {
public:
    VolpeError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

// " errore imprevisto numero: <n> nella linea : <line><tail>", numbers without a leading blank.
// `tail` is the procedure's own tail, e.g. " Modulo 006 - Contatta il fornitore del software".
std::string errore_imprevisto(int number, int line, std::string_view tail);

// The classic number of any exception caught by a trap: a VolpeError's own, 7 (out of memory) for
// std::bad_alloc, 5 (invalid procedure call) for anything else.
int error_number_of(const std::exception& e);

// A number kept in a 16-bit integer: its whole part (cut toward zero). Outside -32768..32767 it throws
// VolpeError 6 (overflow) whose text is `what` ("QSO count out of range").
int intero_16(double v, const char* what);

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
