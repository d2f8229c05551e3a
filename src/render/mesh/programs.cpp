/*
 * Turns a constant list of vertex programs into upload and start packets that stay in memory, and
 * registers the native kernel of each. The table is built once during static initialization; after
 * that GetProgTags only makes DMA references into it, so many packets share one copy of a program.
 */
#include "render/mesh/programs.h"

#include "platform/gfx/tags.h"
#include "platform/kernel/arena.h"
#include "render/vu/kernels.h"
#include "render/vu/memory_map.h"

namespace {

struct ProgramRow {
    VuProgram program{};
    u32 instructions = 0;  // the room that it takes in the unit's code memory
    // Programs at 1024 lie clear of those at 0, the longest of which ends at 652, so one of each
    // can be loaded together. Two with the same address replace each other.
    u32 loadAddress = 0;
    const vu::MeshLayout* layout = nullptr;  // null: it draws no meshes and is never started from the table
    vu::Kernel& (*kernel)() = nullptr;
};

// clang-format off
constexpr ProgramRow kPrograms[] = {
    // program                 instructions  load  layout       kernel
    {VuProgram::Lit,           166,          0,    &vu::kLit,   vu::litKernel},
    {VuProgram::UnlitFloat,    568,          0,    &vu::kUnlit, vu::unlitFloatKernel},
    {VuProgram::Unlit,         573,          0,    &vu::kUnlit, vu::unlitKernel},
    {VuProgram::UnlitNoClip,   113,          1024, &vu::kUnlit, vu::unlitNoClipKernel},
    {VuProgram::Projected,     642,          0,    &vu::kUnlit, vu::projectedKernel},
    {VuProgram::TwoSided,      97,           1024, &vu::kUnlit, vu::twoSidedKernel},
    {VuProgram::UvMatrixFloat, 575,          0,    &vu::kUnlit, vu::uvMatrixFloatKernel},
    {VuProgram::SingleQuad,    54,           0,    nullptr,     vu::singleQuadKernel},
    {VuProgram::UvMatrix,      585,          0,    &vu::kUnlit, vu::uvMatrixKernel},
    {VuProgram::Highlight,     225,          0,    &vu::kLit,   vu::highlightKernel},
    {VuProgram::EnvMap,        244,          0,    &vu::kLit,   vu::envMapKernel},
    {VuProgram::Water,         653,          0,    &vu::kUnlit, vu::waterKernel},
};
// clang-format on

Vu1ProgramEntry entryOf(Bytes packet) {
    return {platform::busAddress(packet.data()), static_cast<u32>(packet.size() / sizeof(Quad))};
}

// The instructions stay 0, but for the first, which names the native code.
Vu1ProgramEntry makeUpload(const ProgramRow& row) {
    // One load code carries at most 256 instructions. Unlit has 573, so it takes 3 codes for 256,
    // 256 and 61 instructions, and (3 + 573) * 8 bytes make 288 quadwords.
    constexpr u32 kPerCode = 256;
    const u32 codes = (row.instructions + kPerCode - 1) / kPerCode;
    const Bytes packet = platform::reserveMemory(base::alignUp((codes + row.instructions) * sizeof(u64), sizeof(Quad)));
    for (u32 i = 0; i < codes; ++i) {
        const u32 done = i * kPerCode;
        const vif::Code load = vif::mpg(std::min(row.instructions - done, kPerCode), row.loadAddress + done);
        // Each code fills 8 bytes with a no-op in front, so its instructions follow directly. The
        // third code of Unlit lies at (2 + 512) * 8.
        packet.write((i + done) * sizeof(u64), vif::pair(vif::kNop, load));
    }
    packet.write(sizeof(u64), vif::programName(base::toNumber(row.program)));
    return entryOf(packet);
}

Vu1ProgramEntry makeStart(const ProgramRow& row) {
    const Bytes packet = platform::reserveMemory(sizeof(Quad));
    // The base has to come before the offset, because the offset code also restarts double
    // buffering at the current base. The row must have a layout.
    packet.write(0, vif::quad(vif::mscal(row.loadAddress), vif::base(row.layout->batchBase),
                              vif::offset(row.layout->batchOffset), vif::kNop));
    return entryOf(packet);
}

std::array<Vu1ProgramEntry, 36> makeProgramTable() {
    std::array<Vu1ProgramEntry, 36> table;
    for (const ProgramRow& row : kPrograms) {
        const u32 number = base::toNumber(row.program);
        platform::gfx::registerVu1Program(number, row.kernel());
        if (row.layout) {
            table[number] = makeUpload(row);
            table[number + 1] = makeStart(row);
        } else {
            // Without a layout there is no start packet; the upload takes the second entry and the
            // first stays empty.
            table[number + 1] = makeUpload(row);
        }
    }
    return table;
}

// An index past the table, or an entry that no row filled, such as those of Empty, gives a
// reference of 0 quadwords, and the chain goes on with the next tag.
Quad tagOf(u32 index) {
    const Vu1ProgramEntry entry = index < VU1_PROG_TABLE.size() ? VU1_PROG_TABLE[index] : Vu1ProgramEntry{};
    return dma::ref(entry.address, entry.quadwords);
}

}  // namespace

const std::array<Vu1ProgramEntry, 36> VU1_PROG_TABLE = makeProgramTable();

// Both tags are written in either case, so a packet can be changed from one program to another
// without clearing it first.
void GetProgTags(Quad& upload, Quad& start, VuProgram program, ProgramLoad load) {
    const u32 number = base::toNumber(program);
    upload = load == ProgramLoad::StartOnly ? dma::cnt(0) : tagOf(number);
    start = tagOf(number + 1);
}
