// The smaller widgets of the system package.

#include "disc/sample/ui/ui_layouts.h"
#include "disc/sample/ui/ui_parts.h"
#include "ui/cockpit/cockpit_layouts.h"
#include "ui/cockpit/radar_format.h"

namespace disc {

namespace {

// The middle of the plotted disc, at the usual range.
constexpr IdPoint kRadarDisc{kRadarCentre.x - 1, kRadarCentre.y - 14};
// The right edge shared by the money counter and the line of a gain, which are separate sets and
// have to stay aligned.
constexpr IdPoint kMoneyRight{496, 108};
// Shared by the countdown's panel and frame, so that the hand turns at the middle of the dial.
constexpr IdPoint kCountdownCentre{346, 176};

Blob radarFace() {
    ElementSet set;
    set.sprite(art::kRadarFace, kRadarDisc.x, kRadarDisc.y, 84, 94).id(RadarFaceId::Frame);
    return set.build();
}

Blob radarHero() {
    ElementSet set;
    addRound(set, art::kArrow, kRadarCentre.x - 1, kRadarCentre.y - 1, 11);
    return set.build();
}

// The pivot lies at the middle of the disc and the arrow 4 pixels beyond its radius, straight up.
// Turning the pivot therefore carries the arrow around the rim, pointing outwards.
Blob radarArrow(COL color) {
    ElementSet set;
    const Element& pivot = set.pivot(kRadarDisc.x, kRadarDisc.y).id(RadarArrowId::Pivot).with(IdFlag::HidesChildren);
    set.sprite(art::kArrow, 0, -kRadarRadius - 4, 15, 15).under(pivot).color(color);
    return set.build();
}

// Billboards, whose left end lies `left` pixels from the point that the enemy gives.
Blob enemyGauge(f32 left, f32 width, f32 height, bool withTrail) {
    using enum art::GaugeRow;
    // The frame starts one rim further left, so that the bars' inside begins exactly at `left`.
    // With left -81, width 80 and height 7 the rim is 1.75: the frame starts at -82.75 and is 83.5
    // wide, and the bars run from -81 to -1.
    const f32 rim = height / 4;
    ElementSet set;
    Element& frame = set.sprite(art::kGauges, kScreenCentreX + left - rim, kScreenCentreY - 2 * height, width + 2 * rim,
                                height + 2 * rim);
    frame.id(EnemyGaugeId::Frame).kind(IdKind::Billboard).anchor(IdAnchor::TopLeft).uv(art::gaugeRow(Frame));
    const auto bar = [&](EnemyGaugeId id, art::GaugeRow row, int z) {
        set.sprite(art::kGauges, rim, rim, width, height)
            .id(id)
            .under(frame)
            .kind(IdKind::Billboard)
            .anchor(IdAnchor::TopLeft)
            .uv(art::gaugeRow(row))
            .with(IdFlag::InheritsScale)
            .z(z);
    };
    bar(EnemyGaugeId::Life, Life, 2);
    // With a trail, Shown takes the Flash row and a separate Trail takes the Loss row. Without
    // one, Shown itself is the Loss bar and the set has no Trail element.
    if (withTrail) {
        bar(EnemyGaugeId::Shown, Flash, 3);
        bar(EnemyGaugeId::Trail, Loss, 1);
    } else {
        bar(EnemyGaugeId::Shown, Loss, 1);
    }
    return set.build();
}

Blob money() {
    ElementSet set;
    // The other pieces of the counter are placed from its top-right corner. Their 9.5 is half the
    // digits' height of 19, which centres them on the number, and the coin at -92 stays left of
    // the six digits, which take 6 * 13 = 78.
    const Element& counter =
        set.number(6, kMoneyRight.x, kMoneyRight.y, 13, 19).id(MoneyId::Counter).anchor(IdAnchor::TopRight).z(3);
    set.sprite(art::kCard, -44, 9.5f, 108, 25).under(counter);
    addRound(set, art::kCoin, -92, 9.5f, 27).under(counter).z(2);
    set.sprite(art::kGlow, -44, 9.5f, 150, 44)
        .id(MoneyId::GainFlash)
        .under(counter)
        .fade(kGoldTint, unseen(kGoldTint), 16)
        .z(1)
        .hidden();

    // The caption has a place of its own, apart from the counter. Its shadow hangs from it and is
    // hidden with it.
    const Element& caption = set.text(410, 368, 0.7f).id(MoneyId::Caption).with(IdFlag::HidesChildren);
    addShadow(set, caption).id(MoneyId::CaptionShadow);
    return set.build();
}

Blob moneyGain() {
    ElementSet set;
    set.number(6, kMoneyRight.x, kMoneyRight.y + 6, 12, 17)
        .id(MoneyGainId::Line)
        .anchor(IdAnchor::TopRight)
        .color(kGoldTint);
    return set.build();
}

Blob keys() {
    ElementSet set;
    const auto counter = [&](KeysId id, TextureRef icon, f32 x) {
        // The icon hangs from its count, so each kind of key can be hidden with its icon while the
        // other stays.
        const Element& count = set.number(1, x, 418, 15, 20).id(id).with(IdFlag::HidesChildren).z(1);
        addRound(set, icon, -19, -3, 28).under(count);
    };
    counter(KeysId::KeyCards, art::kKeyCard, 436);
    counter(KeysId::Keys, art::kKey, 488);
    return set.build();
}

// The widget moves the plate 155 to the right, and from row to row.
Blob rouletteRow() {
    using enum RouletteRowId;
    // Pieces away from the plate's middle need both flags: with the size alone inherited, they
    // would keep their distance while the plate shrinks.
    constexpr Flags<IdFlag> kWithPlate = IdFlag::InheritsScale | IdFlag::ScalesOffset;
    ElementSet set;
    const Element& plate = set.sprite(art::kCard, 238, 256, 146, 28).id(Plate);
    set.sprite(art::kGlow, 0, 0, 170, 36).id(Band).under(plate).color(tint(255, 205, 90, 0)).z(1);
    // The pivot takes the plate's scale and holds the offset, which leaves the icon's own scale
    // free. The icon starts at scale 0 and so shows nothing until it is scaled up.
    const Element& iconPlace = set.pivot(-7, 0).under(plate).with(kWithPlate);
    set.sprite(art::kSolid, 0, 0, 108, 25).id(Icon).under(iconPlace).with(IdFlag::InheritsScale).scale(0, 0).z(2);
    set.sprite(art::kGlow, 0, 0, 170, 36).id(Burst).under(plate).color(tint(255, 240, 200, 0.5f)).z(1).hidden();
    set.number(1, 58, 0, 11, 16).id(Number).under(plate).with(kWithPlate).color(kGoldTint).z(3).hidden();
    return set.build();
}

Blob countdownPanel() {
    ElementSet set;
    const Element& centre =
        addRound(set, art::kMedal, kCountdownCentre.x, kCountdownCentre.y, 14).id(CountdownId::Centre).z(2);
    // The arrow is 26 long and centred 12 above the pivot, so it reaches from 25 above to 1 below.
    // Turning the pivot sweeps it like a clock's hand.
    const Element& hand = set.pivot(0, 0).id(CountdownId::Hand).under(centre);
    set.sprite(art::kArrow, 0, -12, 8, 26).under(hand).z(1);
    set.text(32, -18, 0.62f).id(CountdownId::Caption).under(centre).anchor(IdAnchor::TopLeft);
    return set.build();
}

// The band is 170 wide and centred 84 to the right, so its left end meets the middle of the dial.
// The panel's caption begins at 32, just past the dial's half width of about 28.
Blob countdownFrame() {
    ElementSet set;
    addRound(set, art::kMedal, kCountdownCentre.x, kCountdownCentre.y, 62).z(1);
    set.sprite(art::kBand, kCountdownCentre.x + 84, kCountdownCentre.y, 170, 26);
    return set.build();
}

Blob actionButton() {
    using enum ActionButtonId;
    // The order has to match the Buttons ids, which are given out by index below.
    constexpr ButtonIcon kSigns[] = {ButtonIcon::Triangle, ButtonIcon::Circle, ButtonIcon::Square, ButtonIcon::Cross};
    ElementSet set;
    // Everything hangs from this root at the origin, directly or through another element, so
    // moving the root places the whole prompt. The four signs lie on the same spot, as do the
    // variants nearby, so they are meant to be shown selectively through their ids.
    const Element& root = set.pivot(0, 0).id(Root);
    set.sprite(art::kBand, 62, 0, 190, 30).id(ButtonPlate).under(root);
    addRound(set, art::kGlow, 0, 0, 70).id(ButtonGlow).under(root).pulse(tint(255, 205, 90, 0.25f), kGoldTint, 24).z(1);
    for (s32 i = 0; i < 4; ++i) {
        addButton(set, kSigns[i], 0, 0, 36).id(Nth(Buttons, i)).under(root).z(3);
    }
    const Element& label = set.text(25, -23, 0.9f).id(Label).under(root).anchor(IdAnchor::TopLeft).z(2);
    addShadow(set, label).id(LabelShadow);

    const Element& stickBase = set.pivot(-12, 16).id(Stick).under(root).hidden();
    set.sprite(art::kMedal, 0, 0, 46, 18).under(stickBase).z(1);
    // The stick is 50 high and centred 21 above this pivot, so its foot is 4 below it, and turning
    // the pivot rocks the stick about its base.
    const Element& wiggle = set.pivot(0, 0).id(Wiggle).under(stickBase).with(IdFlag::HidesChildren);
    set.sprite(art::kStick, 0, -21, 23, 50).under(wiggle).z(2);
    addButton(set, ButtonIcon::Circle, -2, -5, 40).id(PushDown).under(root).z(3);
    addButton(set, ButtonIcon::LeftStick, 0, 0, 40).id(PushLeft).under(root).z(3);
    return set.build();
}

Blob alerts() {
    constexpr COL kColors[] = {kRedTint, kGoldTint, kBlueTint, tint(96, 226, 110)};
    ElementSet set;
    // The icons stand at 205, 239, 273 and 307, evenly about 256. Drawn 34 * 0.9 = 30.6 wide, they
    // leave a gap of 3.4. The colours go by the same index as the ids.
    for (s32 i = 0; i < 4; ++i) {
        addRound(set, art::kWarning, 205 + 34 * static_cast<f32>(i), 120, 34)
            .id(Nth(AlertId::Icons, i))
            .pulse(kColors[i], kPlainColor, 14)
            .hidden();
    }
    return set.build();
}

Blob messageLine() {
    ElementSet set;
    const Element& text = set.text(kScreenCentreX, kScreenCentreY, 1).id(MessageLineId::Text).z(1);
    addShadow(set, text).id(MessageLineId::Shadow);
    // Backdrop and shadow hang from the text, so a line that is moved takes them along.
    set.sprite(art::kBand, 0, 5, 560, 90).id(MessageLineId::Backdrop).under(text);
    return set.build();
}

Blob pickUp() {
    ElementSet set;
    set.number(5, kScreenCentreX, kScreenCentreY, 12, 17).color(kGoldTint);
    return set.build();
}

Blob notice(TextureRef sign) {
    using enum NoticeId;
    ElementSet set;
    const Element& root = set.sprite(art::kMedal, 42, 56, 50, 54).id(Root).z(2);
    addRound(set, sign, 0, 0, 32).under(root).color(kGoldTint).z(3);
    // The band is anchored at its left edge on the root's middle and starts with no width, so
    // scaling it sideways unrolls it to the right. Its top at -25 centres the height of 50 on the
    // medal. Title and text go with the band when it is hidden, but the text also has a hidden
    // state of its own.
    const Element& band = set.sprite(art::kCard, 0, -25, 220, 50)
                              .id(Band)
                              .under(root)
                              .anchor(IdAnchor::TopLeft)
                              .with(IdFlag::HidesChildren)
                              .scale(0, 1)
                              .hidden();
    set.text(34, -1, 0.58f, kGoldText).id(Title).under(band).anchor(IdAnchor::TopLeft).z(1);
    set.text(34, 10, 0.85f).id(Text).under(band).anchor(IdAnchor::TopLeft).z(1).hidden();
    return set.build();
}

}  // namespace

// Builds the sets and files them under their system numbers. Variants share a builder: the two
// arrows differ in tint, the two notices in their sign, and the gauges in left end, width, height
// and trail. A gauge's left end and width decide where it lies about the enemy's point: the
// general's ends 1 pixel left of it, the elite's runs from -48 to 6, and the giant's starts 2 to
// the right.
void addWidgetSets(LayoutPackage& package) {
    using namespace system_set;
    package.sets.insert({
        {kRadarFace, radarFace()},
        {kRadarUnderLayer, radarHero()},
        {kRadarBossArrow, radarArrow(kRedTint)},
        {kRadarSignalArrow, radarArrow(kGoldTint)},
        {kGeneralGauge, enemyGauge(-81, 80, 7, false)},
        {kRosterGauge, enemyGauge(-69, 56, 6, false)},
        {kEliteGauge, enemyGauge(-48, 54, 4.5f, true)},
        {kHeavyGauge, enemyGauge(-54, 66, 5, true)},
        {kGiantGauge, enemyGauge(2, 120, 8, true)},
        {kMoney, money()},
        {kMoneyGain, moneyGain()},
        {kKeys, keys()},
        {kRouletteRow, rouletteRow()},
        {kCountdownPanel, countdownPanel()},
        {kCountdownFrame, countdownFrame()},
        {kActionButton, actionButton()},
        {kAlert, alerts()},
        {kMessageLine, messageLine()},
        {kPickUp, pickUp()},
        {kReelNotice, notice(art::kOrb)},
        {kSkillNotice, notice(art::kBurst)},
    });
}

}  // namespace disc
