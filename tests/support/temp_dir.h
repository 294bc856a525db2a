#pragma once
// A fresh temporary folder for one test, removed with everything in it when the object goes.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / std::string(name); }

private:
    std::filesystem::path path_;
};

// Writes bytes exactly as given (creating parent folders).
void write_file(const std::filesystem::path& file, std::string_view bytes);
// Writes lines each ended by CRLF.
void write_crlf(const std::filesystem::path& file, const std::vector<std::string>& lines);
std::string slurp(const std::filesystem::path& file);
// Names of the entries directly inside `folder`, sorted.
std::vector<std::string> entries(const std::filesystem::path& folder);
// Names of the ".edi" files of `folder` in the order the passes take them (`list_files`).
std::vector<std::string> edi_names(const std::filesystem::path& folder);

} // namespace volpe::test
