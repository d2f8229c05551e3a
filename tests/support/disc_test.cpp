/*
 * Writes a set of files into the fixture's temporary folder, inserts that folder as the disc and
 * opens the file table over it.
 */
#include "support/disc_test.h"

#include "core/disc/dir.h"
#include "core/disc/dvd.h"
#include "disc/formats/host_files.h"
#include "platform/disc/archive.h"

DiscTest::DiscTest() {
    mountDisc({});
}

DiscTest::~DiscTest() {
    Dvd.CancelAll();
    Dir = {};
    platform::unloadAllPartitions();
}

void DiscTest::mountDisc(const disc::FileSet& files) {
    // Pending reads are dropped before the folder under them is rewritten.
    Dvd.CancelAll();
    Dvd.init();
    disc::writeDisc(discFolder.path(), files);
    platform::insertDisc(discFolder.path());
    Dir.open();
}

void DiscTest::endFrame() {
    Dvd.service();
}
