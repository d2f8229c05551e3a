/*
 * Turns points, colours and images into GS packets and links them into the ordering table Ot_work.
 * GpConvertVertex first brings the points into fixed point. The flat builders then let buildFlat
 * fill a packet and link it themselves, while the textured ones hand a style and a vertex callback
 * to drawTextured, which adds the uploads and links the result. Glyphs carry no upload and rely on
 * a texture that Gp_select_texture put in place earlier in the sending order. Options pass through
 * honoured first, so the shared helpers see just the flags that the calling builder supports.
 */
#include "render/screen/primitives.h"

#include "core/system/screen.h"
#include "platform/gfx/packet_writer.h"
#include "render/camera/camera.h"
#include "render/packet_area.h"
#include "render/texture/image.h"

namespace {

// A larger depth is nearer, so GEqual lets a later primitive cover an earlier one at the same
// depth.
constexpr gs::Test kDepthTested{.depth = gs::DepthTest::GEqual};
// Alpha 0 and 1 fail this test, 2 passes.
constexpr gs::Test kSpriteTest{.alpha = gs::AlphaTest::Greater, .reference = 1, .depth = gs::DepthTest::GEqual};
// Glyphs are drawn without blending, so this test alone cuts them out of their background: texels
// below full alpha fail.
constexpr gs::Test kGlyphTest{.alpha = gs::AlphaTest::GEqual, .reference = gs::kFull, .depth = gs::DepthTest::GEqual};

constexpr Flags<GpFlag> kCrops = GpFlag::CropEnd | GpFlag::CropStart;

// The options that a builder honours.
GP_INFO honoured(const GP_INFO* info, Flags<GpFlag> flags) {
    // No info means default options. Unsupported flags are masked off while their values stay in
    // the struct, so those values must not be read without testing the flag.
    GP_INFO options = info ? *info : GP_INFO{};
    options.flags = options.flags & flags;
    return options;
}

gs::Test testOf(const GP_INFO& options, const gs::Test& standard) {
    // The caller's test replaces the standard one as a whole. A sprite given a test that names
    // just a depth method no longer has the alpha condition of kSpriteTest.
    return options.flags.has(GpFlag::Test) ? options.test : standard;
}

// ---- Vertices

template <std::size_t N>
std::array<GpVertex, N> convertAll(std::span<const cVec, N> points, GpSpace space) {
    std::array<GpVertex, N> vertices;
    std::ranges::transform(points, vertices.begin(), [&](const cVec& point) { return GpConvertVertex(point, space); });
    return vertices;
}

bool isDrawable(const GpVertex& vertex) {
    // The register holds x and y as 16-bit 12.4 numbers, so the range runs from 1/16 to 4095
    // 15/16. GpVertex is 64 bits wide so that a value beyond it can still be recognised here,
    // before the register narrows it.
    return vertex.x >= 1 && vertex.x <= 0xffff && vertex.y >= 1 && vertex.y <= 0xffff;
}

bool isDrawableInFront(const GpVertex& vertex) {
    // The depth is still in 12.4 here, so the smallest one accepted is 1/16.
    return isDrawable(vertex) && vertex.z >= 1;
}

u32 depthPriority(const GpVertex& vertex) {
    constexpr s64 kSlots = 0x400;
    constexpr s64 kBias = 50;
    // The shift by 8 drops the four fraction bits and divides the depth by 16; nearer points get
    // lower slots down to the bias. Depth 8000 is 128000 in 12.4, 500 after the shift, and gives
    // 1024 - 500 + 50 = 574. Depth 0 would give 1074 and is capped at 1023. The mask and the cap
    // keep the answer between 50 and 1023 whatever the depth.
    return static_cast<u32>(std::min(((kSlots - (vertex.z >> 8)) & 0xfff) + kBias, kSlots - 1));
}

// Lines and shaded quads keep the caller's priority only in these layers.
bool isOverlay(eOtType layer) {
    return layer == eOtType::Screen || layer == eOtType::Debug;
}

u32 polygonPriority(const GpVertex& first, GpSpace space, eOtType layer, u32 priority) {
    // The first vertex stands for the whole polygon. In screen space, or in a layer other than
    // Sorted, the caller's priority stands.
    return space == GpSpace::World && layer == eOtType::Sorted ? depthPriority(first) : priority;
}

// The first vertex starts the primitive and draws nothing.
void putPosition(gs::PacketWriter& out, const GpVertex& vertex, std::size_t index) {
    // The register takes x and y in 12.4 but the depth as a whole number, so z alone loses its
    // fraction bits here.
    const gs::Xyz2 position{vertex.x, vertex.y, vertex.z >> 4};
    out.setBits(index == 0 ? gs::Reg::Xyz3 : gs::Reg::Xyz2, gs::bits(position));
}

// ---- Packets

template <typename Packet>
std::span<Quad> quadsBehind(Packet& packet, std::size_t count) {
    // The vertices have no member of their own; they lie directly behind the struct. The count
    // must not exceed the extra quads that GpPacketNew was asked for.
    return {reinterpret_cast<Quad*>(&packet + 1), count};
}

// Hands everything from behind `head` to the last of the `writes` to the GIF.
template <typename Packet>
void announce(Packet& packet, const gs::Prim& prim, std::size_t writes) {
    // The DMA count leaves out the tag that carries it, so counting starts at setupTag. Uploads
    // lying in front of head are left out too. A flat line has 5 fixed quads and 3 writes (one
    // colour, two positions), which makes 8; a textured sprite has 8 and 5, which makes 13.
    const auto count = static_cast<gs::Number>((sizeof(Packet) - offsetof(Packet, setupTag)) / sizeof(Quad) + writes);
    // The flush lets transfers already under way to the GIF finish before this data goes in. The
    // same count serves the DMA tag and the direct code, since both measure the same quads.
    packet.head = dma::cnt(count, vif::kFlush, vif::direct(count));
    packet.primitiveTag = gif::Tag{.loops = static_cast<gs::Number>(writes), .prim = prim}.quad();
}

// One colour shades it flat; otherwise there is one for each vertex.
GpFlatPacket* buildFlat(gs::Shape shape, std::span<const GpVertex> vertices, std::span<const u32> colors,
                        const GP_INFO& options = {}) {
    constexpr gs::Reg kAny = gs::Reg::AddressData;
    // A quad with one colour needs 5 writes, one with four colours 8.
    const std::size_t writes = vertices.size() + colors.size();
    auto* packet = GpPacketNew<GpFlatPacket>(writes);
    if (!packet) {
        return nullptr;
    }
    announce(*packet, {.shape = shape, .gouraud = colors.size() > 1, .blended = true}, writes);
    // One loop of three address-and-data writes covers flush, alpha and test. A further register
    // in GpFlatPacket would need a higher count here. The tag is not the last one, because
    // primitiveTag follows in the same GIF packet.
    packet->setupTag =
        gif::Tag{.loops = 1, .last = false, .registerCount = 3, .registers = gif::registerList(kAny, kAny, kAny)}
            .quad();
    packet->flush = gs::write(gs::TexFlush{});
    packet->alpha = gs::write(options.flags.has(GpFlag::Alpha) ? options.alpha : gs::kBlendMix);
    packet->test = gs::write(testOf(options, kDepthTested));

    gs::PacketWriter out(quadsBehind(*packet, writes));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The colour has to precede its position, since writing the position takes up the current
        // colour. With a single colour this runs for the first vertex, and the register keeps that
        // colour for the others.
        if (i < colors.size()) {
            out.set(gs::Rgbaq{colors[i]});
        }
        putPosition(out, vertices[i], i);
    }
    return packet;
}

struct TexturedVertex {
    GpVertex position;
    gs::St st;
};

// The colour, then a pair for each vertex. The tail tag follows.
constexpr std::size_t texturedWrites(std::size_t vertices) {
    // A sprite with two vertices takes 5 writes, a strip of four takes 9, and no vertices still
    // take 1 for the colour.
    return 1 + 2 * vertices;
}

// Writes what follows the fixed part of a textured packet, and answers its tail.
template <typename Packet, typename VertexAt>
Quad* putTexturedVertices(Packet& packet, const gs::Prim& prim, u32 color, std::size_t count, VertexAt vertexAt) {
    announce(packet, prim, texturedWrites(count));
    // One quad more than was announced: the tail is a DMA tag, not data for the GIF, so it must
    // stay out of the counts. Whoever allocates the packet has to ask for the same extra quad.
    const std::span<Quad> rest = quadsBehind(packet, texturedWrites(count) + 1);
    gs::PacketWriter out(rest);
    out.set(gs::Rgbaq{color});
    for (std::size_t i = 0; i < count; ++i) {
        const TexturedVertex vertex = vertexAt(i);
        // The texture coordinates go first, because the position write that follows takes them up
        // for its vertex.
        out.set(vertex.st);
        putPosition(out, vertex.position, i);
    }
    // A cnt tag makes the DMA look for its next tag right behind the data it counted, which is
    // where this one lands.
    out.put(dma::end(0, vif::kFlush));
    return &rest.back();
}

// ---- Images

struct Texture {
    Bytes image;
    u32 block = 0;
    u32 clutBlock = 0;
    // Read from the image unless the builder names the kind, as Gp_draw_spriteFT4Tim2 does. The
    // initialiser uses image, so kind must stay declared after it.
    ImageKind kind = VramImageKind(image);
};

bool setUploads(GpTexturedPacket& packet, const ImageUpload& image, const ImageUpload& clut, const gs::Tex0& tex0) {
    packet.image.set(image);
    packet.clut.set(clut);
    packet.tex0 = gs::write(tex0);
    // 16- and 24-bit texels take their alpha from a register that would otherwise make them clear. The uploads have
    // flushed already.
    const gs::TexA opaque{.alpha0 = tex0.format == gs::Format::Ct24 ? gs::kFull : 0, .alpha1 = gs::kFull};
    // A 24-bit texel takes alpha0 and so becomes opaque. A 16-bit texel picks by its top bit: set
    // gives alpha1, which is full, and clear gives alpha0, which is 0 for this format.
    const bool hasOwnAlpha = tex0.format != gs::Format::Ct24 && tex0.format != gs::Format::Ct16;
    // Either choice is a single register write, so both fit the one quad and the loop count in
    // setupTag stays the same.
    packet.flush = hasOwnAlpha ? gs::write(gs::TexFlush{}) : gs::write(opaque);
    // The answer comes after everything has been written. On false drawTextured answers null and
    // the half-finished packet is never linked.
    return image.fits() && clut.fits();
}

bool setPictureUploads(GpTexturedPacket& packet, const Texture& texture, const TexturePicture& picture,
                       const ImageUpload& image) {
    // An 8-bit picture has 256 colours, sent as a block of 16 by 16. The other formats get 8 by 2,
    // the 16 colours of a 4-bit picture.
    const bool wideClut = picture.format == gs::Format::T8;
    const ImageUpload clut = Gp_tex_clutBlock(texture.clutBlock, wideClut ? 16 : 8, wideClut ? 16 : 2, picture.colors);
    return setUploads(packet, image, clut, picture.tex0(texture.block, texture.clutBlock));
}

bool Gp_tex_setTim2(GpTexturedPacket& packet, const Texture& texture) {
    const auto picture = TexturePicture::ofTim2(texture.image);
    // A picture that cannot be read gives false before anything in the packet is touched.
    return picture && setPictureUploads(packet, texture, *picture, picture->rawUpload(texture.block));
}

bool Gp_tex_setPicture(GpTexturedPacket& packet, const Texture& texture) {
    const auto picture = TexturePicture::ofSwizzled(texture.image);
    // This differs from the TIM2 path in how the picture is read and which upload it makes; the
    // colour table and registers are shared.
    return picture && setPictureUploads(packet, texture, *picture, picture->swizzledUpload(texture.block));
}

bool Gp_tex_setBundle(GpTexturedPacket& packet, const Texture& texture) {
    const auto bundle = TextureBundle::bind(texture.image);
    if (!bundle) {
        return false;
    }
    bundle->relocate();
    auto tex0 = gs::decode<gs::Tex0>(bundle->entries().front().tex0);
    // The bundle's block counts from the start of its own image, so the target is added: block
    // 0x40 drawn at 0x1000 samples from 0x1040. The table's address is replaced instead, because
    // the table goes exactly to clutBlock. Of the bundle's contents the first entry, texture and
    // table are used.
    tex0.block += texture.block;
    tex0.clutBlock = texture.clutBlock;
    tex0.useAlpha = true;

    // A direct-colour bundle needs no table, but the block has to send something: it gets the first pixels.
    const ImageUpload image = bundle->textureUpload(0, texture.block);
    const ImageUpload clut = bundle->clutRecords().empty() ? Gp_tex_clutBlock(texture.clutBlock, 8, 2, image.pixels)
                                                           : bundle->clutUpload(0, texture.clutBlock);
    return setUploads(packet, image, clut, tex0);
}

bool setTexture(GpTexturedPacket& packet, const Texture& texture) {
    switch (texture.kind) {
        case ImageKind::Tim2: return Gp_tex_setTim2(packet, texture);
        case ImageKind::Swizzled: return Gp_tex_setPicture(packet, texture);
        case ImageKind::Bundle: return Gp_tex_setBundle(packet, texture);
        // A pack of this kind ends in false, so a builder given one answers null.
        case ImageKind::Tm3Pack: break;
    }
    return false;
}

// ---- Textured primitives

struct TexturedStyle {
    // The sprite builders fill this struct by position, so the order of its fields must match
    // their lists.
    gs::Shape shape{};
    u32 color = 0;
    gs::Test test = kDepthTested;  // unless the options replace it
    GP_INFO options;
    eOtType layer{};
    u32 priority = 0;
};

template <typename VertexAt>
GpTexturedPacket* drawTextured(const Texture& texture, const TexturedStyle& style, std::size_t count,
                               VertexAt vertexAt) {
    // The extra quad holds the tail tag behind the vertices.
    auto* packet = GpPacketNew<GpTexturedPacket>(texturedWrites(count) + 1);
    if (!packet || !setTexture(*packet, texture)) {
        return nullptr;
    }
    // Six loops of one register each: flush, alpha, test, clamp, tex0 and tex1. setTexture has
    // already written flush and tex0; the other four follow here.
    packet->setupTag = gif::Tag{.loops = 6, .last = false}.quad();
    packet->alpha = gs::write(gs::kBlendMix);
    packet->test = gs::write(testOf(style.options, style.test));
    packet->clamp = gs::write(style.options.flags.has(GpFlag::Clamp) ? style.options.clamp : gs::Clamp{});
    packet->tex1 = gs::write(gs::kBilinear);

    const gs::Prim prim{.shape = style.shape, .textured = true, .blended = true};
    Quad* tail = putTexturedVertices(*packet, prim, style.color, count, vertexAt);
    // Linked from the image upload rather than from head, so that the texture and its table are
    // sent before the vertices that sample them.
    OtLinkPacketTail(Ot_work, style.layer, style.priority, &packet->image.head, tail);
    return packet;
}

// The corners of the texture rectangle, in strip order.
std::array<gs::St, 4> textureCorners(const GP_INFO& options) {
    const auto& st = options.st;
    // Four explicit pairs win when TexRect is set as well.
    if (options.flags.has(GpFlag::TexPerVertex)) {
        return {{{st[0], st[1]}, {st[2], st[3]}, {st[4], st[5]}, {st[6], st[7]}}};
    }
    if (options.flags.has(GpFlag::TexRect)) {
        // The values 0, 0, 0.5, 1 give (0, 0), (0.5, 0), (0, 1) and (0.5, 1), the left half of the
        // texture.
        return {{{st[0], st[1]}, {st[2], st[1]}, {st[0], st[3]}, {st[2], st[3]}}};
    }
    return {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
}

// Keeps the given share of the distance from the anchor. With the anchor at x 100, the moving
// vertex at 300 and cropX 0.25, the answer is 150. A share of 1 changes nothing and 0 puts x and y
// on the anchor; the depth stays that of the moving vertex.
GpVertex cropped(const GpVertex& moving, const GpVertex& anchor, const GP_INFO& options) {
    return {.x = anchor.x + base::toInt(static_cast<f32>(moving.x - anchor.x) * options.cropX),
            .y = anchor.y + base::toInt(static_cast<f32>(moving.y - anchor.y) * options.cropY),
            .z = moving.z};
}

void crop(TexturedVertex& first, TexturedVertex& second, const GP_INFO& options) {
    // Kept because CropEnd overwrites the second position, while CropStart has to measure from
    // where it was before.
    const GpVertex uncropped = second.position;
    if (options.flags.has(GpFlag::CropEnd)) {
        second.position = cropped(uncropped, first.position, options);
        // The texture coordinates shrink by the same share as the position, so the picture is cut
        // off and not squeezed. From x 0 to 100 with s 0 to 1, a cropX of 0.25 ends at x 25 with s
        // 0.25.
        second.st = {base::lerp(first.st.s, second.st.s, options.cropX),
                     base::lerp(first.st.t, second.st.t, options.cropY)};
    }
    if (options.flags.has(GpFlag::CropStart)) {
        first.position = cropped(first.position, uncropped, options);
    }
}

std::array<TexturedVertex, 2> spriteVertices(std::span<const cVec, 2> corners, const GP_INFO& options) {
    const auto st = textureCorners(options);
    // The GS draws a sprite from two opposite corners, so the first and last entries of the strip
    // order are what it needs.
    std::array<TexturedVertex, 2> vertices = {{{GpConvertVertex(corners[0], GpSpace::Screen), st.front()},
                                               {GpConvertVertex(corners[1], GpSpace::Screen), st.back()}}};
    crop(vertices[0], vertices[1], options);
    return vertices;
}

GpTexturedPacket* drawSprite(std::span<const cVec, 2> corners, const Texture& texture, const TexturedStyle& style) {
    const auto vertices = spriteVertices(corners, style.options);
    return drawTextured(texture, style, vertices.size(), [&](std::size_t i) { return vertices[i]; });
}

}  // namespace

GpVertex GpConvertVertex(const cVec& point, GpSpace space) {
    // Multiplying by the subpixel count gives 12.4, so 10.5 becomes 168.
    const auto fixed = [](f32 value) -> s64 { return base::toInt(value * gs::kSubpixels); };
    if (space == GpSpace::Screen) {
        // Moves pixel coordinates into the GS's primitive space: x at half of DISPLAY_W lands on
        // gs::kScreenCentre, and y 0 lands on ScreenTopY.
        return {.x = fixed(point.x) + (gs::kScreenCentre - DISPLAY_W / 2) * gs::kSubpixels,
                .y = fixed(point.y) + ScreenTopY * gs::kSubpixels,
                .z = fixed(point.z)};
    }
    // The divisions by w do the perspective. No offset is added here, so screenMatrix itself must
    // lead into primitive coordinates.
    const cVec v = point * pCamWork->screenMatrix;
    return {fixed(base::divide(v.x, v.w)), fixed(base::divide(v.y, v.w)), fixed(base::divide(v.z, v.w))};
}

GpFlatPacket* Gp_draw_line(std::span<const cVec, 2> points, u32 color, GpSpace space, eOtType layer, u32 priority,
                           const GP_INFO* info) {
    const auto vertices = convertAll(points, space);
    GpFlatPacket* packet = buildFlat(gs::Shape::Line, vertices, {&color, 1}, honoured(info, GpFlag::Test));
    // The depth is not looked at. A line with an end outside the range is still answered, so a
    // packet in hand does not prove that it will be drawn.
    if (packet && std::ranges::all_of(vertices, isDrawable)) {
        OtLinkPacket(Ot_work, layer, isOverlay(layer) ? priority : depthPriority(vertices[0]), &packet->head);
    }
    return packet;
}

GpFlatPacket* Gp_draw_poly3(std::span<const cVec, 3> points, u32 color, GpSpace space, eOtType layer, u32 priority) {
    const auto vertices = convertAll(points, space);
    GpFlatPacket* packet = buildFlat(gs::Shape::Triangle, vertices, {&color, 1});
    if (packet && std::ranges::all_of(vertices, isDrawableInFront)) {
        // A world triangle is placed by its depth in any layer, unlike Gp_draw_poly4, which does
        // so in the Sorted layer alone.
        OtLinkPacket(Ot_work, layer, space == GpSpace::Screen ? priority : depthPriority(vertices[0]), &packet->head);
    }
    return packet;
}

GpFlatPacket* Gp_draw_poly4(std::span<const cVec, 4> points, u32 color, GpMode mode, const GP_INFO* info, eOtType layer,
                            u32 priority) {
    const GpSpace space = mode == GpMode::Screen || mode == GpMode::ScreenUnlinked ? GpSpace::Screen : GpSpace::World;
    const auto vertices = convertAll(points, space);
    GpFlatPacket* packet =
        buildFlat(gs::Shape::Strip, vertices, {&color, 1}, honoured(info, GpFlag::Test | GpFlag::Alpha));
    // A screen quad is linked whatever its coordinates, a world quad when its four corners are in
    // range and in front. The unlinked modes build and answer the packet without linking it.
    const bool shown =
        mode == GpMode::Screen || (mode == GpMode::World && std::ranges::all_of(vertices, isDrawableInFront));
    if (packet && shown) {
        OtLinkPacket(Ot_work, layer, polygonPriority(vertices[0], space, layer, priority), &packet->head);
    }
    return packet;
}

GpFlatPacket* Gp_draw_polyG4(std::span<const cVec, 4> points, std::span<const u32, 4> colors, GpSpace space,
                             eOtType layer, u32 priority) {
    const auto vertices = convertAll(points, space);
    GpFlatPacket* packet = buildFlat(gs::Shape::Strip, vertices, colors);
    if (packet) {
        // A world quad goes by its own depth unless it is in the Screen or Debug layer.
        const bool keepsPriority = isOverlay(layer) || space == GpSpace::Screen;
        OtLinkPacket(Ot_work, layer, keepsPriority ? priority : depthPriority(vertices[0]), &packet->head);
    }
    return packet;
}

GpTexturedPacket* Gp_draw_polyFT4(std::span<const cVec, 4> points, u32 color, GpSpace space, Bytes image, u32 block,
                                  u32 clutBlock, const GP_INFO* info, eOtType layer, u32 priority) {
    const auto positions = convertAll(points, space);
    const TexturedStyle style{
        .shape = gs::Shape::Strip,
        .color = color,
        .options = honoured(info, kCrops | GpFlag::TexRect | GpFlag::TexPerVertex | GpFlag::Test | GpFlag::Clamp),
        .layer = layer,
        .priority = polygonPriority(positions[0], space, layer, priority)};

    const auto st = textureCorners(style.options);
    std::array<TexturedVertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {positions[i], st[i]};
    }
    // Cropping moves the first two vertices, the top edge of the strip; the lower two stay in
    // place.
    crop(vertices[0], vertices[1], style.options);
    return drawTextured({image, block, clutBlock}, style, vertices.size(), [&](std::size_t i) { return vertices[i]; });
}

GpTexturedPacket* Gp_draw_polyFT4ex(std::span<const cVec> points, std::span<const f32> s, std::span<const f32> t,
                                    u32 color, GpSpace space, Bytes image, u32 block, u32 clutBlock,
                                    const GP_INFO* info, eOtType layer, u32 priority) {
    // The shortest list decides: 5 points with 4 values of s and 5 of t make a fan of four
    // vertices. Fewer than three cannot form a triangle.
    const std::size_t count = std::min({points.size(), s.size(), t.size()});
    if (count < 3) {
        return nullptr;
    }
    const TexturedStyle style{.shape = gs::Shape::Fan,
                              .color = color,
                              .options = honoured(info, GpFlag::Test | GpFlag::Clamp),
                              .layer = layer,
                              .priority = polygonPriority(GpConvertVertex(points[0], space), space, layer, priority)};
    // Points are converted as they are written, so a fan of any length needs no buffer. The first
    // was also converted above for the priority.
    return drawTextured({image, block, clutBlock}, style, count, [&](std::size_t i) {
        return TexturedVertex{GpConvertVertex(points[i], space), {s[i], t[i]}};
    });
}

GpTexturedPacket* Gp_draw_spriteFT4(std::span<const cVec, 2> corners, u32 color, Bytes image, u32 block, u32 clutBlock,
                                    const GP_INFO* info, eOtType layer, u32 priority) {
    const GP_INFO options = honoured(info, kCrops | GpFlag::TexRect | GpFlag::Test);
    return drawSprite(corners, {image, block, clutBlock},
                      {gs::Shape::Sprite, color, kSpriteTest, options, layer, priority});
}

GpTexturedPacket* Gp_draw_spriteFT4Tim2(std::span<const cVec, 2> corners, u32 color, Bytes image, u32 block,
                                        u32 clutBlock, const GP_INFO* info, eOtType layer, u32 priority) {
    // Test is masked off here, so a caller who wants another test sets it on the answered packet.
    const GP_INFO options = honoured(info, kCrops | GpFlag::TexRect);
    return drawSprite(corners, {image, block, clutBlock, ImageKind::Tim2},
                      {gs::Shape::Sprite, color, kDepthTested, options, layer, priority});
}

GpGlyphPacket* Gp_draw_debugChar(std::span<const cVec, 2> corners, u32 color, const GP_INFO* info, eOtType layer,
                                 u32 priority) {
    auto* packet = GpPacketNew<GpGlyphPacket>(texturedWrites(corners.size()) + 1);
    if (!packet) {
        return nullptr;
    }
    const GP_INFO options = honoured(info, GpFlag::TexRect | GpFlag::Test);
    // The single loop covers the test. Blend, clamp and texture registers are left as earlier
    // packets set them.
    packet->setupTag = gif::Tag{.loops = 1, .last = false}.quad();
    packet->test = gs::write(testOf(options, kGlyphTest));

    const auto vertices = spriteVertices(corners, options);
    Quad* tail = putTexturedVertices(*packet, {.shape = gs::Shape::Sprite, .textured = true}, color, vertices.size(),
                                     [&](std::size_t i) { return vertices[i]; });
    OtLinkPacketTail(Ot_work, layer, priority, &packet->head, tail);
    return packet;
}

GpTexturedPacket* Gp_select_texture(Bytes image, u32 block, u32 clutBlock, eOtType layer, u32 priority) {
    const TexturedStyle style{.shape = gs::Shape::Sprite, .layer = layer, .priority = priority};
    // With no vertices the callback is never called, and after the uploads and registers just a
    // colour is written.
    GpTexturedPacket* packet =
        drawTextured({image, block, clutBlock}, style, 0, [](std::size_t) { return TexturedVertex{}; });
    if (packet) {
        // The packet is linked by now but not yet sent, so the register can still be changed in
        // place. This replaces the bilinear filter from drawTextured.
        packet->tex1 = gs::write(gs::kNearest);
    }
    return packet;
}

GpFlatPacket* Gp_draw_screenQuad(f32 depth, u32 color, const GP_INFO& info, eOtType layer, u32 priority) {
    // The size is fixed in pixels and does not follow DISPLAY_W or DISPLAY_H.
    constexpr f32 kWidth = 512;
    constexpr f32 kHeight = 448;
    const cVec corners[] = {{0, 0, depth}, {kWidth, 0, depth}, {0, kHeight, depth}, {kWidth, kHeight, depth}};
    return Gp_draw_poly4(corners, color, GpMode::Screen, &info, layer, priority);
}

void Gp_draw_fullscreen(eOtType layer, u32 priority) {
    // The alpha test fails for every pixel, and a failing pixel writes its depth but no colour.
    constexpr gs::Test kDepthOnly{.alpha = gs::AlphaTest::Never, .onFail = gs::AlphaFail::DepthOnly};
    Gp_draw_screenQuad(0, gs::kNeutral, {.flags = GpFlag::Test, .test = kDepthOnly}, layer, priority);
}
