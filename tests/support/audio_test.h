// A fixture with the whole sound system running, a hero at the origin who faces +z, and a recording of what is heard.
#pragma once

#include "disc/formats/bank_writer.h"
#include "disc/formats/package_writer.h"
#include "sound/snd.h"
#include "support/disc_test.h"

class pl00;

// A sine at half of full scale. It loops without a seam when `hz` times `seconds` is whole.
disc::Pcm tone(f32 hz, f32 seconds, bool loops = false, u32 rate = 24000);

// A stretch of the mixer's output.
struct Heard {
    enum Side { Left, Right };

    // The amplitude of that frequency, with full scale at 1.
    f32 level(f32 hz, Side side = Left) const;
    // These two look at both sides. A click shows as a step that no tone in the sound could make.
    f32 peak() const;
    f32 largestStep() const;

    std::vector<s16> samples;
};

// Takes the mixer's next stereo frames.
Heard listenToMixer(u32 frames);

class AudioTest : public DiscTest {
protected:
    static constexpr u32 kAudioFramesPerFrame = 1600;

    AudioTest();
    ~AudioTest() override;

    // Mounts the files and loads the system's sound data. Resident banks and a music table are supplied if missing.
    void boot(disc::FileSet files);
    void enterRoom(RoomId room, const disc::PackageWriter& package = {});
    void leaveRoom();

    // Lets frames of the game pass.
    Heard run(int frames);
    void endFrame() override;

    pl00* hero = nullptr;

private:
    Heard heard_;
};
