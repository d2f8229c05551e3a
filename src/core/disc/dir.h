// `cDir`: the disc's file table, which turns a path into an entry number of the archive and a size. It is loaded once,
// into the system heap.
#pragma once

#include "base/bytes.h"
#include "core/disc/file_table_format.h"

class cDir {
public:
    static constexpr s32 kNotFound = -1;

    // Without a usable archive and file table these end the program with a message.
    void open();
    void loadPartition(const char* archiveName);

    // Paths take either kind of slash and either case.
    const FST_NODE* findNode(std::string_view path) const;
    s32 getFileIndex(std::string_view path, u32* size = nullptr) const;
    u32 getFileSize(std::string_view path) const;
    static u32 nodeSize(const FST_NODE& node);

    // Blocks until the file is in `destination`, which must hold its size rounded up to sectors. Answers the file, or
    // nothing when it is missing, too large or unreadable.
    Bytes readFile(std::string_view path, Bytes destination) const;

private:
    static Bytes readWhole(s32 entry);
    bool bind(Bytes table);
    const FST_NODE* findInList(std::size_t first, std::string_view name) const;

    std::span<const FST_NODE> nodes_;
    Bytes names_;
};

extern cDir Dir;
