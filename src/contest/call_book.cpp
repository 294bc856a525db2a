/*
 * Reads a call book row's fields by column and builds the book, each row added at the end and
 * indexed by its call with trailing blanks removed.
 */
#include "contest/call_book.h"

#include "common/text.h"
#include "contest/foreign_files.h"

namespace volpe {

std::string_view VoceBook::colonna_call() const {
    return campo(riga_, colonne_book::kCall);
}

std::string_view VoceBook::call() const {
    return rtrim_view(colonna_call());
}

std::string_view VoceBook::locatore() const {
    return campo(riga_, colonne_book::kLocatore);
}

ElencoBook::ElencoBook(std::vector<std::string> righe) {
    riserva(righe.size());
    for (std::string& r : righe)
        push_back(std::move(r));
}

void ElencoBook::push_back(std::string riga) {
    VoceBook voce(std::move(riga));
    // Copied before the move: the view points into the row that voce gives up.
    std::string chiave(voce.call());
    aggiungi(std::move(voce), std::move(chiave));
}

} // namespace volpe
