#pragma once
// The call book in memory: its decoded rows (the call in columns 1-12, its locator in 13-18) as entries with
// named fields, and an index of their calls, so that a call is found without going through the book.

#include "common/per_testo.h"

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

// The rows of a call book in file order, with the index of their calls.
class ElencoBook {
public:
    ElencoBook() = default;
    ElencoBook(std::vector<std::string> righe); // NOLINT: decoded rows are a book
    ElencoBook(std::initializer_list<std::string> righe) : ElencoBook(std::vector<std::string>(righe)) {}

    std::size_t size() const { return voci_.size(); }
    bool empty() const { return voci_.empty(); }
    const VoceBook& operator[](std::size_t k) const { return voci_[k]; }
    std::vector<VoceBook>::const_iterator begin() const { return voci_.begin(); }
    std::vector<VoceBook>::const_iterator end() const { return voci_.end(); }
    // Adds a row at the end.
    void push_back(std::string riga);
    // The rows as decoded.
    std::vector<std::string> righe() const;

    // The positions of the rows whose call, trailing blanks removed, is `call`, in file order (empty when
    // none).
    const std::vector<std::size_t>& con_call(std::string_view call) const;

private:
    std::vector<VoceBook> voci_;
    PerTesto<std::vector<std::size_t>> per_call_; // by the call, trailing blanks removed
};

} // namespace volpe
