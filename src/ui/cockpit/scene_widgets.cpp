/*
 * Draws thin black bars along the top and bottom of the screen, and a skip icon that appears while
 * it is requested. Both look at the current room: the start room has no bars and moves the icon.
 */
#include "ui/cockpit/scene_widgets.h"

#include <utility>

#include "core/sys.h"
#include "ui/flat_draw.h"

namespace {

constexpr COL kBlack = 0x80000000;
constexpr f32 kScreenWidth = 2 * kScreenCentreX;
constexpr ScreenRect kEdges[] = {{0, 0, kScreenWidth, 4}, {0, 2 * kScreenCentreY - 3, kScreenWidth, 3}};
constexpr IdPoint kTitleIconOffset{-130, 5};

}  // namespace

void cCockEventEdge::trans() {
    if (Sys.currentRoom == kStartRoom) {
        return;
    }
    for (const ScreenRect& edge : kEdges) {
        DrawFlatFill(edge, kBlack, kFlatPriority);
    }
}

void cCockSkipIcon::init() {
    cCockBase::init();
    initialize(slot_, set_);
    requested = shown_ = false;
}

void cCockSkipIcon::move() {
    // Takes the request and clears it, so it must be raised again before each `move` for the icon
    // to stay. `trans` draws from this copy, which holds until the next `move`.
    shown_ = std::exchange(requested, false);
    const IdPoint offset = Sys.currentRoom == kStartRoom ? kTitleIconOffset : IdPoint{};
    cIDWork& root = element(SkipIconId::Root);
    root.offsetX = offset.x;
    root.offsetY = offset.y;
    cIDBase::move();
}

void cCockSkipIcon::trans() {
    if (shown_) {
        cIDBase::trans();
    }
}
