/*
 * Finds files of the disc archive by path and reads them into memory, blocking the caller. `open`
 * must run first: it loads the archive's partition, reads the file table from it and binds the
 * node and name views that lookups walk. A path is then followed one component at a time, from
 * list to list, down to a file node, which gives the entry number and the size. Before `open` the
 * node list is empty, so each lookup ends as not found.
 */
#include "core/disc/dir.h"

#include "core/memory/heap.h"
#include "platform/disc/archive.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/log.h"

cDir Dir;

namespace {

constexpr u32 kReadAlignment = 64;

char normalised(char letter) {
    // Newlines count as separators too. Only the path asked for is folded, so a name in the table
    // must be in lower case to match.
    if (letter == '/' || letter == '\n') {
        return '\\';
    }
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// Takes the first component off `path`; empty when none is left.
std::string_view takeComponent(std::string_view& path) {
    // Skips a run of separators as if it were one. The `min` covers a path with nothing else left,
    // where the search gives npos, too large for remove_prefix.
    path.remove_prefix(std::min(path.find_first_not_of('\\'), path.size()));
    const std::string_view component = path.substr(0, path.find('\\'));
    path.remove_prefix(component.size());
    return component;
}

bool readEntryAndWait(s32 entry, Bytes sectors) {
    platform::ArchiveFile* file = platform::openEntry(platform::kDiscPartition, entry);
    if (!file) {
        return false;
    }
    // The division drops a partial sector, so callers pass a buffer already rounded up to whole
    // sectors.
    platform::startRead(*file, static_cast<u32>(sectors.size() / platform::kSectorSize), sectors);
    while (platform::pollRead(*file) == platform::ReadStatus::Reading) {
        platform::waitVBlank();
    }
    const bool done = platform::pollRead(*file) == platform::ReadStatus::Done;
    // The entry is closed whether or not the read succeeded, so the result is taken first.
    platform::closeEntry(file);
    return done;
}

}  // namespace

void cDir::open() {
    loadPartition(kArchiveName);
    if (!bind(readWhole(kFileTableEntry))) {
        platform::fatal("%s: its file table %s is damaged or does not fit in memory",
                        platform::discFilePath(kArchiveName).c_str(), kFileTableName);
    }
}

void cDir::loadPartition(const char* archiveName) {
    const platform::FileRange archive = platform::openDiscFile(archiveName);
    if (!archive) {
        platform::fatal("no disc: cannot open %s (name the disc's folder with --disc)",
                        platform::discFilePath(archiveName).c_str());
    }
    platform::loadPartition(platform::kDiscPartition, archive);
    while (platform::partitionStatus(platform::kDiscPartition) == platform::PartitionStatus::Loading) {
        platform::waitVBlank();
    }
    if (platform::partitionStatus(platform::kDiscPartition) != platform::PartitionStatus::Loaded) {
        platform::fatal("%s: not an archive, or cut off", platform::discFilePath(archiveName).c_str());
    }
}

Bytes cDir::readWhole(s32 entry) {
    const std::size_t size = platform::partitionEntry(platform::kDiscPartition, entry).size();
    const Bytes buffer = SystemHeap.allocBytes(base::alignUp(size, platform::kSectorSize), kReadAlignment);
    // The padding up to the sector is cut off again, so that `bind` sees only the table's own
    // bytes.
    return buffer && readEntryAndWait(entry, buffer) ? buffer.sub(0, size) : Bytes();
}

bool cDir::bind(Bytes table) {
    const auto header = table.read<FST_HEADER>();
    // Counts the whole nodes that fit between the offset and the end of the table, so a cut-off
    // table cannot lead a search past its data.
    const std::size_t places = table.from(header.nodesOffset).size() / sizeof(FST_NODE);
    nodes_ = table.array<const FST_NODE>(header.nodesOffset, std::min<std::size_t>(places, kMaxFileTableNodes));
    names_ = table.from(header.namesOffset);
    // A node offset inside the header is refused, as the nodes would overlap it.
    if (nodes_.empty() || !names_ || header.nodesOffset < sizeof header) {
        return false;
    }
    const FST_NODE::Type first = nodes_.front().type;
    return first != FST_NODE::Type::Empty && first <= FST_NODE::Type::End;
}

const FST_NODE* cDir::findInList(std::size_t first, std::string_view name) const {
    if (first >= nodes_.size() || nodes_[first].type == FST_NODE::Type::Empty) {
        return nullptr;
    }
    // A list runs to its End node, or to the end of the table if it has none.
    for (const FST_NODE& node : nodes_.subspan(first)) {
        if (node.type == FST_NODE::Type::End) {
            break;
        }
        const bool named = names_.text(node.nameOffset) == name;
        // The first match in table order wins. The configuration name matches any directory,
        // whatever that one is called, but a file must have the very name.
        if ((node.type == FST_NODE::Type::File && named) ||
            (node.type == FST_NODE::Type::Directory && (named || name == kConfigurationName))) {
            return &node;
        }
    }
    return nullptr;
}

const FST_NODE* cDir::findNode(std::string_view path) const {
    std::array<char, kMaxPathLength> buffer;
    if (path.size() > buffer.size()) {
        return nullptr;
    }
    std::ranges::transform(path, buffer.begin(), normalised);
    std::string_view rest(buffer.data(), path.size());
    std::size_t list = 0;
    for (std::string_view name = takeComponent(rest); !name.empty(); name = takeComponent(rest)) {
        const FST_NODE* node = findInList(list, name);
        // A file ends the search even if components are left: when b is a file, a/b/c answers b.
        if (!node || node->type == FST_NODE::Type::File) {
            return node;
        }
        // A directory's target is a byte offset from the first node: five node sizes lead to the
        // list at index 5. Zero would lead back to the root, and an uneven offset into the middle
        // of a node.
        if (node->target == 0 || node->target % sizeof(FST_NODE) != 0) {
            return nullptr;
        }
        list = node->target / sizeof(FST_NODE);
    }
    // The path ended on a directory or was empty, so a node that is answered is always a file.
    return nullptr;
}

s32 cDir::getFileIndex(std::string_view path, u32* size) const {
    const FST_NODE* node = findNode(path);
    // The size is written for a missing file too, as 0.
    if (size) {
        *size = node ? nodeSize(*node) : 0;
    }
    return node ? static_cast<s32>(node->target) : kNotFound;
}

u32 cDir::getFileSize(std::string_view path) const {
    const FST_NODE* node = findNode(path);
    return node ? nodeSize(*node) : 0;
}

u32 cDir::nodeSize(const FST_NODE& node) {
    // The two halves join before scaling: high 1 and low 2 make 65538 units.
    return (u32{node.sizeHigh} << 16 | node.sizeLow) * FST_NODE::kSizeUnit;
}

Bytes cDir::readFile(std::string_view path, Bytes destination) const {
    u32 size = 0;
    const s32 entry = getFileIndex(path, &size);
    if (entry == kNotFound) {
        return {};
    }
    // Whole sectors are read, so the destination is checked against the rounded size, while the
    // caller gets only the file's own bytes.
    const Bytes sectors = destination.sub(0, base::alignUp(size, platform::kSectorSize));
    if (!sectors || !readEntryAndWait(entry, sectors)) {
        platform::log("%.*s: cannot be read", static_cast<int>(path.size()), path.data());
        return {};
    }
    platform::nameLoadedFile(sectors, path);
    return sectors.sub(0, size);
}
