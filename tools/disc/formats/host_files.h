// Moves file sets to and from folders on the host. Failures throw std::runtime_error, naming the file.
#pragma once

#include <filesystem>

#include "disc/formats/archive_writer.h"

namespace disc {

Blob readHostFile(const std::filesystem::path& path);

// Makes the folders that lead to it.
void writeHostFile(const std::filesystem::path& path, const Blob& bytes);

// Every file below the folder, by its path from there.
FileSet readFolder(const std::filesystem::path& folder);
void writeFolder(const std::filesystem::path& folder, const FileSet& files);

// Makes `folder` a disc that holds these files.
void writeDisc(const std::filesystem::path& folder, const FileSet& files);

}  // namespace disc
