#include "platform/loader/module_loader.h"

#include <dlfcn.h>
#include <elf.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <list>
#include <string>

#include "platform/kernel/log.h"
#include "platform/loader/module_interface.h"

namespace platform {

struct Module {
    // Stays open while the module is mapped: the system's loader knows the module by this descriptor's path, and would
    // hand the same mapping to the next image that came under that path.
    int descriptor = -1;
    void* library = nullptr;
    bool linked = true;
};

namespace {

std::list<Module> modules;

// The system's loader maps segments without asking whether the file holds them.
bool isWholeSharedObject(Bytes image) {
    const auto header = image.read<Elf64_Ehdr>();
    if (!image.startsWith(ELFMAG) || header.e_type != ET_DYN || header.e_phentsize != sizeof(Elf64_Phdr) ||
        !image.hasArray(header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr))) {
        return false;
    }
    for (u32 index = 0; index < header.e_phnum; ++index) {
        const auto segment = image.read<Elf64_Phdr>(header.e_phoff + index * sizeof(Elf64_Phdr));
        if (!image.has(segment.p_offset, segment.p_filesz)) {
            return false;
        }
    }
    return true;
}

std::optional<ModuleStamp> findStamp(Bytes image) {
    constexpr ModuleStamp kOurs;
    const auto* found = static_cast<const u8*>(memmem(image.data(), image.size(), kOurs.marker, sizeof kOurs.marker));
    return found ? image.tryRead<ModuleStamp>(found - image.data()) : std::nullopt;
}

void unload(const Module& module) {
    if (module.library) {
        dlclose(module.library);
    }
    if (module.descriptor >= 0) {
        close(module.descriptor);
    }
}

// Answers why it failed, or null.
const char* map(Module& module, Bytes image) {
    module.descriptor = memfd_create("velnori-module", MFD_CLOEXEC);
    if (module.descriptor < 0 ||
        write(module.descriptor, image.data(), image.size()) != static_cast<ssize_t>(image.size())) {
        return std::strerror(errno);
    }
    // A debugger opens this path too, and would hang on a descriptor of its own if the path said "self".
    std::error_code showsInTheOpen;
    const auto path = std::filesystem::canonical("/proc/self/fd", showsInTheOpen) / std::to_string(module.descriptor);
    module.library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return module.library ? nullptr : dlerror();
}

}  // namespace

Module* linkModule(Bytes image) {
    const char* name = loadedFileName(image);
    const std::optional<ModuleStamp> stamp = isWholeSharedObject(image) ? findStamp(image) : std::nullopt;
    if (!stamp) {
        log("%s: not a module", name);
        return nullptr;
    }
    if (stamp->version != kModuleInterfaceVersion) {
        log("%s: built for module interface %u, but this program has %u", name, stamp->version,
            kModuleInterfaceVersion);
        return nullptr;
    }
    Module module;
    if (const char* problem = map(module, image)) {
        log("%s: cannot be linked: %s", name, problem);
        unload(module);
        return nullptr;
    }
    return &modules.emplace_back(module);
}

void unlinkModule(Module* module) {
    if (module) {
        module->linked = false;
    }
}

void unloadUnlinkedModules() {
    modules.remove_if([](const Module& module) {
        if (!module.linked) {
            unload(module);
        }
        return !module.linked;
    });
}

std::size_t mappedModuleCount() {
    return modules.size();
}

void* findModuleSymbol(const Module& module, const char* name) {
    return dlsym(module.library, name);
}

}  // namespace platform
