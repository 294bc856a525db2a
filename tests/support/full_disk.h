#pragma once
// A file system that runs out of room, for tests: while a FullDisk lives, the program's writes through
// FileDescriptor succeed for `room` bytes in all, then fail with `error` (ENOSPC unless told; EACCES stands
// for a file system that refuses writes). A write that would cross the limit writes what fits first, as a
// real full disk does.

#include <cerrno>
#include <cstddef>

namespace volpe::test {

class FullDisk {
public:
    explicit FullDisk(std::size_t room, int error = ENOSPC);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The bytes written so far while this disk was in place.
    std::size_t written() const;
};

} // namespace volpe::test
