/*
 * Makes the sample disc's texts and its skill table from constant lists and the game's own skill
 * data. The message functions answer maps from message number to text, in which a run such as the
 * action labels or skill names starts at a base number and adds the type or index. Skills keep one
 * number throughout, and their shape in kSkills decides both the blow in the name and the Special
 * mark. Reel commands have two numberings, one for their texts and one for their icons.
 */
#include "disc/sample/ui/ui_text.h"

#include <numeric>

#include "disc/formats/skill_writer.h"
#include "player/skill_table.h"
#include "scenario/prompt/action_types.h"
#include "ui/text/system_messages.h"

namespace disc {

namespace {

// Labels are looked up by type, not by position, so their order in kLabels is free.
struct ActionLabel {
    eActType type;
    const char* text;
};

// clang-format off
constexpr ActionLabel kLabels[] = {
    {eActType::Open, "Open"},           {eActType::Check, "Examine"},      {eActType::Kick, "Kick"},
    {eActType::Stamp, "Stomp"},         {eActType::PickUp, "Pick up"},     {eActType::Lift, "Lift"},
    {eActType::JumpUp, "Climb up"},     {eActType::JumpDown, "Jump down"}, {eActType::Counter, "Counter"},
    {eActType::ExtraGame, "Step in"},   {eActType::Banish, "Banish"},      {eActType::Struggle, "Break free!"},
    {eActType::Pummel, "Pummel!"},      {eActType::SlotMachine, "Play"},   {eActType::PullOut, "Pull out"},
    {eActType::DogRace, "Place a bet"}, {eActType::Exposed, "Strike"},     {eActType::Door, "Enter"},
    {eActType::Unseat, "Unseat"},       {eActType::Evade, "Evade"},        {eActType::DoorOpen, "Open"},
    {eActType::DoorClose, "Close"},     {eActType::Tutorial, "Read"},      {eActType::Finish, "Finish"},
    {eActType::FinishSlam, "Slam"},     {eActType::FinishHurl, "Hurl"},    {eActType::Rush, "Rush"},
    {eActType::FinishLock, "Lock"},     {eActType::FinishCrush, "Crush"},  {eActType::FinishPair, "Finish both"},
    {eActType::None, ""},               {eActType::CommandList, ""},
};
// clang-format on

// By command.
struct ReelCommand {
    std::string_view name;
    u8 iconEntry;
};

// The position here is the command's number, which cockpitMessages adds to kReelNames; iconEntry
// is the place of its picture. The two differ: "Hammer Fall" is command 1 with icon 2, and "Far
// Strike" is command 30 with icon 1. The icon entries must cover 0 to 30 once each, or
// reelIconNames leaves a name empty.
constexpr ReelCommand kReelCommands[] = {
    {"Long Shot", 0},   {"Hammer Fall", 2},  {"Sky Kick", 3},     {"Shock Wave", 4},  {"Comet Dash", 5},
    {"Storm Fists", 6}, {"Quake", 7},        {"Low Blow", 8},     {"Cyclone", 9},     {"Tempest", 10},
    {"Rag Doll", 11},   {"Second Wind", 12}, {"Iron Palm", 13},   {"Wild Pitch", 14}, {"Grovel", 15},
    {"Last Word", 17},  {"Moon Slam", 16},   {"Rising Star", 18}, {"Stone Palm", 20}, {"Flame Palm", 21},
    {"Frost Palm", 22}, {"Storm Palm", 23},  {"Void Palm", 24},   {"War Cry", 25},    {"Great Quake", 26},
    {"Mind Trick", 30}, {"Anvil Drop", 27},  {"Star Kick", 19},   {"Tidal Wave", 28}, {"Deep Bow", 29},
    {"Far Strike", 1},
};

// The hero's first combos.
constexpr PL_SKILL kStartingSkills[] = {0, 4, 10, 13, 29, 37, 52, 84, 85};

// Title and text go into two separate runs of messages under the same page index. The array's
// length is fixed by kTutorialPageCount: a page too many does not compile, while a missing one
// would leave null pointers for tutorialMessages to assign.
struct TutorialPage {
    const char* title;
    const char* text;
};

// Each button is named with its key beside it, as the yard's boards and the README name them.
constexpr TutorialPage kTutorialPages[system_message::kTutorialPageCount] = {
    {"Moving",
     "{left-stick}W walks; A and D turn.\n{l1}Q turns you around.\n\nThe radar shows what is near:\nred dots are "
     "enemies."},
    {"Fighting",
     "{square}J again and again: a combo.\n{triangle}{cross}I, K: single, heavier blows.\n\nStun an enemy, then "
     "press\n{circle}L to finish the job."},
    {"Dodging",
     "{right-stick}T ducks a high blow.\n{right-stick}F or H steps aside.\n{right-stick}G flips back.\n\nFight "
     "well, and the level rises."},
    {"Tension",
     "Blows and taunts fill the bar under\nyour health; it sparks when full.\n\n{r2}3 then, if no blow or hold has\n"
     "you, lets it loose: for a while,\nnothing hurts you or holds you."},
    {"The roulette",
     "{r1}E opens the reel, and rolls it.\n{circle}L takes the highlighted move.\n\nMoves cost orbs, which "
     "sit\nabove your health."},
    {"Weapons",
     "{circle}L picks up what lies about.\n\n{square}{triangle}J, I swing it while it lasts.\n{cross}K throws it."},
};

// The lists' lengths share no factor, so no name comes twice.
std::string skillName(PL_SKILL skill) {
    // Skill 29 takes manner 29 % 23 = 6, "Falling", and then punch 29 % 5 = 4, "Uppercut", or kick
    // 29 % 7 = 1, "Sweep". A punch's pair of words returns after 23 * 5 = 115 numbers and a kick's
    // after 23 * 7 = 161. A word added to or taken from a list shortens these cycles if the
    // lengths then share a factor.
    constexpr const char* kManners[] = {"Quick",   "Iron",  "Heavy",   "Stinging", "Swift",   "Rising",
                                        "Falling", "Brisk", "Viper",   "Thunder",  "Crane",   "Tiger",
                                        "Willow",  "Ember", "Granite", "Gale",     "Drunken", "Shadow",
                                        "Spiral",  "Lunar", "Savage",  "Feint",    "Royal"};
    constexpr const char* kPunches[] = {"Jab", "Hook", "Straight", "Elbow", "Uppercut"};
    constexpr const char* kKicks[] = {"Kick", "Sweep", "Heel", "Knee", "Roundhouse", "Stomp", "Axe Kick"};
    const char* blow =
        kSkills[skill].setA.shape == 0 ? kPunches[skill % std::size(kPunches)] : kKicks[skill % std::size(kKicks)];
    return std::string(kManners[skill % std::size(kManners)]) + " " + blow;
}

}  // namespace

MessageTexts systemMessages() {
    return {{system_message::kDigits, "0123456789"}};
}

MessageTexts cockpitMessages(Language language) {
    using namespace system_message;
    // The keys of the language's assignment. Circle confirms in every one, as on the other screens and prompts.
    const bool eastern = language == Language::Japanese || language == Language::Korean;
    const std::string confirm = "{circle}";
    // Back and erase change buttons together, so that neither ever falls on the other's or on
    // circle: cross and triangle in Japanese and Korean, triangle and square elsewhere.
    const std::string back = eastern ? "{cross}" : "{triangle}";
    const std::string erase = eastern ? "{triangle}" : "{square}";
    MessageTexts texts{
        {kDefaultText, "Velnori"},
        {kNoController, "Connect a controller, and press " + confirm},
        {kArenaUnlocked, "The champion's purse is yours, and a new picture waits in the gallery."},
        {kCarryCaption, "{cross}Throw"},
        {kSkillNoticeTitle, "NEW TECHNIQUE"},
        {kReelNoticeTitle, "NEW ROULETTE MOVE"},
        {kGainNotice, "{insert}"},
        {kRouletteCaption, "{r1}Roll {circle}Go"},
        {kDemoCaption, "Demonstration"},
        {kExtraGameQuestion,
         "{choice-down 0}A pale light hums before you.\nStep into it?\n{option 0}Yes\n{option 1}No{button}"},
        {0x30c6, "Swift"},
        {0x30c7, "Power"},
        {0x30c8, "Reach"},
        {0x30c9, "Sweep"},
        {0x30ca, "Special"},
        {0x30cb, "Plain"},
        {0x30cc, "Guard break"},
        {0x30cd, "Stun"},
        {0x30ce, "Launch"},
        {0x30cf, "Finisher"},
        {0x30d0, "{l1}{r1} Choose the kind"},
        {0x30f3, confirm + " Choose a slot"},
        {0x30f4, erase + " Erase the step"},
        {0x30f5, back + " Back"},
        {0x30f6, confirm + " Set the technique"},
        {0x30f9, "All techniques"},
        {0x30fa, "Special techniques"},
        {0x30fb, "Plain techniques"},
        {kYes, "Yes"},
        {kNo, "No"},
        {kEmptyRow, "- - -"},
    };
    // The loop runs up to and including CommandList, so a type numbered above it would get no
    // label. Types that kLabels lacks become "Use"; None and CommandList are listed with empty
    // texts to keep them from getting that word.
    for (u16 type = 0; type <= base::toNumber(eActType::CommandList); ++type) {
        const auto* label = std::ranges::find(kLabels, static_cast<eActType>(type), &ActionLabel::type);
        texts[kActionLabels + type] = label != std::end(kLabels) ? label->text : "Use";
    }
    for (PL_SKILL skill = 0; skill < kSkillCount; ++skill) {
        texts[kSkillNames + skill] = skillName(skill);
    }
    // The index is the command, not its iconEntry, so reordering kReelCommands moves names to
    // other commands.
    for (u16 command = 0; command < std::size(kReelCommands); ++command) {
        texts[kReelNames + command] = kReelCommands[command].name;
    }
    return texts;
}

MessageTexts tutorialMessages() {
    MessageTexts texts{{system_message::kTutorialBlank, ""}};
    for (u16 page = 0; page < std::size(kTutorialPages); ++page) {
        texts[system_message::kTutorialPages + page] = kTutorialPages[page].title;
        texts[system_message::kTutorialTexts + page] = kTutorialPages[page].text;
    }
    return texts;
}

// Turns the command order into icon order, so that a picture's index in the answer is its entry in
// the language file. An iconEntry beyond the number of commands makes at() throw instead of
// writing past the end.
std::vector<std::string_view> reelIconNames() {
    std::vector<std::string_view> names(std::size(kReelCommands));
    for (const ReelCommand& command : kReelCommands) {
        names.at(command.iconEntry) = command.name;
    }
    return names;
}

constexpr s32 kSkillCategories = 10;

// Categories are neighbouring bits that start at FirstCategory, so category 3 is that bit shifted
// up by three. The argument has to stay below kSkillCategories.
constexpr SkillAttr categoryOf(s32 category) {
    return static_cast<SkillAttr>(base::toNumber(SkillAttr::FirstCategory) << category);
}

// A skill costs more, and comes later, the harder it hits.
Blob skillTable() {
    std::vector<SkillRecord> records;
    for (s16 skill = 0; skill < kSkillCount; ++skill) {
        // The sum of the skill's row in the power table sets both price and stage. A sum of 30
        // costs 6000 and gives stage 30 / 12 = 2; from 84 upwards the stage stays at 7.
        const s32 power = std::reduce(pl_skill_power_tbl[skill].begin(), pl_skill_power_tbl[skill].end());
        // The records are in skill order, and nameNo is the same number that cockpitMessages adds
        // to kSkillNames.
        SkillRecord record{.price = power * 200,
                           .nameNo = static_cast<u16>(skill),
                           .stage = static_cast<s16>(std::min(power / 12, 7)),
                           .sortKey = skill,
                           .technique = skill};
        record.attributes.set(SkillAttr::Granted, std::ranges::count(kStartingSkills, skill) != 0);
        record.attributes.set(SkillAttr::Special, kSkills[skill].setA.shape != 0);
        // One of the ten categories each, and a second for every third skill, so that the tags and filters show.
        record.attributes.set(categoryOf(skill % kSkillCategories));
        record.attributes.set(categoryOf(skill / 3 % kSkillCategories), skill % 3 == 0);
        records.push_back(record);
    }
    return writeSkillTable(records);
}

}  // namespace disc
