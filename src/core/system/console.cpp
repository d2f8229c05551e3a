/*
 * Brings up the I/O processor at start and then polls the controllers. init reboots the processor,
 * reads the module pack into memory, loads the controller modules and starts the drivers,
 * releasing the pack last. While the pack is held, loadModule looks there by file name before it
 * goes to the disc.
 */
#include "core/system/console.h"

#include <cctype>
#include <cstdio>

#include "core/disc/dvd.h"
#include "core/memory/heap.h"
#include "core/system/display.h"
#include "platform/disc/archive_format.h"
#include "platform/disc/drive.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/log.h"
#include "platform/loader/io_processor.h"
#include "sound/movie/movie.h"
#include "sound/snd.h"

classPS2 g_ps2;

namespace {

constexpr char kRebootImage[] = "cdrom0:\\MODULES\\IOPRP310.IMG;1";
constexpr char kModulePack[] = "\\MODULES\\IRX.IMS;1";
constexpr std::array kControllerModules{"cdrom0:\\MODULES\\SIO2MAN.IRX;1", "cdrom0:\\MODULES\\PADMAN.IRX;1"};

struct PackHeader {
    u32 unused[2]{};
    u32 entryCount = 0;
    u32 unused2 = 0;
};

struct PackEntry {
    char name[16]{};
    u32 offset = 0;
    u32 size = 0;
    u32 unused[2]{};
};
static_assert(sizeof(PackHeader) == 16 && sizeof(PackEntry) == 32);

void reboot() {
    // Retries without limit: a reboot that keeps failing never leaves this loop.
    while (!platform::rebootIoProcessor(kRebootImage)) {
    }
    if (!platform::initIoHeap()) {
        platform::fatal("Error:sceSifInitIopHeap Error");
    }
}

Bytes readModulePack() {
    const platform::FileRange file = platform::openDiscFile(kModulePack);
    // The buffer is rounded up to whole sectors, while the view below keeps the file's own size.
    void* buffer = MemDefalutHeapPtr->alloc(base::alignUp(file.size(), platform::kSectorSize), 64);
    const Bytes pack(buffer, file.size());
    if (pack && !file.read(0, pack.span())) {
        cHeap::free(buffer);
        return {};
    }
    return pack;
}

std::string_view fileNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without any slash, npos + 1 wraps to 0 and the name stays whole. A path ending in
    // \PADMAN.IRX;1 gives PADMAN.IRX.
    path.remove_prefix((slash != path.npos ? slash : path.rfind('\\')) + 1);
    return path.substr(0, path.find(';'));
}

std::optional<PackEntry> findInPack(Bytes pack, std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const PackEntry& entry : pack.array<const PackEntry>(sizeof(PackHeader), pack.read<PackHeader>().entryCount)) {
        // A name that fills all 16 bytes has no terminator.
        const std::string_view entryName(entry.name, strnlen(entry.name, sizeof entry.name));
        if (std::ranges::equal(entryName, name, {}, lower, lower)) {
            return entry;
        }
    }
    return std::nullopt;
}

}  // namespace

void classPS2::init() {
    reboot();
    modulePack = readModulePack();
    for (const char* module : kControllerModules) {
        while (loadModule(module) < 0) {
        }
    }
    ResetGraph();
    platform::waitVBlank();

    Dvd.init();
    Snd.Init();
    Movie.Init();
    if (loadCardDrivers) {
        loadCardDrivers();
    }
    Pad_init();
    // The member is emptied before the memory is freed, so it never points at a released pack.
    cHeap::free(std::exchange(modulePack, {}).data());
}

s32 classPS2::loadModule(std::string_view path, std::string_view arguments) {
    if (const std::optional<PackEntry> entry = findInPack(modulePack, fileNameOf(path))) {
        // A result from the pack is final even when negative; only an empty one falls through to
        // the disc.
        if (const auto result = platform::loadIoModuleImage(modulePack.sub(entry->offset, entry->size), arguments)) {
            return *result;
        }
        std::puts("iopload.cpp : sceSifAllocIopHeap Faild!");
    }
    return platform::loadIoModule(path, arguments);
}

bool classPS2::poll() {
    if (!Dvd.isHold()) {
        Pad_read();
    }
    return Dvd.isHold();
}
