#include "enemy/em00/em00.h"

namespace {

// TODO: the reactions and deaths come with their handlers; until then each stands up again or goes.
void standUp(cEm00& enemy) {
    enemy.setAction(Em00Action::Stand);
}

void vanish(cEm00& enemy) {
    enemy.mutekiTimer = 3;
}

}  // namespace

const std::array<Em00Handler, kEm00DamageActions> kEm00DamageTable = [] {
    std::array<Em00Handler, kEm00DamageActions> table{};
    table.fill(&standUp);
    return table;
}();

const std::array<Em00Handler, kEm00DeathActions> kEm00DeathTable = [] {
    std::array<Em00Handler, kEm00DeathActions> table{};
    table.fill(&vanish);
    return table;
}();
