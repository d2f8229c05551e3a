// A room and figures to draw, made with the disc tool's writers and set up the way the game does it.
#pragma once

#include "disc/formats/image_writer.h"
#include "disc/formats/light_writer.h"
#include "disc/formats/model_writer.h"
#include "object/game_obj.h"
#include "object/placed/obj_scroll.h"
#include "render/shadow_packet.h"

struct StageRoom {
    std::vector<disc::Mesh> scenery{};
    std::vector<disc::Texture> textures{{disc::Image(8, 8, disc::kWhite)}};
    disc::RoomLights lights{};
    disc::Blob environment{};
};

// After `resetRendering`. The fog has settled when it returns.
void enterRoom(const StageRoom& room);

objScroll& scenery(std::string_view name);

// Stands where it is put, and casts its shadow on the plane through its feet.
class Actor : public cGameObj {
public:
    // It is listed, so the draw walk finds it.
    static Actor& create(Bytes model, Bytes textures, const cVec& position);
    void castShadow();
    void move() override;

private:
    GP_KAGE_WORK shadow_;
};

// A figure 1.8 units tall that faces +z, in texture 0. The triangle count grows with `sides`: about 2,000 at 24.
struct Figure {
    explicit Figure(u32 sides = 12);

    disc::Skeleton bones;
    disc::Surface body;
    u8 leftElbow = 0;  // at (0.5, 1.4, 0); the arms are stretched out sideways
};

// Updates the lights and all objects, and links them.
void drawStage();
