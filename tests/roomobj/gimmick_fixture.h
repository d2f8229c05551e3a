// The hero's room with the room objects' packs on the disc, for the gimmicks' tests.
#pragma once

#include "core/objects/object_manager.h"
#include "core/sys.h"
#include "roomobj/scenery/treasure_box.h"
#include "scenario/prompt/action_button.h"
#include "support/fight_test.h"
#include "support/program.h"

class Gimmicks : public FightTest {
protected:
    static constexpr cVec kSpot{0, 0, 4};

    Gimmicks() {
        disc::FileSet files = sampleFiles();
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("om/om");
        });
        mountDisc(files);
    }

    template <class T>
    T* place(eObjId id, const cVec& at = kSpot) {
        T* object = nullptr;
        runInTask([&] {
            object = dynamic_cast<T*>(CreateObj(id));
            if (object) {
                object->setPos(at);
                if (!object->Initialize()) {
                    object = nullptr;
                } else {
                    object->setPos(at);
                }
            }
        });
        return object;
    }

    // The box asks for its prompt, and the prompt sees circle pressed or not.
    void offer(cOmea& box, bool pressed) {
        runInTask([&] {
            box.ChkTreasureBox();
            Sys.pad.key.keysPressed = pressed ? Key::Circle | Key::Action : Flags<Key>{};
            g_ActBtn.move();
        });
    }
};
