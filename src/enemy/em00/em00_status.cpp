#include "enemy/em00/em00.h"

// TODO: the line of sight and the guard break follow.
bool cEm00::setAnger() {
    return false;
}
