// `cOmGlass`: a pane that shatters on the first hit that counts, whatever its vital, and fades away. Children create
// its damage take and call this `Initialize` last.
#pragma once

#include "roomobj/om_base.h"

class cDamageTake;

class cOmGlass : public cOmBase {
public:
    enum class Mode : u8 { Wait, Hit, Break, Die };

    ~cOmGlass() override;
    bool Initialize() override;
    void move() override;
    void setBreak() override;
    virtual void breakSe();

    cDamageTake* dmgTake = nullptr;
    s16 timer = 0;

private:
    void breaking();
};
