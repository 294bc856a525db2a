#include "errors.h"

#include <cerrno>
#include <climits>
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

std::string_view testo_causa(CausaErrore causa) {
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
    }
    return {};
}

CausaErrore causa_di_errno(int errno_value, CausaErrore altrimenti) {
    switch (errno_value) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return CausaErrore::DiscoPieno;
    case EACCES:
    case EPERM:
    case EROFS:
        return CausaErrore::AccessoNegato;
    case ELOOP:
        return CausaErrore::NonFileNormale;
    default:
        return altrimenti;
    }
}

std::string riga_causa(const std::exception& e, std::string_view file_in_mano) {
    const auto* v = dynamic_cast<const VolpeError*>(&e);
    if (!v || v->causa() == CausaErrore::Nessuna)
        return {};
    const std::string file = v->file().empty() ? std::string(file_in_mano) : v->file();
    std::string riga = file.empty() ? "\r " : "\r file: " + file + " - ";
    riga += testo_causa(v->causa());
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
