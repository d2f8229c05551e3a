// `cMoviePlay`: one running movie. Each step it takes the platform player's newest frame and draws it, and it destroys
// itself when the movie ends or is stopped. `Movie` owns the three that there are.
#pragma once

#include <optional>

#include "platform/gfx/bit_fields.h"
#include "platform/movie/movie_player.h"
#include "sound/movie/movie_table.h"

class cMoviePlay {
public:
    using Status = platform::movie::PlayerStatus;

    // False when it is in use or finds no memory. A missing file shows only in the status.
    bool Open(const MOVIE_TBL& entry);
    void Close();
    void Move();

    void RequestStop();
    void Resume();

    bool isOpen() const { return player_ != nullptr; }
    Status GetStatus() const { return player_ ? player_->status() : Status::Stop; }
    s32 GetFrameNo() const { return frame_.number; }
    // What is drawn; absent until the first frame has come.
    Bytes output() const { return output_; }

private:
    bool Setup(const MOVIE_TBL& entry);
    bool Create();
    bool createImage();
    void Destroy();

    void fetchFrame();
    Bytes convertFrame() const;
    void Linearize(Bytes frame, Bytes image) const;
    void copyUpperHalf(Bytes frame, Bytes image) const;
    void updateVolume();

    // movie_packet.cpp
    std::size_t packetQuads() const;
    std::span<Quad> BuildPacket(u32 parity);
    void Draw();

    int columnCount() const { return entry_.width / platform::movie::kColumnWidth; }
    int drawnRows() const { return entry_.mode == MovieMode::HalfHeight ? entry_.height / 2 : entry_.height; }

    platform::movie::MoviePlayer* player_ = nullptr;
    MOVIE_TBL entry_;
    platform::movie::MovieFrame frame_;
    std::array<std::span<Quad>, 2> packets_;  // by frame parity
    Bytes image_;                             // only for entries that convert their frames
    Bytes output_;
    std::optional<u32> linkedInFrame_;
    bool stopRequested_ = false;

    // 0 to 127. The volume moves to `baseVolume_ * volumeFactor_` in `fadeFrames_`.
    f32 volume_ = 0;
    f32 baseVolume_ = 0;
    f32 volumeFactor_ = 1;
    f32 fadeFrames_ = 0;
};
