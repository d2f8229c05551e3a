// `cIDManager` knows the layout package in each slot and hands out runs of live elements from one pool. The pool is a
// stack: release layouts in the reverse order of building. Screens own their packages.
#pragma once

#include <array>

#include "ui/layout/id_work.h"

class cIDManager {
public:
    static constexpr s32 kWorkCount = 640;
    static constexpr s32 kBlockCount = 100;
    static constexpr s32 kMaxRun = 127;
    static constexpr s8 kCurrentLanguage = -1;
    using FileName = std::array<char, 128>;

    // Empties the pool and every slot, and registers the system package.
    void systemInit(Bytes package);
    void clearIDData() { data = {}; }
    // An absent package clears the slot.
    void setIDData(eIdData slot, Bytes package);

    // Entries are numbered from 1. A texture that the slot does not list is the default texture.
    Bytes getLayoutAddr(eIdData slot, u32 index) const;
    Bytes getTexAddr(eIdData slot, u32 index) const;
    Bytes getSysTexAddr(u32 index) const { return getTexAddr(eIdData::System, index); }

    cIDWork* allocWork(s32 count, eIdData owner, eIdNo no);
    // Only the latest run can be given back.
    bool freeWork(const cIDWork* first, eIdData owner);
    // Drops every run after the system package's, unless one of those came after another slot's.
    bool compactWork();

    // The path of the layout file `name`. False when the language has no file and `dest` holds a fallback.
    static bool getLocalFileName(FileName& dest, const char* name, s8 language = kCurrentLanguage);

    s32 blockNum = 0;
    s32 workNum = 0;

private:
    struct Tables {
        Bytes layout;
        Bytes texture;
    };

    struct Block {
        eIdData owner = eIdData::None;
        eIdNo no = 0;
        cIDWork* first = nullptr;
        s8 count = 0;
    };

    Tables tablesOf(eIdData slot) const;
    void dropLastBlock();

    std::array<Tables, kIdDataCount> data;
    std::array<Block, kBlockCount> block;
    std::array<cIDWork, kWorkCount> work;
};

extern cIDManager IDManager;
// The manager that layouts use. A module may point it at one of its own.
extern cIDManager* IDSys;
