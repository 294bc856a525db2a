#pragma once
// Entries that are not regular files, planted where the program expects a file: a symbolic link (relative or
// absolute) to a file outside the program folder, a FIFO, a folder. Tests use them to show that the program
// refuses them, leaves them where they are, and never writes through them.

#include <filesystem>
#include <string>
#include <vector>

namespace volpe::test {

enum class OddEntry { RelativeLink, AbsoluteLink, Fifo, Folder };

std::vector<OddEntry> all_odd_entries();
std::string name_of(OddEntry kind);

// Plants `kind` at `where`; a link points to `outside` (which the caller creates, so that it can check it
// stays byte-identical).
void plant(OddEntry kind, const std::filesystem::path& where, const std::filesystem::path& outside);

// True when `where` is still the entry `kind` that was planted there.
bool still_there(OddEntry kind, const std::filesystem::path& where);

} // namespace volpe::test
