#pragma once
// A content's identity: its size and a 64-bit hash of its bytes, as a change of several files records it for
// every file it touches (transazione.h), and what a caller knows a file holds.

#include "common/fs_util.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace volpe {

class FileDescriptor;

// A content's identity: its size and a 64-bit hash of its bytes.
struct Impronta {
    std::uintmax_t dimensione = 0;
    std::uint64_t hash = 0;
    bool operator==(const Impronta&) const = default;
};
Impronta impronta_di(std::string_view bytes);
// What a file is known to hold: the identity of its content, for as long as the file is the one that was
// looked at (the same file, size and times, `FileIdentity` of lstat).
struct ContenutoNoto {
    FileIdentity file;
    Impronta contenuto;
};

// The identity of what an open file holds, read in blocks through the descriptor (the same as
// `impronta_di` of its bytes); false (errno set) on a read error.
bool impronta_del_file(const FileDescriptor& fd, Impronta& impronta);

// The hash of a content's identity: 64 bits, read eight bytes at a time on four independent lanes, so that
// hashing a whole classification at every confirmation costs little beside writing it. Not a defence against
// a forger: it tells a file changed by another step or by hand from the one the journal recorded. Fed in
// pieces (`aggiungi`), its `fine` is the hash of the pieces joined, as `impronta_di` gives it.
class CalcoloImpronta {
public:
    void aggiungi(std::string_view b) {
        n_ += b.size();
        if (!resto_.empty()) {
            const std::size_t k = std::min(b.size(), kBlocco - resto_.size());
            resto_.append(b.substr(0, k));
            b.remove_prefix(k);
            if (resto_.size() < kBlocco)
                return;
            blocco(resto_.data());
            resto_.clear();
        }
        for (; b.size() >= kBlocco; b.remove_prefix(kBlocco))
            blocco(b.data());
        resto_.assign(b);
    }

    std::uint64_t fine() const {
        std::uint64_t h =
            std::rotl(l_[0], 1) + std::rotl(l_[1], 7) + std::rotl(l_[2], 12) + std::rotl(l_[3], 18);
        for (const std::uint64_t l : l_)
            h = (h ^ giro(0, l)) * kP1 + kP4;
        h += n_;
        std::string_view r(resto_);
        for (; r.size() >= 8; r.remove_prefix(8))
            h = std::rotl(h ^ giro(0, parola(r.data())), 27) * kP1 + kP4;
        for (const char c : r)
            h = std::rotl(h ^ (static_cast<unsigned char>(c) * kP5), 11) * kP1;
        h ^= h >> 33;
        h *= kP2;
        h ^= h >> 29;
        h *= kP3;
        return h ^ (h >> 32);
    }

private:
    static constexpr std::size_t kBlocco = 32;
    static constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ULL;
    static constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4FULL;
    static constexpr std::uint64_t kP3 = 0x165667B19E3779F9ULL;
    static constexpr std::uint64_t kP4 = 0x85EBCA77C2B2AE63ULL;
    static constexpr std::uint64_t kP5 = 0x27D4EB2F165667C5ULL;

    static std::uint64_t parola(const char* p) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, sizeof w);
        if constexpr (std::endian::native == std::endian::big)
            w = __builtin_bswap64(w);
        return w;
    }
    static std::uint64_t giro(std::uint64_t l, std::uint64_t w) { return std::rotl(l + w * kP2, 31) * kP1; }
    void blocco(const char* p) {
        for (int i = 0; i < 4; ++i)
            l_[i] = giro(l_[i], parola(p + 8 * i));
    }

    std::uint64_t l_[4] = {kP1 + kP2, kP2, 0, 0 - kP1};
    std::uint64_t n_ = 0;
    std::string resto_;
};

} // namespace volpe
