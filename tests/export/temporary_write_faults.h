#pragma once
// One failed write of the workbook library's temporary files, for tests.
//
// The library makes each temporary file with open() and fdopen() in the folder it is given, writes a part of
// the workbook into it through stdio and ignores a failed write. While a GuastoTemporanei lives, the streams
// fdopen() opens on files of `cartella` are our own over the same descriptor (fopencookie, with the 4 KB
// buffer of a stream on a disk file), and their writes are counted across all of them: the write numbered
// `guasto` (1-based; 0 for none) fails with `errore` and the later ones succeed, as on a disk that frees room
// again or a sector that fails once. The stream drops what that write held, as it does on a real failure.
// With `errore_dimenticato`, the errno of the failure is overwritten at the next write (a later stream's
// set-up often does that in the C library), so only the finished file can tell.
//
// The test executable's own fdopen() stands in front of the C library's: a function defined in the executable
// is the one every shared library finds. Streams of other folders, and every stream while no
// GuastoTemporanei lives, are the C library's own.

#include <cerrno>
#include <filesystem>

namespace volpe::test {

class GuastoTemporanei {
public:
    explicit GuastoTemporanei(const std::filesystem::path& cartella, int guasto = 0, int errore = ENOSPC,
                              bool errore_dimenticato = false);
    ~GuastoTemporanei();
    GuastoTemporanei(const GuastoTemporanei&) = delete;
    GuastoTemporanei& operator=(const GuastoTemporanei&) = delete;

    // The writes of temporary files counted so far, and whether the fault has been made.
    int scritture() const;
    bool fatto() const;
};

} // namespace volpe::test
