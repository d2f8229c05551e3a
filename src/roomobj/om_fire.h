// `cOmbb`: a fire source.
#pragma once

#include "roomobj/om_base.h"

// TODO: It has no behaviour yet, and the factory builds none.
class cOmbb : public cOmBase {
public:
    bool ckFire() const { return false; }
};
