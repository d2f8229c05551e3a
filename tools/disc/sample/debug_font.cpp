// The debug text's font: 5 x 7 letters in cells of 8 x 8, drawn here sixteen to a band.
// The places of ` { | } hold the signs of the cross, square, triangle and circle buttons.

#include "core/disc/file_names.h"
#include "disc/formats/image_writer.h"
#include "disc/sample/sample_disc.h"

namespace disc {

namespace {

// The side of a cell in pixels on the sheet, and also the number of kArt lines in one band. The
// eighth line of a band is needed for the underscore and for tails such as those of g, p and the
// comma.
constexpr int kCell = 8;
// Has to agree with the width of the sheet in addDebugFont: 256 / 8 = 32. If only one of them
// changed, pixels would be looked up in the wrong letters.
constexpr int kCellsPerRow = 32;
// Half of kCellsPerRow, so one row of the sheet takes its letters from two bands of the art.
constexpr int kGlyphsPerBand = 16;
// Five columns of a letter and a blank one after it. A line of kArt therefore needs 16 * 6 = 96
// characters, trailing spaces included, because at() throws when it is asked for a place past the
// end.
constexpr int kArtPitch = 6;

// clang-format off
constexpr std::string_view kArt[] = {
    "        #    # #   # #    #   ##     ##     #      #   #                                      # ",
    "        #    # #   # #   #### ##  # #  #    #     #     #     #     #                         # ",
    "        #         ##### # #      #  # #    #     #       #  # # #   #                        #  ",
    "        #          # #   ###    #    #           #       #   ###  #####       #####         #   ",
    "        #         #####   # #  #    # # #        #       #  # # #   #                      #    ",
    "                   # #  ####  #  ## #  #          #     #     #     #    ##          ##   #     ",
    "        #          # #    #      ##  ## #          #   #                  #          ##   #     ",
    "                                                                         #                      ",

    " ###    #    ###   ###     #  #####  ###  #####  ###   ###                 #         #     ###  ",
    "#   #  ##   #   # #   #   ##  #     #         # #   # #   #  ##    ##     #           #   #   # ",
    "#  ##   #       #     #  # #  ####  #        #  #   # #   #  ##    ##    #    #####    #      # ",
    "# # #   #     ##    ##  #  #      # ####    #    ###   ####             #               #    #  ",
    "##  #   #    #        # #####     # #   #   #   #   #     #  ##    ##    #    #####    #    #   ",
    "#   #   #   #     #   #    #  #   # #   #   #   #   #     #  ##     #     #           #         ",
    " ###   ###  #####  ###     #   ###   ###    #    ###   ###         #       #         #      #   ",
    "                                                                                                ",

    " ###   ###  ####   ###  ####  ##### #####  ###  #   #  ###    ### #   # #     #   # #   #  ###  ",
    "#   # #   # #   # #   # #   # #     #     #   # #   #   #      #  #  #  #     ## ## ##  # #   # ",
    "# ### #   # #   # #     #   # #     #     #     #   #   #      #  # #   #     # # # ##  # #   # ",
    "# # # ##### ####  #     #   # ####  ####  #  ## #####   #      #  ##    #     # # # # # # #   # ",
    "# ### #   # #   # #     #   # #     #     #   # #   #   #      #  # #   #     #   # #  ## #   # ",
    "#     #   # #   # #   # #   # #     #     #   # #   #   #   #  #  #  #  #     #   # #  ## #   # ",
    " #### #   # ####   ###  ####  ##### #      #### #   #  ###   ##   #   # ##### #   # #   #  ###  ",
    "                                                                                                ",

    "####   ###  ####   #### ##### #   # #   # #   # #   # #   # #####  ###  #      ###    #         ",
    "#   # #   # #   # #       #   #   # #   # #   # #   # #   #     #  #    #        #   # #        ",
    "#   # #   # #   # #       #   #   # #   # #   #  # #   # #     #   #     #       #  #   #       ",
    "####  #   # ####   ###    #   #   # #   # # # #   #     #     #    #      #      #              ",
    "#     # # # # #       #   #   #   #  # #  # # #  # #    #    #     #       #     #              ",
    "#     #  #  #  #      #   #   #   #  # #  ## ## #   #   #   #      #        #    #              ",
    "#      ## # #   # ####    #    ###    #   #   # #   #   #   #####  ###      #  ###              ",
    "                                                                                          ##### ",

    "            #               #         ##        #       #      #  #      ##                     ",
    "#   #       #               #        #          #                 #       #                     ",
    " # #   ###  ####   ####  ####  ###  ####   #### ####   ##     ##  #  #    #   ## #  ####   ###  ",
    "  #       # #   # #     #   # #   #  #    #   # #   #   #      #  # #     #   # # # #   # #   # ",
    " # #   #### #   # #     #   # #####  #    #   # #   #   #      #  ##      #   # # # #   # #   # ",
    "#   # #   # #   # #     #   # #      #     #### #   #   #      #  # #     #   # # # #   # #   # ",
    "       #### ####   ####  ####  ####  #        # #   #  ###  #  #  #  #   ###  # # # #   #  ###  ",
    "                                           ###               ##                                 ",

    "                         #                                                                      ",
    "                         #                                        #####   #    ###              ",
    "####   #### # ##   #### ####  #   # #   # #   # #   # #   # ##### #   #  # #  #   #  #          ",
    "#   # #   # ##    #      #    #   # #   # #   #  # #  #   #    #  #   #  # #  #   # # # #       ",
    "#   # #   # #      ###   #    #   # #   # # # #   #   #   #   #   #   # #   # #   #    #        ",
    "####   #### #         #  #    #   #  # #  # # #  # #   ####  #    ##### #####  ###              ",
    "#         # #     ####    ##   ####   #    # #  #   #     # #####                               ",
    "#         #                                            ###                                      ",
};
// clang-format on

bool isInk(int x, int y) {
    // Cells are counted from left to right and then down. The art begins with the space, so a
    // glyph's number is its ASCII code less 32. 'A' is 65, hence glyph 33: pixel (10, 8) gives 8 /
    // 8 * 32 + 10 / 8 = 33.
    const int glyph = y / kCell * kCellsPerRow + x / kCell;
    // The division has to drop its remainder before the multiplication, to find the first line of
    // the glyph's band. For glyph 33 and y = 8 that is 33 / 16 * 8 + 0 = 16, the top line of the
    // third band.
    const std::size_t row = glyph / kGlyphsPerBand * kCell + y % kCell;
    // Moves the letter one pixel to the right: the six columns of the art fall on pixels 1 to 6 of
    // the cell, and pixels 0 and 7 stay clear. Pixel 10 is column 1.
    const int column = x % kCell - 1;
    return row < std::size(kArt) && column >= 0 && column < kArtPitch &&
           kArt[row].at(glyph % kGlyphsPerBand * kArtPitch + column) == '#';
}

}  // namespace

void addDebugFont(SampleDisc& disc) {
    // Four rows of 32 cells; the lowest has no art and comes out clear.
    const Image sheet = Image::generate(256, 32, [](int x, int y) { return isInk(x, y) ? kWhite : kClear; });
    // The sheet has just two colours, so four-bit indices lose nothing.
    const Blob file = writeTim2(sheet, Depth::Indexed4);
    // Both paths get the same picture, so a change to the art shows in both fonts.
    disc.addFile(kDebugFontPath, file);
    disc.addFile(kSecondDebugFontPath, file);
}

}  // namespace disc
