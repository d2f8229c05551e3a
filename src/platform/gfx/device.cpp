/*
 * Passes chains, packets and images to a single Machine, which is built on first use. A DMA chain
 * is walked link by link into the VIF or the GIF, and endChain() then closes the stages and
 * submits the work to the renderer. Image copies bypass those stages and deal with the renderer
 * directly. Calls that send, copy or wait add their duration to one running total.
 */
#include "platform/gfx/device.h"

#include "platform/gfx/machine.h"
#include "platform/gfx/transfer/dma.h"

namespace platform::gfx {

namespace {

// Never destroyed at exit, where a fatal error may leave it in the middle of a chain.
Machine* current = nullptr;

// This total and the flag below live outside Machine, so resetDevice() changes neither.
std::chrono::nanoseconds timeSpent{0};
bool chainsSkipped = false;

// Adds the time when its scope ends, early returns included. Timers must not nest, or the inner
// span would count twice; that is why endChain() has none.
class CallTimer {
public:
    ~CallTimer() { timeSpent += std::chrono::steady_clock::now() - start_; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Leaves every stage ready for the next chain, whatever this one did.
void endChain(Machine& device) {
    if (device.vif.close()) {
        device.faults.skip("a chain ends inside a VIF code's data");
    }
    if (device.gif.close()) {
        device.faults.skip("a chain ends inside a GIF tag's data");
    }
    if (device.registers.closeUpload()) {
        device.faults.skip("an upload was left open");
    }
    device.faults.endChain();
    device.renderer.submit();
}

void sendChain(BusAddress address, auto feedLink) {
    const CallTimer timer;
    Machine& device = machine();
    DmaChain chain(address, device.faults);
    while (const auto link = chain.next()) {
        feedLink(device, *link);
    }
    endChain(device);
}

Rect rectOf(const ImageArea& area) {
    return {area.x, area.y, area.x + area.width, area.y + area.height};
}

// Negative values are refused before the product is formed in unsigned arithmetic. Sizes are
// compared in bits because a pixel may be smaller than a byte: 3 pixels of 4 bits need 12 bits, so
// 1 byte is too few and 2 will do.
bool fits(const ImageArea& area, std::size_t bytes) {
    const auto inRange = [](int start, int size) {
        return start >= 0 && size >= 0 && size <= kCoordinateLimit - start;
    };
    const std::size_t bits = gs::transferBits(area.format);
    return bits != 0 && inRange(area.x, area.width) && inRange(area.y, area.height) &&
           bits * area.width * area.height <= bytes * 8;
}

}  // namespace

Machine& machine() {
    if (!current) {
        resetDevice();
    }
    return *current;
}

void resetDevice(const Settings& settings) {
    // References obtained from machine() end here, so none may be kept across a reset.
    delete current;
    current = new Machine(settings);
}

void setDrawing(bool draw) {
    machine().renderer.setEnabled(draw);
}

void sendVif1Chain(BusAddress address) {
    // Returns before the timer and before machine(), so a skipped chain is neither walked nor
    // timed.
    if (chainsSkipped) {
        return;
    }
    sendChain(address, [](Machine& device, const auto& link) {
        // The codes in the tag go first, since the link's data may belong to them. The VIF takes
        // 32-bit words, four from each Quad.
        device.vif.feed(link.codes);
        device.vif.feed({reinterpret_cast<const u32*>(link.data.data()), link.data.size_bytes() / sizeof(u32)});
    });
}

void sendGifChain(BusAddress address) {
    sendChain(address, [](Machine& device, const auto& link) { device.gif.feed(link.data); });
}

void skipChains(bool skip) {
    chainsSkipped = skip;
}

void sendGifPacket(std::span<const Quad> packet) {
    const CallTimer timer;
    machine().gif.feed(packet);
    // A packet ends as a chain does, so a GIF tag cannot continue in the next packet.
    endChain(machine());
}

void waitForDrawing() {
    const CallTimer timer;
    machine().renderer.finish();
}

bool uploadImage(const ImageArea& area, std::span<const u8> pixels) {
    const CallTimer timer;
    if (!fits(area, pixels.size())) {
        return false;
    }
    Upload upload(Surface::at(area.block, area.bufferWidth, area.format), rectOf(area));
    machine().renderer.feed(upload, pixels);
    return true;
}

bool downloadImage(const ImageArea& area, std::span<u8> pixels) {
    const CallTimer timer;
    if (!fits(area, pixels.size())) {
        return false;
    }
    const Surface surface = Surface::at(area.block, area.bufferWidth, area.format);
    const LocalMemory& memory = machine().renderer.memoryToRead(surface.pages(rectOf(area)));
    for (int row = 0; row < area.height; ++row) {
        // The last argument counts pixels, not bytes, so it holds for any pixel size.
        memory.readRow(surface, area.x, area.y + row, area.width, pixels.data(), row * area.width);
    }
    return true;
}

std::chrono::nanoseconds timeInDevice() {
    return timeSpent;
}

}  // namespace platform::gfx
