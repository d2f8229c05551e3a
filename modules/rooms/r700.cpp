// The sand pit beyond the yard, where men swim under the sand and a soft spot swallows whoever stands in it.
#include "rooms/r700.h"

#include "room_script.h"

using namespace sandPit;

namespace {

void sendTheSwimmers() {
    for (std::size_t next = 1; next < std::size(kOneByOne); ++next) {
        script::waitUntil([&] { return script::allDown(std::span(&kOneByOne[next - 1], 1)); });
        script::callIn(std::span(&kOneByOne[next], 1));
    }
}

}  // namespace

extern "C" void R700Init() {
    script::start(sendTheSwimmers);
    script::addContributedCues();
}
