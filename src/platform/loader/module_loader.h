// The module loader: links a shared object, from an image in memory, against the executable's exported symbols.
#pragma once

#include "base/bytes.h"

namespace platform {

struct Module;

// Every link starts with fresh statics, and the image is not needed afterwards. An image that is no module, has
// another interface version or cannot be linked gives null and one logged line.
Module* linkModule(Bytes image);

// The module's code stays mapped until `unloadUnlinkedModules`, since objects and callbacks may still point into it.
void unlinkModule(Module* module);

// Call this when nothing can point into an unlinked module any more.
void unloadUnlinkedModules();

// How many modules are mapped, linked or not.
std::size_t mappedModuleCount();

// What the module exports as `extern "C"` under that name, or null.
void* findModuleSymbol(const Module& module, const char* name);

// The same, typed: `findModuleExport<void()>(module, "R100Init")`.
template <typename T>
T* findModuleExport(const Module& module, const char* name) {
    return reinterpret_cast<T*>(findModuleSymbol(module, name));
}

}  // namespace platform
