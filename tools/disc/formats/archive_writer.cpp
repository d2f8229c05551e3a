/*
 * Turns a set of paths and contents into one archive whose file table describes the directories.
 * The paths first become a tree, with letters in lower case and clashes refused. TableBuilder then
 * walks the tree, giving each directory a list of nodes and each file an entry number. Last,
 * writeArchive lays the entries out on sector boundaries behind their records. The tree and the
 * table of stored contents only point at the caller's bytes, which must stay alive until the
 * archive is written.
 */
#include "disc/formats/archive_writer.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "core/disc/file_table_format.h"
#include "platform/disc/archive_format.h"

namespace disc {

namespace {

// A node holds the size in units with 24 bits, so 0xffffff units are the most it can express.
constexpr std::size_t kMaxFileSize = std::size_t{0xffffff} * FST_NODE::kSizeUnit;

// The configuration's directory must be the first of its list.
struct ListOrder {
    // Pairs compare their first member first, and false sorts before true. The configuration's
    // name yields false and so comes ahead of all others, which follow in plain string order.
    bool operator()(const std::string& a, const std::string& b) const {
        return std::pair(a != kConfigurationName, a) < std::pair(b != kConfigurationName, b);
    }
};

struct TreeNode {
    const Blob* file = nullptr;  // null for a directory
    std::map<std::string, TreeNode, ListOrder> children;
};

void addToTree(TreeNode& root, const std::string& path, const Blob& file) {
    if (path.size() > kMaxPathLength || file.size() > kMaxFileSize) {
        throw std::runtime_error(path + ": the path is too long or the file too large");
    }
    TreeNode* node = &root;
    std::string name;
    // The slash added at the end flushes the last component. Empty components are skipped, so
    // "ID//Font.bin" gives "id" and "font.bin". Once a file is reached the walk stays on it, and
    // the check below refuses the path.
    for (const char letter : path + '/') {
        if (letter != '/') {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        } else if (!name.empty() && !node->file) {
            node = &node->children[std::exchange(name, {})];
        }
    }
    // A file here means that the path is taken or runs through a file; children mean that it names
    // a directory.
    if (node->file || !node->children.empty()) {
        throw std::runtime_error(path + ": clashes with another path (the disc ignores letter case)");
    }
    node->file = &file;
}

class TableBuilder {
public:
    // Answers the list's offset within the nodes.
    u32 addList(const TreeNode& directory) {
        const std::size_t first = nodes_.size();
        // Room for the whole list and its End node is reserved before descending, so that the list
        // stays in one piece. With two children the root takes nodes 0 to 2, and the first
        // subdirectory starts at 3.
        nodes_.resize(first + directory.children.size() + 1, {.type = FST_NODE::Type::End});
        std::size_t place = first;
        for (const auto& [name, child] : directory.children) {
            FST_NODE node = child.file ? addFile(*child.file)
                                       : FST_NODE{.type = FST_NODE::Type::Directory, .target = addList(child)};
            node.nameOffset = names_.putText(name, static_cast<u32>(name.size()) + 1);
            // Stored by index, because the recursion may have moved the vector's memory.
            nodes_[place++] = node;
        }
        return static_cast<u32>(first * sizeof(FST_NODE));
    }

    std::vector<Blob> takeEntries() {
        if (nodes_.size() > kMaxFileTableNodes) {
            throw std::runtime_error("too many files for the file table");
        }
        ByteWriter table;
        FST_HEADER header;
        // The header is put now to hold its place and patched once the offsets are known.
        table.put(header);
        header.nodesOffset = table.putAll(nodes_);
        names_.putZeros(1);
        header.namesOffset = table.putAll(names_.take());
        table.patch(0, header);
        entries_[kFileTableEntry] = table.take();
        return std::move(entries_);
    }

private:
    FST_NODE addFile(Blob file) {
        // The file is padded to whole units, as the node cannot express a remainder. 0x12345 units
        // are split into a high part of 1 and a low part of 0x2345.
        file.resize(base::alignUp(file.size(), FST_NODE::kSizeUnit));
        const std::size_t units = file.size() / FST_NODE::kSizeUnit;
        entries_.push_back(std::move(file));
        return {.type = FST_NODE::Type::File,
                .sizeHigh = static_cast<u8>(units >> 16),
                .sizeLow = static_cast<u16>(units),
                .target = static_cast<u32>(entries_.size() - 1)};
    }

    std::vector<FST_NODE> nodes_;
    ByteWriter names_;
    // Begins with one empty entry, kept for the table itself, so the first file becomes entry 1.
    std::vector<Blob> entries_{Blob()};
};

}  // namespace

Blob writeArchive(const std::vector<Blob>& entries) {
    ByteWriter out;
    out.put(platform::ArchiveHeader{.entryCount = static_cast<u32>(entries.size())});
    const u32 records = out.putAll(std::vector<platform::ArchiveRecord>(entries.size()));
    // The keys are views of the contents, so entries count as equal by their bytes, not by their
    // address.
    std::map<std::string_view, u32> stored;
    for (u32 index = 0; index < entries.size(); ++index) {
        const Blob& entry = entries[index];
        // Summed in 64 bits so that it cannot wrap. The extra sector covers the padding that the
        // alignment may add.
        if (u64{out.size()} + platform::kSectorSize + entry.size() > UINT32_MAX) {
            throw std::runtime_error("the archive would be larger than 4 GiB");
        }
        const auto [place, isNew] = stored.try_emplace({reinterpret_cast<const char*>(entry.data()), entry.size()});
        if (isNew) {
            place->second = out.align(platform::kSectorSize);
            out.putAll(entry);
        }
        // A repeated entry still gets its own record, with the offset of the first copy.
        out.patch(records + index * sizeof(platform::ArchiveRecord),
                  platform::ArchiveRecord{.offset = place->second, .size = static_cast<u32>(entry.size())});
    }
    return out.take();
}

Blob writeDiscArchive(const FileSet& files) {
    TreeNode root;
    for (const auto& [path, file] : files) {
        addToTree(root, path, file);
    }
    TableBuilder builder;
    builder.addList(root);
    return writeArchive(builder.takeEntries());
}

}  // namespace disc
