// A fixture with a disc of the test's own in the drive, under the real file table and read queue.
#pragma once

#include "disc/formats/archive_writer.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

class DiscTest : public GameTest {
protected:
    // The disc starts empty.
    DiscTest();
    ~DiscTest() override;

    // Replaces the disc: mountDisc({{"etc/core.dat", blob}}).
    void mountDisc(const disc::FileSet& files);

    // Serves the read queue, as the frame loop does.
    void endFrame() override;

    TempDir discFolder;
};
