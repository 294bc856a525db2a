#include "file_descriptor.h"

#include "memory_pages.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace volpe {

namespace {

FileDescriptor::WriteCall write_call = &::write;

// Calls `read(at, n, done)` until `count` bytes are in or the file ends, retrying an interrupted call; the
// bytes read, -1 (errno set) on an error.
template <class Read> long long read_until_full(char* into, std::size_t count, Read read) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = read(into + done, count - done, done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(done);
}

} // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.release();
    }
    return *this;
}

FileDescriptor FileDescriptor::open(const std::filesystem::path& file, int flags, mode_t mode) {
    int fd = -1;
    do {
        fd = ::open(file.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, mode);
    } while (fd < 0 && errno == EINTR);
    return FileDescriptor(fd);
}

FileDescriptor FileDescriptor::open_for_reading(const std::filesystem::path& file) {
    return open(file, O_RDONLY | O_NONBLOCK);
}

std::string FileDescriptor::own_entry() const {
    return "/proc/self/fd/" + std::to_string(fd_);
}

FileDescriptor FileDescriptor::reopen_for_reading() const {
    int fd = -1;
    // The entry is a link to the open file itself: it must be followed, so O_NOFOLLOW is not given.
    do {
        fd = ::open(own_entry().c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return FileDescriptor(fd);
}

bool FileDescriptor::close() {
    if (fd_ < 0)
        return true;
    // The descriptor is gone after close() even when it reports EINTR: it is not closed twice.
    const int result = ::close(release());
    return result == 0 || errno == EINTR;
}

bool FileDescriptor::stat(struct stat& st) const {
    return ::fstat(fd_, &st) == 0;
}

bool FileDescriptor::is_regular() const {
    struct stat st {};
    return stat(st) && S_ISREG(st.st_mode);
}

long long FileDescriptor::read_full(char* into, std::size_t count) {
    return read_until_full(into, count,
                           [this](char* at, std::size_t n, std::size_t) { return ::read(fd_, at, n); });
}

long long FileDescriptor::pread_full(char* into, std::size_t count, std::uintmax_t offset) const {
    return read_until_full(into, count, [this, offset](char* at, std::size_t n, std::size_t done) {
        return ::pread(fd_, at, n, static_cast<off_t>(offset + done));
    });
}

bool FileDescriptor::read_rest(std::string& bytes, std::size_t size_hint) {
    // Room for the expected size plus one byte is reserved, so that the string grows once. Each block is read
    // into a small buffer that stays in the processor's cache and appended from there: the string's memory
    // is written once, never filled with zeros first.
    const std::size_t had = bytes.size();
    bytes.reserve(had + size_hint + 1);
    advise_large_pages(bytes.data(), bytes.capacity());
    prepare_pages_for_writing(bytes.data() + had, size_hint);
    constexpr std::size_t kBlocco = std::size_t{1} << 17;
    const std::unique_ptr<char[]> blocco(new char[kBlocco]);
    for (;;) {
        const ssize_t n = ::read(fd_, blocco.get(), kBlocco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        bytes.append(blocco.get(), static_cast<std::size_t>(n));
    }
    return true;
}

bool FileDescriptor::write_all(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write_call(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC; // a write that makes no progress: the file system takes no more
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

FileDescriptor::WriteCall FileDescriptor::set_write_call(WriteCall call) {
    const WriteCall previous = write_call;
    write_call = call ? call : &::write;
    return previous;
}

} // namespace volpe
