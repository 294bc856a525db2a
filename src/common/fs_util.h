#pragma once
// File-system helpers shared by every step.
//
// Deletions and moves always name exact paths. A copy or move never overwrites: an occupied target gets a
// numbered suffix before the extension ("name(2).edi", "name(3).edi", ...). Failures throw VolpeError.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// A hidden file is one whose name starts with ".".
bool is_hidden_name(std::string_view file_name);

// True when `folder` holds at least one ordinary, non-hidden file; sub-folders do not count and a missing
// folder holds none.
bool cartella_con_file(const std::filesystem::path& folder);

// The ordinary, non-hidden files directly inside `folder`, sorted by name without regard to case (`less_ci`),
// as a file list box shows them. `extension`, when given (".edi"), keeps only names ending with it, without
// regard to case. A missing folder lists nothing.
std::vector<std::filesystem::path> list_files(const std::filesystem::path& folder,
                                              std::string_view extension = {});

// `target` when it is free, else the first free "stem(N)ext" with N = 2, 3, ...
std::filesystem::path free_name(const std::filesystem::path& target);

// Copies `from` to `to` (or to its free name when occupied); returns the path written.
std::filesystem::path copy_no_overwrite(const std::filesystem::path& from, const std::filesystem::path& to);

// Moves a file: on one file system by giving it the new name and removing the old one, elsewhere by copying
// it and then deleting the original. The target never overwrites an existing file (free name). Returns the
// final path. On failure the original is left in place.
std::filesystem::path move_file(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames inside one folder; refuses (VolpeError 58-like: access error) an occupied target.
void rename_file(const std::filesystem::path& from, const std::filesystem::path& to);

// Deletes exactly this file when it exists; true when it is gone afterwards.
bool remove_file(const std::filesystem::path& file);

// True when `a` and `b` name the same folder: spelt alike, or alike once links, "." and ".." are resolved
// (a part that does not exist yet is compared as spelt, tidied).
bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b);

// True when `name` is a bare file name: not empty, no "/" or "\", not "." or "..".
bool is_bare_file_name(std::string_view name);

} // namespace volpe
