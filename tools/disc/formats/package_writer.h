// Writes a tagged package: a directory of entries that are found by tag or by position.
#pragma once

#include <string>

#include "disc/formats/byte_writer.h"

namespace disc {

class PackageWriter {
public:
    // Appends an entry. An empty blob makes an absent one, which only holds its position.
    PackageWriter& add(std::string_view tag, Blob data);

    // Puts an entry at a package word (the first is word 1); words that are passed over stay absent.
    PackageWriter& set(u32 word, std::string_view tag, Blob data);

    // Entries are aligned, and those with equal bytes are stored once.
    Blob build(u32 alignment = 16) const;

private:
    struct Entry {
        std::string tag;
        Blob data;
    };

    std::vector<Entry> entries_;
};

}  // namespace disc
