#pragma once
// The call book in memory: its decoded rows (the call in columns 1-12, its locator in 13-18) as entries with
// named fields, and an index of their calls, so that a call is found without going through the book.

#include "contest/elenco_per_call.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// One decoded row of the call book. A field is the text of its columns as the row holds them, blanks kept:
// shorter where the row ends inside it, empty where it ends before it.
class VoceBook {
public:
    VoceBook() = default;
    explicit VoceBook(std::string riga) : riga_(std::move(riga)) {}

    // The row as decoded.
    const std::string& riga() const { return riga_; }
    // The call's column (1-12), blanks kept.
    std::string_view colonna_call() const;
    // The call, trailing blanks removed.
    std::string_view call() const;
    // The locator (13-18).
    std::string_view locatore() const;

    friend bool operator==(const VoceBook&, const VoceBook&) = default;

private:
    std::string riga_;
};

// What is known of the general call book's file: how many of its lines are usable (longer than 12
// characters), whether a usable book is there (1) and whether the file is missing (1). Start-up finds it
// first and holds it (`AppState`); the check console starts from it and from then on keeps its own as it
// reads the book (`ReferenceArchives`).
struct ConteggiBook {
    long num_righe_book = 0;
    int book_presente = 0;
    int archivio_assente = 0;
};

// The rows of a call book in file order, indexed by their calls with trailing blanks removed.
class ElencoBook : public ElencoPerCall<VoceBook> {
public:
    ElencoBook() = default;
    ElencoBook(std::vector<std::string> righe); // NOLINT: decoded rows are a book
    ElencoBook(std::initializer_list<std::string> righe) : ElencoBook(std::vector<std::string>(righe)) {}

    // Adds a row at the end.
    void push_back(std::string riga);

    // The positions of the rows whose call, trailing blanks removed, is `call`, in file order (empty when
    // none).
    const std::vector<std::size_t>& con_call(std::string_view call) const { return con_chiave(call); }
};

} // namespace volpe
