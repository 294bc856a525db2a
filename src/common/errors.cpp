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

int intero_16(double v, const char* what) {
    if (v > SHRT_MAX || v < SHRT_MIN)
        throw VolpeError(errnum::kOverflow, what);
    return static_cast<int>(v);
}

namespace {

// The common errno values of a file operation, in words.
std::string_view testo_errno(int errno_value) {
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

CausaErrore causa_di_sistema(int errno_value) {
    if (errno_value <= 0)
        return CausaErrore::Nessuna;
    return static_cast<CausaErrore>(kCausaDiSistema + errno_value);
}

std::string testo_causa(CausaErrore causa) {
    switch (causa) {
    case CausaErrore::Nessuna:
        return {};
    case CausaErrore::DiscoPieno:
        return "disco pieno";
    case CausaErrore::AccessoNegato:
        return "accesso negato";
    case CausaErrore::TroppeRighe:
        return "troppe righe";
    case CausaErrore::FileNonLeggibile:
        return "file non leggibile";
    case CausaErrore::NonFileNormale:
        return "non \xE8 un file normale";
    case CausaErrore::FileIncompleto:
        return "file scritto solo in parte";
    case CausaErrore::FileCambiato:
        return "il file \xE8 cambiato nel frattempo";
    case CausaErrore::ModificaSospesa:
        return "una modifica interrotta non \xE8 stata ripristinata";
    }
    const int errno_value = static_cast<int>(causa) - kCausaDiSistema;
    if (errno_value <= 0)
        return {};
    if (const std::string_view testo = testo_errno(errno_value); !testo.empty())
        return std::string(testo);
    std::string testo = "errore di sistema " + std::to_string(errno_value);
    if (const char* nome = ::strerrorname_np(errno_value))
        testo += std::string(" (") + nome + ")";
    return testo;
}

CausaErrore causa_di_errno(int errno_value, CausaErrore altrimenti) {
    switch (errno_value) {
    case 0:
        return altrimenti;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return CausaErrore::DiscoPieno;
    case EACCES:
    case EPERM:
    case EROFS:
        return CausaErrore::AccessoNegato;
    case ELOOP:
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return CausaErrore::NonFileNormale;
    default:
        return altrimenti != CausaErrore::Nessuna ? altrimenti : causa_di_sistema(errno_value);
    }
}

std::string riga_causa(const std::exception& e, std::string_view file_in_mano) {
    const auto* v = dynamic_cast<const VolpeError*>(&e);
    if (!v)
        return {};
    std::string riga;
    if (v->causa() != CausaErrore::Nessuna) {
        const std::string file = v->file().empty() ? std::string(file_in_mano) : v->file();
        riga = file.empty() ? "\r " : "\r file: " + file + " - ";
        riga += testo_causa(v->causa());
    }
    if (const std::string lasciato = v->stato_lasciato(); !lasciato.empty())
        riga += "\r" + lasciato;
    return riga;
}

std::string errore_imprevisto(const std::exception& e, int line, std::string_view tail,
                              std::string_view file_in_mano) {
    return errore_imprevisto(error_number_of(e), line, tail) + riga_causa(e, file_in_mano);
}

int error_number_of(const std::exception& e) {
    if (auto* v = dynamic_cast<const VolpeError*>(&e))
        return v->number();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return 7;
    return 5;
}

} // namespace volpe
