/*
 * Holds one process-wide test hook and runs the two syncs behind it: a nonzero answer from the
 * hook becomes errno, and the sync fails without touching the disk.
 */
#include "common/file_operations.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace volpe {

namespace fs = std::filesystem;

namespace {

FaultInjector& injector() {
    static FaultInjector i;
    return i;
}

} // namespace

FaultInjector set_fault_injector(FaultInjector i) {
    std::swap(i, injector());
    return i;
}

int ask_fault_injector(FileOperation op, const fs::path& file, std::string_view data) {
    const FaultInjector& i = injector();
    return i ? i(op, file, data) : 0;
}

bool sync_file(FileDescriptor& fd, const fs::path& file) {
    if (const int e = ask_fault_injector(FileOperation::Sync, file)) {
        errno = e;
        return false;
    }
    return ::fdatasync(fd.get()) == 0;
}

bool sync_folder(const fs::path& folder) {
    if (const int e = ask_fault_injector(FileOperation::Sync, folder)) {
        errno = e;
        return false;
    }
    // open adds O_NOFOLLOW, so a folder replaced by a symbolic link fails to open, and the
    // function returns false with errno set.
    FileDescriptor fd = FileDescriptor::open(folder, O_RDONLY | O_DIRECTORY);
    return fd.valid() && ::fsync(fd.get()) == 0;
}

} // namespace volpe
