/*
 * Checks that fitting() narrows a line that is too wide to between 200 and 224 for a limit of 224,
 * keeps its height, and leaves a line that fits at stretch 1.
 */
#include <gtest/gtest.h>

#include "disc/sample/ui/paint.h"

namespace {

using disc::Typeface;
using disc::TypeStyle;

TEST(Lettering, ALineTooWideIsNarrowedJustEnoughToFit) {
    const TypeStyle sign{.height = 34};
    ASSERT_GT(Typeface(sign).widthOf("LUCKY SEVENS"), 224) << "the case needs a name that does not fit";
    const TypeStyle narrowed = disc::paint::fitting("LUCKY SEVENS", sign, 224);
    EXPECT_LE(Typeface(narrowed).widthOf("LUCKY SEVENS"), 224);
    EXPECT_GT(Typeface(narrowed).widthOf("LUCKY SEVENS"), 200) << "no narrower than it has to be";
    EXPECT_EQ(narrowed.height, sign.height);

    EXPECT_EQ(disc::paint::fitting("SLOTS", sign, 224).stretch, 1);
}

}  // namespace
