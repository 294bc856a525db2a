/*
 * Swaps the write call FileDescriptor uses for write_until_full while a FullDisk lives, and puts
 * the previous call back when it ends. The budget, error, count and spared folder sit in
 * file-scope variables. The constructor resets them, write_until_full uses them up, and written
 * reads them back.
 */
#include "support/full_disk.h"

#include "common/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <unistd.h>

namespace volpe::test {

namespace {

std::size_t room_left = 0;
int error_when_full = ENOSPC;
std::size_t bytes_written = 0;
FileDescriptor::WriteCall previous = nullptr;

std::filesystem::path spared_folder;

// True when the descriptor writes a file directly inside the spared folder.
bool spared(int fd) {
    if (spared_folder.empty())
        return false;
    std::error_code ec;
    // Finds the file behind the descriptor through its /proc link. If that lookup fails, `ec` is
    // set and the write is counted like any other.
    const auto file = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    // Only files directly in the folder are spared, not files in its subfolders. The folder is
    // made canonical in the constructor so that it can match the resolved link.
    return !ec && file.parent_path() == spared_folder;
}

ssize_t write_until_full(int fd, const void* data, std::size_t count) {
    if (spared(fd))
        return ::write(fd, data, count);
    // Once the room is used up, every later write fails without touching the file.
    if (room_left == 0) {
        errno = error_when_full;
        return -1;
    }
    // Example: 10 bytes left and 25 asked: at most 10 are written and the room drops to 0, so the
    // next write fails with `error_when_full`.
    const ssize_t n = ::write(fd, data, std::min(count, room_left));
    if (n > 0) {
        room_left -= static_cast<std::size_t>(n);
        bytes_written += static_cast<std::size_t>(n);
    }
    return n;
}

} // namespace

FullDisk::FullDisk(std::size_t room, int error, std::filesystem::path spared) {
    spared_folder = spared.empty() ? spared : std::filesystem::weakly_canonical(spared);
    room_left = room;
    error_when_full = error;
    bytes_written = 0;
    // The call in place before is kept so that the destructor can restore it.
    previous = FileDescriptor::set_write_call(&write_until_full);
}

FullDisk::~FullDisk() {
    FileDescriptor::set_write_call(previous);
}

std::size_t FullDisk::written() const {
    return bytes_written;
}

} // namespace volpe::test
