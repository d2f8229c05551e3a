// The sand pit beyond the yard, where men swim under the sand and a soft spot swallows whoever stands in it.
#include "rooms/r700.h"

#include "enemy/em_wrap.h"
#include "enemy/placement.h"
#include "room_script.h"

using namespace sandPit;

namespace {

void sendTheSwimmers() {
    for (std::size_t next = 1; next < std::size(kOneByOne); ++next) {
        const cEmWrap before(kOneByOne[next - 1]);
        script::waitUntil([&] { return before.isDead(); });
        g_EmSet.setEm(kOneByOne[next]);
    }
}

}  // namespace

extern "C" void R700Init() {
    script::start(sendTheSwimmers);
    script::addContributedCues();
}
