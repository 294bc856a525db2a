#pragma once
// Whether the intake folder still holds a log, asked before every run of a batch without listing the whole
// folder each time.
//
// The folder is listed once; each later question looks first at the files of that listing, in order, and
// answers yes at the first one that still lies there as a regular file (the files the batch has already
// filed or moved are passed over once and never looked at again). Only when none of them is left is the
// folder listed again, so a file put there meanwhile is still seen. The answer is always the one
// `cartella_con_file` gives for the folder at that moment.

#include <cstddef>
#include <filesystem>
#include <vector>

namespace volpe {

class CartellaDaInserire {
public:
    explicit CartellaDaInserire(std::filesystem::path cartella) : cartella_(std::move(cartella)) {}
    // True when the folder holds a regular file whose name does not start with ".".
    bool con_file();

private:
    std::filesystem::path cartella_;
    std::vector<std::filesystem::path> elenco_; // the last listing
    std::size_t primo_ = 0;                     // the files before it are gone
    bool letta_ = false;
};

} // namespace volpe
