#include "errors.h"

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

int error_number_of(const std::exception& e) {
    if (auto* v = dynamic_cast<const VolpeError*>(&e))
        return v->number();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return 7;
    return 5;
}

} // namespace volpe
