/*
 * Collects tagged blobs and serialises them as a count, a table of offsets, a table of four-byte
 * tags and the aligned data. build leaves the entries untouched.
 */
#include "disc/formats/package_writer.h"

#include <map>

namespace disc {

PackageWriter& PackageWriter::add(std::string_view tag, Blob data) {
    entries_.push_back({std::string(tag), std::move(data)});
    return *this;
}

PackageWriter& PackageWriter::set(u32 word, std::string_view tag, Blob data) {
    // Only ever grows, so earlier entries survive. Word 0 wraps to a huge index, which at()
    // rejects with an exception.
    entries_.resize(std::max<std::size_t>(entries_.size(), word));
    entries_.at(word - 1) = {std::string(tag), std::move(data)};
    return *this;
}

Blob PackageWriter::build(u32 alignment) const {
    ByteWriter out;
    const auto count = static_cast<u32>(entries_.size());
    out.put(count);
    u32 offsetField = out.putZeros(count * sizeof(u32));
    for (const Entry& entry : entries_) {
        out.putText(entry.tag, 4);
    }

    // Maps contents to offsets. The seeded empty content gives absent entries offset 0 without
    // storing anything. The keys are views into entries_, which doesn't change here.
    std::map<std::string_view, u32> offsets{{"", 0}};
    for (const Entry& entry : entries_) {
        const std::string_view bytes(reinterpret_cast<const char*>(entry.data.data()), entry.data.size());
        const auto [stored, isNew] = offsets.try_emplace(bytes);
        if (isNew) {
            stored->second = out.align(alignment);
            out.putAll(entry.data);
        }
        out.patch(offsetField, stored->second);
        offsetField += sizeof(u32);
    }
    out.align(alignment);
    return out.take();
}

}  // namespace disc
