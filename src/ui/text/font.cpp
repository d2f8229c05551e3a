/*
 * Draws text as textured GS sprites, one per glyph, in packets built afresh each frame. The top
 * four bits of a code pick a bound font kind and the low twelve a glyph in it. resetPacket()
 * starts the frame's area; then each run goes beginText(), drawChar() for its glyphs, and
 * endText(), which links the run into the ordering table. The calls share cur, runStart and
 * loadedKind, so runs cannot be nested.
 */
#include "ui/text/font.h"

#include "core/debug/debug_text.h"
#include "core/package.h"
#include "core/sys.h"
#include "core/system/screen.h"
#include "platform/gfx/packet_writer.h"
#include "platform/kernel/arena.h"
#include "platform/kernel/log.h"
#include "render/screen/primitives.h"
#include "render/texture/image.h"
#include "render/texture/vram_layout.h"

cFont Font;

namespace {

// Must cover all that drawChar() writes for one glyph, since the writer works in a block of
// exactly this size.
constexpr u32 kGlyphQuads = 9;
constexpr f32 kFullHeight = 448;

struct SheetPacket {
    UploadBlock image;
    UploadBlock palettes;
    std::array<Quad, 6> registers;
};

constexpr u32 glyphIndex(u16 code) {
    return code & 0xfff;
}

// A zero in any field fails. drawChar() divides by cellWidth, so a kind must not be bound without
// this check.
bool hasAllFields(const FontHeader& header) {
    return header.marker && header.sheetWidth && header.sheetHeight && header.cellWidth && header.cellHeight;
}

bool hasAllFields(const BundleHeader& header) {
    return header.entryWord && header.areaWidth && header.areaHeight && header.textureRecords && header.clutRecords;
}

// How far before its position a glyph of this size starts.
f32 lead(Flags<FontAlign> align, FontAlign start, FontAlign middle, FontAlign end, f32 size) {
    // For a size of 20 this is 0, 10 or 20. With no flag set the glyph starts at its position.
    return align.has(start) ? 0 : align.has(middle) ? size / 2 : align.has(end) ? size : 0;
}

gs::Uv texel(s32 u, s32 v) {
    // Half a texel is added so that the coordinate falls on the texel's centre.
    return {u * gs::kSubpixels + gs::kSubpixels / 2, v * gs::kSubpixels + gs::kSubpixels / 2};
}

template <typename Position>
Position pixel(f32 x, f32 y, f32 z) {
    // Callers give y on a screen 448 lines high, whatever the display's height: 224 is always the
    // middle.
    const GpVertex vertex = GpConvertVertex({x, y * (DisplayHf / kFullHeight), z}, GpSpace::Screen);
    return {vertex.x, vertex.y, vertex.z / gs::kSubpixels};
}

}  // namespace

bool IsAsianLanguage() {
    return Sys.language == Language::Japanese || Sys.language == Language::Korean;
}

bool IsEuropeanLanguage() {
    return IsEuropean(Sys.language);
}

void cFont::systemInit() {
    const auto bind = [this](eFontKind fontKind, u32 sheet, u32 attributes) {
        setTextureAddr(fontKind, SearchData(Sys.langBin, "MST", sheet), SearchData(Sys.langBin, "MSA", attributes));
    };
    kind = {};
    maxUsed = 0;
    bind(eFontKind::System, 0, 0);
    if (Sys.language == Language::Japanese) {
        bind(eFontKind::SystemExtra, 1, 1);
        bind(eFontKind::Menu, 2, 2);
    } else {
        // Outside Japanese and Korean the menu font shares sheet 0 with the system font and
        // differs only in its glyph attributes.
        bind(eFontKind::Menu, Sys.language == Language::Korean ? 1 : 0, 1);
    }
}

void cFont::roomInit() {
    const u32 occurrence = IsAsianLanguage() ? 0 : base::toNumber(Sys.language);
    // Unbinding comes first because setTextureAddr() leaves the kind untouched when it rejects its
    // data; the previous room's font would otherwise stay bound.
    unbind(eFontKind::Room);
    setTextureAddr(eFontKind::Room, SearchData(Sys.roomPackage, "MST", occurrence),
                   SearchData(Sys.roomPackage, "MSA", occurrence));
}

void cFont::roomRelease() {
    unbind(eFontKind::Room);
    unbind(eFontKind::Layout);
}

void cFont::setTextureAddr(eFontKind fontKind, Bytes mst, Bytes msa) {
    const auto header = msa.read<FontHeader>();
    // Incomplete headers are passed over silently; only a sheet that fails the later checks is
    // logged.
    if (base::toNumber(fontKind) >= kFontKindCount || !hasAllFields(header) ||
        !hasAllFields(mst.read<BundleHeader>())) {
        return;
    }
    const auto sheet = TextureBundle::bind(mst);
    if (!sheet || sheet->entries().empty() || sheet->textureRecords().empty() || sheet->clutRecords().empty() ||
        header.cellWidth > header.sheetWidth) {
        platform::logBadData(msa, "font");
        return;
    }
    sheet->relocate();
    kind[base::toNumber(fontKind)] = {
        .mst = mst, .glyphs = msa.from(sizeof header), .header = header, .tex0 = sheet->entries()[0].tex0};
}

void cFont::unbind(eFontKind fontKind) {
    kind[base::toNumber(fontKind)] = {};
}

void cFont::move() {
    resetPacket();
    Moji_size_set(0, 0);
    printf(40, 300, 0, 0, "FONT USED  : 0x%08x", maxUsed);
}

void cFont::resetPacket() {
    // Reserved once, on the first call. The two halves alternate with the frame's parity, so a new
    // frame does not overwrite the packets of the one before.
    static const Bytes areas = platform::reserveMemory(2 * kPacketAreaSize);
    packet = areas.sub(Sys.parity() * kPacketAreaSize, kPacketAreaSize);
    cur = 0;
}

Bytes cFont::allocPacket(u32 size) {
    if (std::size_t{cur} + size >= packet.size()) {
        // Once a request fails, the area counts as full and later ones fail too, until
        // resetPacket(). endText() then gets no tail, so a run that did not fit is left out whole
        // instead of being linked without an end.
        cur = static_cast<u32>(packet.size());
        return {};
    }
    cur += size;
    maxUsed = std::max(maxUsed, cur);
    return packet.sub(cur - size, size);
}

void cFont::beginText() {
    runStart = cur = base::alignUp<u32>(cur, sizeof(Quad));
    // Makes the first glyph of every run upload its sheet again, as another run may have replaced
    // it in video memory.
    loadedKind = nullptr;
}

void cFont::setDrawEnv(COL runColor, s32 runMode, eOtType runLayer, s32 priority, f32 a, f32 b, f32 c) {
    color = runColor;
    mode = static_cast<s16>(runMode);
    runParam = {a, a, b, c};
    // setOt() resets the priority to the default, so setOtPri() has to follow it.
    setOt(runLayer);
    setOtPri(priority);
}

void cFont::setOt(eOtType runLayer) {
    layer = runLayer;
    setOtPri(kDefaultPriority);
}

void cFont::setOtPri(s32 priority) {
    const s32 usual = layer == eOtType::Screen || layer == eOtType::Hud ? 2 : 1;
    pri = priority == kDefaultPriority ? usual : priority;
}

// Puts the sheet's upload into the packet ahead of the glyphs that use it. All kinds load to the
// same place in video memory, so a run that changes between kinds uploads at each change.
bool cFont::loadTexture(const Kind& font) {
    const auto sheet = TextureBundle::bind(font.mst);
    const Bytes memory = sheet ? allocPacket(sizeof(SheetPacket)) : Bytes();
    if (!memory) {
        return false;
    }
    auto& setUp = *::new (memory.data()) SheetPacket;
    setUp.image.set(sheet->textureUpload(0, vram::kTextImages));
    setUp.palettes.set(sheet->clutUpload(0, vram::kSpriteClut));
    gs::PacketWriter writer(setUp.registers);
    writer.beginDirect();
    writer.putGif(gs::kBilinear, gs::kBlendMix, gs::Test{.alpha = gs::AlphaTest::Greater, .reference = 1},
                  gs::Clamp{.u = gs::Wrap::Clamp, .v = gs::Wrap::Clamp});
    writer.endDirect();
    loadedKind = &font;
    return true;
}

// Returns the scaled width of the glyph, or 0 if nothing was drawn.
s32 cFont::drawChar(u16 code, f32 x, f32 y, f32 z) {
    const Kind* font = kindOf(code);
    const auto glyph = glyphOf(code);
    // A glyph is found only if its kind is bound, so font is not null once the first test has
    // passed.
    if (!glyph || (font != loadedKind && !loadTexture(*font))) {
        return 0;
    }
    const auto memory = allocPacket(kGlyphQuads * sizeof(Quad)).array<Quad>(0, kGlyphQuads);
    if (memory.empty()) {
        return 0;
    }

    const FontHeader& header = font->header;
    // Two glyphs share each cell and are told apart by palette: index 7 is cell 3 with the second
    // palette, index 6 the same cell with the first.
    const s32 cell = glyphIndex(code) / 2;
    const s32 cellsPerRow = header.sheetWidth / header.cellWidth;
    const s32 u = glyph->left + header.cellWidth * (cell % cellsPerRow);
    const s32 v = header.cellHeight * (cell / cellsPerRow);
    // Takes one texel off the top and bottom of the sampled area; the sprite keeps its full
    // height.
    const s32 trim = IsEuropeanLanguage() || base::toNumber(Sys.language) < 0 ? 1 : 0;

    auto tex0 = gs::decode<gs::Tex0>(font->tex0);
    tex0.block += vram::kTextImages;
    tex0.useAlpha = true;
    tex0.clutBlock = vram::kSpriteClut + glyphIndex(code) % 2;

    const f32 width = static_cast<f32>(glyph->width()) * scaleX;
    const f32 height = header.cellHeight * scaleY;
    x -= lead(align, FontAlign::Left, FontAlign::Centre, FontAlign::Right, width);
    y -= lead(align, FontAlign::Top, FontAlign::Middle, FontAlign::Bottom, height);

    gs::PacketWriter writer(memory);
    writer.beginDirect();
    writer.putGif(tex0);
    writer.beginGif({.prim = gs::Prim{.shape = gs::Shape::Sprite, .textured = true, .blended = true, .uv = true}});
    // Xyz3 sets the first corner without a drawing kick; Xyz2 sets the opposite corner and draws
    // the sprite.
    writer.set(gs::Rgbaq{color}, texel(u, v + trim), pixel<gs::Xyz3>(x, y, z),
               texel(u + glyph->width(), v + header.cellHeight - trim), pixel<gs::Xyz2>(x + width, y + height, z));
    writer.endGif();
    writer.endDirect();
    return base::toInt(width);
}

void cFont::endText() {
    if (Quad* tail = allocPacket(sizeof(Quad)).at<Quad>()) {
        *tail = dma::end(0, vif::kFlush);
        OtLinkPacketTail(Ot_work, layer, pri, packet.at<Quad>(runStart), tail);
    }
}

const cFont::Kind* cFont::kindOf(u16 code) const {
    const u32 number = code >> 12;
    return number < kFontKindCount && kind[number].mst ? &kind[number] : nullptr;
}

std::optional<GlyphWord> cFont::glyphOf(u16 code) const {
    const Kind* font = kindOf(code);
    const auto glyph = font ? font->glyphs.tryRead<GlyphWord>(glyphIndex(code) * sizeof(GlyphWord)) : std::nullopt;
    // A glyph without width counts as missing, so drawing and measuring agree on it.
    return glyph && glyph->width() > 0 ? glyph : std::nullopt;
}

s32 cFont::getCharWidth(u16 code) const {
    if (code == 0) {
        // Code 0 has a fixed width and needs no font. Widths here are unscaled, unlike the result
        // of drawChar().
        return IsAsianLanguage() ? 8 : 4;
    }
    const auto glyph = glyphOf(code);
    return glyph ? glyph->width() : 0;
}

s32 cFont::getFontHeight(u16 code) const {
    const Kind* font = kindOf(code);
    return font ? font->header.cellHeight : 0;
}

s32 cFont::getCharTop(u16 code) const {
    const auto glyph = glyphOf(code);
    // With a cell 24 high and a top of 20 this gives 4.
    return code != 0 && glyph ? getFontHeight(code) - static_cast<s32>(glyph->top) : 0;
}

u8 cFont::getCharClass(u16 code) const {
    return glyphOf(code).value_or(GlyphWord{}).charClass;
}
