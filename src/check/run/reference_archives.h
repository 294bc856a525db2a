#pragma once
// The reference data the console's checks look things up in, loaded once per run, and the call-book file
// format (`tracciato_book`).
//
// A call book is a sequence of records up to the end of the file, no header: a 16-bit little-endian signed
// length L, then L text bytes of which the first 18 are the call (1-12) and the locator (13-18), each byte
// raised by the book offset `kScostamentoBook`; bytes after the 18th are ignored. Whoever prepares a book
// adds the offset; the program subtracts it.

#include "contest/call_book.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The book offset: the amount each stored byte of the call and locator is raised by.
inline constexpr int kScostamentoBook = 13;
// The text bytes of a record that the program reads: call (12) and locator (6).
inline constexpr std::size_t kTestoRecordBook = 18;

// The decoded rows of a book, call in 1-12 and locator in 13-18. A record whose length is negative or below
// 18, a record cut short by the end of the file, or a stored byte below the offset throw VolpeError (5, or 62
// for a read past the end) naming `file` (the book read) and the cause "file non leggibile": the decoder
// never reads outside the record or the file.
std::vector<std::string> decodifica_book(std::string_view bytes, const std::string& file = {});

// A call-book line is usable when it is longer than this.
inline constexpr std::size_t kLunghezzaMinimaRigaBook = 12;

// The number of text lines (the file split at its line breaks) longer than 12 characters.
long conta_righe_book(std::string_view bytes);

// What `carica_archivi` and the archive window load. The station list and the total library are not among
// them: the checks read the store snapshot's (`StationListStore`, `TotalLibraryStore`), their one holder,
// which `carica_archivi` brings up to date. The call book's counts (`ConteggiBook`) start from start-up's.
struct ReferenceArchives : ConteggiBook {
    ElencoBook archivio_call; // decoded call-book rows (n_archivio_call = size)
    // How many times a call book was read into `archivio_call`: what an index built on it watches.
    int letture_book = 0;
    // The archive window's flag: a call book is in memory, or the window tried to load one. The first call
    // book loaded in the run stays (general or edition book). It says nothing of the station list and the
    // libraries: those are `dati_caricati`.
    bool archivio_caricato = false;
    // A call-book file was read and decoded in this run, or the general book was found damaged and named:
    // `carica_archivi` then reads no call book again.
    bool book_letto = false;
    // The station list was looked at and the snapshot's total library brought up to date: `carica_archivi`
    // completed once.
    // Every check that reads them loads them first when this is false, whatever the archive window loaded
    // before.
    bool dati_caricati = false;

    long n_archivio_call() const { return static_cast<long>(archivio_call.size()); }
};

} // namespace volpe
