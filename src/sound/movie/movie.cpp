/*
 * Hands out player slots to movies and names each by a handle. `Start` opens a player in a slot,
 * `Move` steps the open ones, and `ExecServer` does work only if the last `Move` found one open.
 * Stopping is a request: the slot stays taken until its player has closed. Movies flagged as busy
 * hide much of the game through `Sys.objFlags2`, and this lasts until the last busy slot is
 * released.
 */
#include "sound/movie/movie.h"

#include <utility>

#include "core/memory/heap.h"
#include "core/sys.h"
#include "core/system/pacing.h"

cMovie Movie;

namespace {

constexpr u32 kBufferAlignment = 128;

constexpr Flags<HideFlag> kHiddenWhileBusy = HideFlag::Hero | HideFlag::Enemies | HideFlag::RoomObjects |
                                             HideFlag::Effects | HideFlag::Scenery | HideFlag::Filters |
                                             HideFlag::Sprites | HideFlag::Models;

// Null for handle 0 too.
auto* slotWith(auto& slots, MovieHandle handle) {
    const auto found = std::ranges::find_if(slots, [handle](const auto& slot) { return slot.handle == handle; });
    // Idle slots hold handle 0, so a search for 0 would otherwise find one of them.
    return handle != 0 && found != slots.end() ? &*found : nullptr;
}

}  // namespace

void* MovieAlloc(std::size_t size) {
    void* memory = RoomHeap.alloc(size, kBufferAlignment);
    return memory ? memory : SoundHeap.alloc(size, kBufferAlignment);
}

void MovieFree(void* memory) {
    cHeap::free(memory);
}

void cMovie::Init() {
    const bool pal = Sys.videoMode == VideoMode::Pal;
    platform::movie::setUpMovies({.blankPeriod = pal ? platform::kPalBlankPeriod : platform::kNtscBlankPeriod,
                                  .allocate = MovieAlloc,
                                  .release = MovieFree});
    for (Slot& slot : slots_) {
        slot.player.Close();
        releaseHandle(slot);
    }
    lastHandle_ = 0;
    serverNeeded_ = false;
}

void cMovie::Finish() {
    for (Slot& slot : slots_) {
        slot.player.Close();
    }
    platform::movie::shutDownMovies();
}

MovieHandle cMovie::Start(s32 number, bool) {
    const MOVIE_TBL* entry = MovieEntry(Sys.language, number);
    // A slot whose player has closed can be taken before `Move` has cleared its handle. The old
    // handle then reads as `None`.
    const auto slot = std::ranges::find_if(slots_, [](const Slot& each) { return !each.player.isOpen(); });
    if (!entry || slot == slots_.end()) {
        return 0;
    }
    // A player that fails to open still gets its handle, and reads as ended.
    slot->player.Open(*entry);
    // After 0xffffffff the sum wraps to 0, and `max` makes it 1, so 0 keeps meaning none.
    lastHandle_ = std::max(lastHandle_ + 1, 1u);
    slot->handle = lastHandle_;
    if (entry->flags.has(MovieFlag::Busy)) {
        slot->busy = true;
        Sys.objFlags2.set(kHiddenWhileBusy);
    }
    MovieTimerResync = true;
    Sys.eventFlags.set(EventFlag::MovieStarted);
    return slot->handle;
}

void cMovie::Stop(MovieHandle handle) {
    if (Slot* slot = slotWith(slots_, handle)) {
        // The handle stays valid for `GetStatus` until the player has closed and a later `Move`
        // clears it.
        slot->player.RequestStop();
    }
    Sys.eventFlags.clear(EventFlag::MovieStarted);
}

void cMovie::StopAll() {
    for (Slot& slot : slots_) {
        slot.player.RequestStop();
    }
    Sys.eventFlags.clear(EventFlag::MovieStarted);
}

void cMovie::Pause(MovieHandle handle) {
    if (Slot* slot = slotWith(slots_, handle)) {
        slot->player.Resume();
    }
}

MovieStatus cMovie::GetStatus(MovieHandle handle) const {
    const Slot* slot = slotWith(slots_, handle);
    if (!slot) {
        return MovieStatus::None;
    }
    switch (slot->player.GetStatus()) {
        case cMoviePlay::Status::Preparing: return MovieStatus::Preparing;
        case cMoviePlay::Status::Playing: return MovieStatus::Playing;
        default: return MovieStatus::Ended;
    }
}

void cMovie::Move() {
    serverNeeded_ = false;
    for (Slot& slot : slots_) {
        if (slot.player.isOpen()) {
            slot.player.Move();
            serverNeeded_ = true;
        } else {
            // A player that closes during its own step is released only by the next call, so a
            // caller that checks in between can still see `Ended` before `None`.
            releaseHandle(slot);
        }
    }
}

void cMovie::releaseHandle(Slot& slot) {
    slot.handle = 0;
    // This runs at each step for idle slots too. The exchange lets only the release of a busy slot
    // clear the flags, and `none_of` holds that back while another busy movie runs. The slot's own
    // mark has to be false before that test.
    if (std::exchange(slot.busy, false) && std::ranges::none_of(slots_, &Slot::busy)) {
        Sys.objFlags2.clear(kHiddenWhileBusy);
    }
}

void cMovie::ExecServer() {
    if (serverNeeded_) {
        platform::movie::runMovieServer();
    }
}

bool cMovie::CheckAllEnd() {
    // A player that closed in this very step already counts as gone, though its handle is cleared
    // only by the next `Move`.
    Move();
    return std::ranges::none_of(slots_, [](const Slot& slot) { return slot.player.isOpen(); });
}
