// Writes archives, and the disc's own archive with its file table.
#pragma once

#include <map>
#include <string>

#include "disc/formats/byte_writer.h"

namespace disc {

// Contents by path, with '/' between components.
using FileSet = std::map<std::string, Blob, std::less<>>;

// Entries are numbered in this order. Those with equal bytes are stored once.
Blob writeArchive(const std::vector<Blob>& entries);

// The disc's archive: the file table, then the files. Throws std::runtime_error for a set that the table cannot hold.
Blob writeDiscArchive(const FileSet& files);

}  // namespace disc
