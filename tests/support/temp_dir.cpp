/*
 * TempDir creates a randomly named folder under the system temp directory and removes it with all
 * its contents on destruction. The free helpers write exact bytes or CRLF lines, read files back
 * whole, and list folder entries for test assertions.
 */
#include "support/temp_dir.h"

#include "common/fs_util.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace volpe::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    // create_directory returns false when the name already exists, so a collision moves on to a
    // new random name, for up to 100 tries.
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = fs::temp_directory_path() / ("volpe-test-" + std::to_string(gen()));
        std::error_code ec;
        if (fs::create_directory(p, ec)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing.
    fs::remove_all(path_, ec);
}

void write_file(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    // Binary mode writes newlines untranslated, and trunc replaces any earlier content.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void write_crlf(const fs::path& file, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines)
        bytes += l + "\r\n";
    write_file(file, bytes);
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With error_code, a missing folder gives an empty list instead of throwing.
    for (const auto& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> edi_names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& p : list_files(folder, ".edi"))
        names.push_back(p.filename().string());
    return names;
}

} // namespace volpe::test
