// Which class an object id stands for, and the heap that it comes from. For the object manager.
#pragma once

#include "object/obj_id.h"

class cObj;

// Both answer a newly constructed object; null for an id without a class, a full heap or a blocking debug switch.
cObj* createObjById(eObjId id);
cObj* createEventObjById(eObjId id);
