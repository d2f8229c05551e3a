/*
 * Reads and writes whole files, and maps folders to file sets keyed by relative path. The folder
 * functions go through the single-file ones, so an error stops them at the first file that fails.
 */
#include "disc/formats/host_files.h"

#include <fstream>

#include "core/disc/file_table_format.h"

namespace fs = std::filesystem;

namespace disc {

Blob readHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    Blob bytes(in ? fs::file_size(path) : 0);
    // A file that did not open fails here too, even with zero bytes to read; an empty file passes.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw std::runtime_error(path.string() + ": cannot be read");
    }
    return bytes;
}

void writeHostFile(const fs::path& path, const Blob& bytes) {
    // Ignored, since a folder that could not be made lets the open below fail.
    std::error_code showsInTheWrite;
    fs::create_directories(path.parent_path(), showsInTheWrite);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes the last bytes, so the check has to come after it.
    out.close();
    if (!out) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

FileSet readFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        throw std::runtime_error(folder.string() + ": no such folder");
    }
    FileSet files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(folder).generic_string()] = readHostFile(entry.path());
        }
    }
    return files;
}

void writeFolder(const fs::path& folder, const FileSet& files) {
    for (const auto& [path, bytes] : files) {
        // Joining a rooted path would replace the folder, so "/event/a.dat" is first cut to
        // "event/a.dat".
        writeHostFile(folder / fs::path(path).relative_path(), bytes);
    }
}

void writeDisc(const fs::path& folder, const FileSet& files) {
    writeHostFile(folder / kArchiveName, writeDiscArchive(files));
}

}  // namespace disc
