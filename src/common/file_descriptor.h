#pragma once
// One open file descriptor, closed when it goes out of scope.
//
// Every read and write of the engine that works on descriptors goes through this class, so that an
// interrupted system call (EINTR) is retried in one place and a short write is carried on until everything
// is written or the operating system refuses. Opening never follows a symbolic link unless the caller asks
// for it, and a file opened for reading is opened without blocking, so that a pipe named like a file cannot
// hold the program up (the caller checks `is_regular()` before reading).
//
// The writes go through one replaceable system call (`set_write_call`), so that a test can make the file
// system run out of room half-way through a write; the program itself never replaces it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

namespace volpe {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // open(2) retried on EINTR, with O_CLOEXEC and O_NOFOLLOW added; an invalid descriptor (errno set) on
    // failure.
    static FileDescriptor open(const std::filesystem::path& file, int flags, mode_t mode = 0666);
    // A regular file opened for reading: O_RDONLY | O_NONBLOCK | O_NOFOLLOW. Invalid (errno set) when it
    // cannot be opened; a link gives ELOOP.
    static FileDescriptor open_for_reading(const std::filesystem::path& file);

    // The file this descriptor has open, opened again for reading (a descriptor opened for writing only
    // cannot read back what it wrote). It is reached through the process's own entry for the descriptor,
    // never through a name in a folder, so it is the same file whatever now stands at its name. Invalid
    // (errno set) on failure.
    FileDescriptor reopen_for_reading() const;
    // The process's own entry for the open file, for a library that opens files only by name.
    std::string own_entry() const;

    bool valid() const { return fd_ >= 0; }
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes the descriptor; false (errno set) when the operating system reports an error on closing (a
    // delayed write error). Closing an invalid descriptor is true.
    bool close();

    // fstat of the open file; false (errno set) on failure.
    bool stat(struct stat& st) const;
    // True when the open file is a regular file.
    bool is_regular() const;

    // Reads up to `count` bytes, as many as there are before the end of the file; -1 (errno set) on error.
    long long read_full(char* into, std::size_t count);
    // As read_full, from `offset` on, without moving the file position.
    long long pread_full(char* into, std::size_t count, std::uintmax_t offset) const;
    // The rest of the file appended to `bytes`, read in blocks (`size_hint`: the expected size); false (errno
    // set) on a read error.
    bool read_rest(std::string& bytes, std::size_t size_hint = 0);
    // Writes every byte; false (errno set) when the operating system writes fewer.
    bool write_all(std::string_view bytes);

    // The write system call used by write_all; returns the previous one. For tests only.
    using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t count);
    static WriteCall set_write_call(WriteCall call);

private:
    int fd_ = -1;
};

} // namespace volpe
