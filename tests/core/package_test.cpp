/*
 * Checks the lookup of package entries against a small package written byte by byte, first intact
 * and then cut short or with a byte changed. An entry has no stored length: it runs from its
 * offset to the end of the whole package.
 */
#include "core/package.h"

#include <random>

#include "disc/formats/package_writer.h"
#include "support/game_test.h"

namespace {

using Package = GameTest;

// Three one-byte entries: "MD", "TM3", "MD".
const disc::Blob kPackage = {3,   0,   0, 0, 28,  0,   0,   0, 29,  0,   0, 0, 30,  0,   0,  0,
                             'M', 'D', 0, 0, 'T', 'M', '3', 0, 'M', 'D', 0, 0, 'a', 'b', 'c'};

TEST_F(Package, FindsEntriesByTagAndByPosition) {
    EXPECT_EQ(disc::PackageWriter().add("MD", {'a'}).add("TM3", {'b'}).add("MD", {'c'}).build(1), kPackage);

    const Bytes package = loadBlob(kPackage);
    // The index counts from 0 among entries with the same tag, so 1 is the second "MD".
    EXPECT_EQ(SearchData(package, "MD", 1).text(0), "c");
    // No entry has the first tag, so the second one is used.
    EXPECT_EQ(SearchData2(package, "T32", "TM3").text(0), "bc");
    EXPECT_EQ(PackageWord(package, 1).text(0), "abc");
    for (const Bytes absent : {SearchData(package, "M"), SearchData(package, "MD", 2), SearchData({}, "MD"),
                               PackageWord(package, 0), PackageWord(package, 4)}) {
        EXPECT_FALSE(absent);
    }
}

TEST_F(Package, DamageNeverLeadsOutsideIt) {
    // At 28 bytes the table is whole, but the first entry would start right at the end and is
    // still absent.
    for (std::size_t size = 0; size <= 28; ++size) {
        EXPECT_FALSE(SearchData(loadBlob({kPackage.begin(), kPackage.begin() + size}), "MD")) << size;
    }
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        const Bytes package = loadBlob(kPackage);
        package.data()[random() % package.size()] = random();
        // The changed byte may hide the entry; if one is found, it must still end with the
        // package.
        if (const Bytes entry = SearchData(package, "MD", 1)) {
            EXPECT_EQ(entry.data() + entry.size(), package.data() + package.size());
        }
        cHeap::free(package.data());
    }
}

}  // namespace
