// `cOmThrow`: a room object that the hero can lift and throw.
#pragma once

#include "roomobj/om_base.h"

// TODO: It has no behaviour yet, and the factory builds none. These are the calls that the hero makes.
class cOmThrow : public cOmBase {
public:
    void SetFall() {}
    void SetVanishFall() {}
};
