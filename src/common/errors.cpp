/*
 * Builds the operator's error message for a caught exception. errore_imprevisto(e, ...) formats
 * the first line with error_number_of's number, then appends cause_line, which names a
 * VolpeError's file and turns its cause into words with cause_text. An errno enters ErrorCause
 * either as a named cause (cause_of_errno) or as kSystemCause plus the errno (system_cause), and
 * cause_text reverses that offset.
 */
#include "errors.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <new>

namespace volpe {

std::string errore_imprevisto(int number, int line, std::string_view tail) {
    std::string msg =
        " errore imprevisto numero: " + std::to_string(number) + " nella linea : " + std::to_string(line);
    msg += tail;
    return msg;
}

// The range test comes before the cast. Inside the range the cast cuts toward zero, so 40000
// throws and -3.7 gives -3.
int to_int16(double v, const char* what) {
    if (v > SHRT_MAX || v < SHRT_MIN)
        throw VolpeError(errnum::kOverflow, what);
    return static_cast<int>(v);
}

namespace {

// The common errno values of a file operation, in words.
std::string_view errno_words(int errno_value) {
    switch (errno_value) {
    case EIO:
        return "errore di lettura o scrittura del disco";
    case ENOENT:
        return "file o cartella inesistente";
    case ENOTDIR:
        return "una parte del percorso non \xE8 una cartella";
    case ENAMETOOLONG:
        return "nome del file troppo lungo";
    case EMFILE:
    case ENFILE:
        return "troppi file aperti";
    case ENOMEM:
        return "memoria insufficiente";
    case EBUSY:
    case ETXTBSY:
        return "file in uso da un altro programma";
    case EAGAIN:
        return "file bloccato da un altro programma";
    case EEXIST:
        return "il file esiste gi\xE0";
    case ENOTEMPTY:
        return "la cartella non \xE8 vuota";
    case EXDEV:
        return "file su dischi diversi";
    case EMLINK:
        return "troppi collegamenti al file";
    case EOVERFLOW:
        return "file troppo grande";
    case EINTR:
        return "operazione interrotta";
    case EINVAL:
        return "operazione non valida su questo file";
    case ENOSYS:
    case EOPNOTSUPP:
        return "operazione non supportata dal disco";
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
        return "disco di rete non raggiungibile";
    default:
        return {};
    }
}

} // namespace

// The errno is moved past every named cause: errno 2 becomes cause 1002. Zero and negative values
// give None.
ErrorCause system_cause(int errno_value) {
    if (errno_value <= 0)
        return ErrorCause::None;
    return static_cast<ErrorCause>(kSystemCause + errno_value);
}

std::string cause_text(ErrorCause cause) {
    switch (cause) {
    case ErrorCause::None:
        return {};
    case ErrorCause::DiskFull:
        return "disco pieno";
    case ErrorCause::AccessDenied:
        return "accesso negato";
    case ErrorCause::TooManyLines:
        return "troppe righe";
    case ErrorCause::Unreadable:
        return "file non leggibile";
    case ErrorCause::NotRegularFile:
        return "non \xE8 un file normale";
    case ErrorCause::Incomplete:
        return "file scritto solo in parte";
    case ErrorCause::Changed:
        return "il file \xE8 cambiato nel frattempo";
    case ErrorCause::ChangeLeftHalfMade:
        return "una modifica interrotta non \xE8 stata ripristinata";
    case ErrorCause::LinkedFolder:
        return "la cartella \xE8 un collegamento a un'altra posizione";
    }
    // Only a value outside the named causes gets here. Subtracting kSystemCause undoes
    // system_cause, so 1002 gives back errno 2.
    const int errno_value = static_cast<int>(cause) - kSystemCause;
    if (errno_value <= 0)
        return {};
    if (const std::string_view testo = errno_words(errno_value); !testo.empty())
        return std::string(testo);
    // An errno without words of its own is told by its number, with the C library's symbolic name
    // added only when it has one.
    std::string testo = "errore di sistema " + std::to_string(errno_value);
    if (const char* nome = ::strerrorname_np(errno_value))
        testo += std::string(" (") + nome + ")";
    return testo;
}

ErrorCause cause_of_errno(int errno_value, ErrorCause otherwise) {
    switch (errno_value) {
    case 0:
        return otherwise;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErrorCause::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrorCause::AccessDenied;
    case ELOOP:
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return ErrorCause::NotRegularFile;
    default:
        // A reason given by the caller wins over the errno's own cause. Without one, every
        // positive errno still gets a cause other than None.
        return otherwise != ErrorCause::None ? otherwise : system_cause(errno_value);
    }
}

std::string cause_line(const std::exception& e, std::string_view file_in_hand) {
    const auto* v = dynamic_cast<const VolpeError*>(&e);
    if (!v)
        return {};
    std::string riga;
    // Without a cause the file is not named at all, yet what the failure left is still appended.
    // With no file in the error, file_in_hand a.edi and DiskFull, the line is "\r file: a.edi -
    // disco pieno".
    if (v->cause() != ErrorCause::None) {
        const std::string file = v->file().empty() ? std::string(file_in_hand) : v->file();
        riga = file.empty() ? "\r " : "\r file: " + file + " - ";
        riga += cause_text(v->cause());
    }
    if (const std::string lasciato = v->state_left(); !lasciato.empty())
        riga += "\r" + lasciato;
    return riga;
}

std::string errore_imprevisto(const std::exception& e, int line, std::string_view tail,
                              std::string_view file_in_hand) {
    return errore_imprevisto(error_number_of(e), line, tail) + cause_line(e, file_in_hand);
}

// VolpeError is tested first, so its own number wins. std::bad_alloc is the only other exception
// with a number of its own.
int error_number_of(const std::exception& e) {
    if (auto* v = dynamic_cast<const VolpeError*>(&e))
        return v->number();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return 7;
    return 5;
}

} // namespace volpe
