#pragma once
// The file operations whose outcome a power cut or a full disk decides, behind one test hook: a sync of a
// file's content and of a folder's names, used by every rewrite that must survive a power cut (the change of
// several files, transazione.h, and the rewrite of one file, write_bytes_atomic). Before it acts, each
// operation (and each write, rename, link, removal and cut of the change of several files) is offered to the
// hook (`set_fault_injector`), which can make it fail or stop the process there; the program never sets it.

#include "common/file_descriptor.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace volpe {

// The operations the test hook sees.
enum class FileOperation { Write, Rename, Link, Removal, Truncation, Sync };
// Called with the operation about to be made and its file (for a write, the bytes about to be written).
// Returns 0 to go on, or an errno value that the operation then fails with, having changed nothing.
using FaultInjector = std::function<int(FileOperation, const std::filesystem::path&, std::string_view data)>;
// Sets the hook (an empty one: none); returns the previous. For tests only.
FaultInjector set_fault_injector(FaultInjector injector);

// The test hook's answer for an operation about to be made: 0 to go on, or the errno to fail with.
int ask_fault_injector(FileOperation op, const std::filesystem::path& file, std::string_view data = {});

// A file's contents made durable: its data and what is needed to read them back (its size), not its times.
// `file` names it for the hook. False (errno set) on failure.
bool sync_file(FileDescriptor& fd, const std::filesystem::path& file);
// The names of a folder (made, changed or removed in it) made durable. False (errno set) on failure.
bool sync_folder(const std::filesystem::path& folder);

} // namespace volpe
