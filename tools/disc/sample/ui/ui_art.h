// The pictures of the sample cockpit. A sprite sends its whole texture each time it is drawn, so they are small and
// separate.
#pragma once

#include "disc/formats/image.h"
#include "disc/formats/layout_writer.h"
#include "ui/text/message_format.h"

namespace disc {

// Entries of the system package's texture table. The white ones take their colour from the element.
namespace art {
inline constexpr TextureRef kSolid{1};
inline constexpr TextureRef kTube{2};
inline constexpr TextureRef kTrough{3};
inline constexpr TextureRef kTroughEnd{4};
inline constexpr TextureRef kGlow{5};
inline constexpr TextureRef kRing{6};
inline constexpr TextureRef kBurst{7};
inline constexpr TextureRef kArrow{8};
inline constexpr TextureRef kMedal{9};
inline constexpr TextureRef kEmblem{10};
inline constexpr TextureRef kBand{11};
inline constexpr TextureRef kCard{12};
inline constexpr TextureRef kDarkness{13};
inline constexpr TextureRef kOrb{15};
inline constexpr TextureRef kCoin{16};
inline constexpr TextureRef kKey{17};
inline constexpr TextureRef kKeyCard{18};
inline constexpr TextureRef kStick{19};
inline constexpr TextureRef kWarning{20};
inline constexpr TextureRef kRadarFace{21};
inline constexpr TextureRef kVignette{22};
inline constexpr TextureRef kGauges{23};
inline constexpr TextureRef kButtons{system_texture::kButtons};
inline constexpr TextureRef kStripes{25};
inline constexpr TextureRef kWordLevel{34};
inline constexpr TextureRef kWordMax{35};
inline constexpr TextureRef kWordLevelUp{36};
inline constexpr TextureRef kWordLevelDown{37};
inline constexpr TextureRef kWordGameOver{38};
inline constexpr TextureRef kWordDefeated{39};
inline constexpr TextureRef kWordContinue{40};
inline constexpr TextureRef kWordQuit{41};
inline constexpr TextureRef kWordConfirm{42};
inline constexpr TextureRef kWordLoading{43};

// The middle of a texture that is stretched sideways, clear of the edges where filtering wraps around.
inline constexpr UvRect kStretched{0.25f, 0.03f, 0.75f, 0.97f};

// The rows of kGauges.
enum class GaugeRow { Frame, Life, Loss, Flash };
constexpr UvRect gaugeRow(GaugeRow row) {
    const f32 top = base::toNumber(row) / 4.0f;
    return {0.25f, top + 0.02f, 0.75f, top + 0.23f};
}
}  // namespace art

// The screen's pixels are wider than high: a round picture is drawn this much narrower.
inline constexpr f32 kRoundWidth = 0.9f;

std::map<u32, Blob> systemTextures();

Blob defaultTexture();
Blob balloonTexture();
// A reel command's name: plain above, lit below.
Blob reelIcon(std::string_view name);

// For the layout files that rooms load.
Blob portraitTexture(u32 picture);
Blob bossBarSheet(bool paleTrails);
Blob panelTexture();
// A slanted word that fills the picture's height, shaded downwards from one colour to the other.
Image word(std::string_view text, int width, int height, Rgba from, Rgba to);
Blob ticketTexture();

}  // namespace disc
