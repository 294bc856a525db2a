#pragma once
// A file system that runs out of room, for tests: while a FullDisk lives, the program's writes through
// FileDescriptor succeed for `room` bytes in all, then fail with `error` (ENOSPC unless told; EACCES stands
// for a file system that refuses writes). A write that would cross the limit writes what fits first, as a
// real full disk does. Writes into files of the `spared` folder, when one is given, are let through
// uncounted: a test can fill the disk for the stores while the work files (the filing's journal) are
// still written.

#include <cerrno>
#include <cstddef>
#include <filesystem>

namespace volpe::test {

class FullDisk {
public:
    explicit FullDisk(std::size_t room, int error = ENOSPC, std::filesystem::path spared = {});
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The bytes written so far while this disk was in place.
    std::size_t written() const;
};

} // namespace volpe::test
