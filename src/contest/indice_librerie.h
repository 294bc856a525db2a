#pragma once
// What the intake needs of a category library (`<cat>Ita_Lib_banda.qso`): its line count and whether a
// station already owns lines in it (a line whose first 12 characters are the station's call).
//
// The library grows by one log's lines at every filing, so the session keeps, per library file, what it has
// read so far (the titolare calls, the lines counted, the byte offset reached) and reads only what was
// appended since. When the file no longer continues what was read (it shrank, it was replaced by another
// file, its content changed, or it changed without growing) the file is read again from the start. Lines end
// as the line reader ends them (CRLF, LF or a lone CR; a last line without a line end is a line), so the
// answers are those of reading the whole file.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace volpe {

class IndiceLibrerie {
public:
    // What a library holds at the moment it is read.
    class Lettura {
    public:
        // The number of lines of the file.
        int righe() const { return righe_; }
        // True when a line's first 12 characters equal `call_log` (the titolare call as 12 characters).
        bool contiene_stazione(std::string_view call_log) const;

    private:
        friend class IndiceLibrerie;
        int righe_ = 0;
        const std::unordered_set<std::string>* stazioni_ = nullptr;
        std::string inizio_ultima_; // the first characters of a last line without a line end
    };

    // Brings the file's entry up to date. nullopt when the file does not exist or is not a regular file;
    // throws VolpeError 75 when it exists but cannot be read. The answer stays valid until the next call.
    std::optional<Lettura> leggi(const std::filesystem::path& file);

private:
    struct Stato {
        // The file the entry describes and how it was when last read.
        std::uintmax_t dispositivo = 0;
        std::uintmax_t inode = 0;
        std::int64_t modificato_ns = 0;
        std::uintmax_t letti = 0; // bytes read from the start
        std::string ultimi_byte;  // the last bytes read, to see that the file still continues them
        // The lines read so far.
        int righe_complete = 0;
        std::unordered_set<std::string> stazioni;
        std::string inizio_riga; // the first characters of the line being read (at most 12)
        std::uintmax_t lunghezza_riga = 0;
        bool dopo_cr = false; // the last byte read was a CR (a following LF belongs to it)
    };
    static void consuma(Stato& s, std::string_view blocco);

    std::map<std::filesystem::path, Stato> file_;
};

} // namespace volpe
