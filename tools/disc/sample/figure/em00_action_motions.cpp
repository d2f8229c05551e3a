// The motions of the main enemy's normal actions, by the shape of clip that each plays. A test runs every action of
// every placed kind against the generated packages and holds the actions to these lists.
#include "disc/sample/figure/em00_action_motions.h"

namespace disc {

namespace {

constexpr u32 kIdles[] = {253, 271, 1007, 2329, 3530, 3935, 3937};
constexpr u32 kLying[] = {762, 764};
constexpr u32 kPoses[] = {
    117,  173,  175,  210,  216,  241,  243,  245,  247,  249,  251,  290,  467,  469,  475,  491,  697,  707,
    737,  739,  741,  743,  745,  747,  749,  751,  753,  755,  768,  770,  772,  774,  776,  887,  891,  997,
    1013, 1164, 1242, 1270, 1274, 1276, 1357, 1508, 1534, 1572, 1591, 1593, 1676, 1678, 1680, 1702, 1790, 1858,
    1874, 1882, 1884, 1886, 1939, 1941, 1960, 1988, 1990, 1995, 2012, 2014, 2022, 2024, 2072, 2074, 2077, 2081,
    2083, 2085, 2087, 2089, 2130, 2167, 2185, 2188, 2191, 2194, 2197, 2294, 2296, 2298, 2302, 2327, 2339, 2341,
    2345, 2365, 2751, 2753, 2777, 2783, 2785, 2790, 2809, 2828, 2830, 2832, 2834, 2851, 2853, 2855, 2857, 2909,
    2963, 2975, 3001, 3047, 3049, 3051, 3053, 3055, 3057, 3059, 3185, 3187, 3189, 3191, 3310, 3389, 3391, 3440,
    3502, 3516, 3518, 3522, 3524, 3531, 3546, 3550, 3566, 3568, 3570, 3628, 3632, 3678, 3680, 3684, 3686, 3769,
    3783, 3785, 3823, 3825, 3919, 3923, 3925, 3927, 3973, 3975, 3977};
constexpr u32 kWalks[] = {3534};
constexpr u32 kFalls[] = {2331};
// The bomber's own turn pair, which his turn plays with the first sub-step.
constexpr u32 kTurnsRight[] = {842};
constexpr u32 kTurnsLeft[] = {844};
// 889 and 1355: the fuse runs at the hero, of the thrower and of the kinds that light their own fuse (889 also brings
// an item to the chief).
constexpr u32 kRuns[] = {599, 607, 614, 879, 889, 901, 1231, 1355, 2141, 1664, 1814, 1928, 2010, 2377, 3139, 3241};
constexpr u32 kHops[] = {87,   167,  169,  171,  235,  237,  605,  609,  1668, 2097,
                         2415, 2550, 2552, 2554, 2738, 2772, 2883, 2886, 3438, 3492};
constexpr u32 kSways[] = {59, 539, 1079, 1085, 1353, 1385, 1619, 2049, 2421, 2787, 3015, 3102, 3455};
constexpr u32 kStrikes[] = {
    75,   81,   84,   93,   99,   107,  112,  119,  127,  131,  135,  139,  146,  228,  285,  294,  297,  304,  307,
    319,  423,  425,  428,  430,  436,  439,  445,  457,  460,  463,  465,  473,  563,  566,  572,  575,  578,  582,
    585,  588,  591,  594,  596,  611,  616,  618,  818,  822,  828,  876,  899,  903,  905,  908,  1101, 1116, 1119,
    1122, 1125, 1128, 1130, 1143, 1146, 1152, 1158, 1160, 1229, 1233, 1292, 1345, 1399, 1404, 1406, 1409, 1412, 1560,
    1563, 1566, 1585, 1588, 1629, 1636, 1643, 1645, 1652, 1656, 1661, 1666, 1734, 1802, 1804, 1809, 1812, 1816, 1818,
    1820, 1828, 1838, 1841, 1901, 1907, 1922, 1948, 1951, 1953, 1955, 1958, 1980, 2003, 2173, 2176, 2178, 2180, 2182,
    2223, 2226, 2229, 2232, 2235, 2241, 2244, 2246, 2252, 2255, 2258, 2369, 2375, 2379, 2387, 2390, 2458, 2706, 2726,
    2729, 2735, 2780, 2859, 2862, 2865, 2868, 2871, 2874, 2889, 2917, 2920, 2926, 2929, 2938, 2944, 3032, 3061, 3067,
    3070, 3107, 3113, 3119, 3123, 3129, 3137, 3141, 3235, 3238, 3244, 3246, 3255, 3258, 3359, 3362, 3365, 3371, 3374,
    3386, 3397, 3400, 3406, 3409, 3426, 3432, 3435, 3457, 3464, 3473, 3483, 3486, 3542, 3544, 3560, 3563, 3572, 3581,
    3644, 3647, 3655, 3728, 3731, 3734, 3800, 3803, 3806, 3809, 3812, 3815, 3818, 3854, 3890, 3893, 3899, 3908};
// The bully's kicks at a bystander, again and again.
constexpr u32 kKicks[] = {263, 1290};
constexpr u32 kTwoWindowStrikes[] = {
    78,   90,   103,  114,  123,  143,  149,  312,  433,  442,  448,  569,  881,  884,  893,  896,  1104, 1107,
    1110, 1113, 1134, 1137, 1140, 1149, 1350, 1401, 1415, 1417, 1419, 1421, 1432, 1434, 1438, 1569, 1641, 1647,
    1650, 1658, 1737, 1823, 1833, 1844, 1904, 1910, 1913, 1916, 1919, 1946, 1984, 1993, 1997, 2054, 2057, 2060,
    2333, 2335, 2337, 2343, 2367, 2371, 2373, 2381, 2384, 2393, 2396, 2417, 2531, 2602, 2628, 2678, 2680, 2708,
    2711, 2723, 2732, 2745, 2755, 2758, 2765, 2774, 2840, 2911, 2935, 2941, 2947, 3017, 3019, 3021, 3024, 3027,
    3029, 3064, 3075, 3078, 3081, 3104, 3116, 3121, 3126, 3135, 3377, 3380, 3383, 3403, 3412, 3417, 3420, 3423,
    3429, 3461, 3467, 3470, 3476, 3479, 3489, 3575, 3578, 3653, 3737, 3896, 3902, 3911};
constexpr u32 kHeavies[] = {152,  155,  158,  161,  164,  177,  451,  454,  825,  1155, 1740,
                            1742, 1744, 1999, 2007, 2051, 2063, 2066, 2069, 2249, 2460, 2700,
                            2703, 2914, 2923, 3072, 3368, 3587, 3630, 3742, 3794, 3905};
constexpr u32 kTwoWindowHeavies[] = {1976};
// The final boss's moves that fire while their set-A (and set-B) window is open, a shot each frame: the beam, the
// volley, the riders' shooting, the spit and the barrage; the lunge and the sweep slower. He and his riders fire
// enough to take a newcomer's life from across the room in seconds; a window of one frame fires one shot. 3932, his
// lunge, keeps him about where he stands: drawn twenty times a man's size, a lunge's travel would carry him across his
// ring, and his rest after it out of the hero's reach.
constexpr u32 kShots[] = {3929, 3939, 3941, 3945};
constexpr u32 kTwoWindowShots[] = {3943};
constexpr u32 kHeavyShots[] = {3932, 3948};
constexpr u32 kLunges[] = {323,  499,  603,  791,  1019, 1037, 1039, 1041, 1043, 1304, 1317, 1361,
                           1425, 1427, 1686, 1747, 1892, 1925, 1931, 2099, 2108, 2115, 2304, 2309,
                           2349, 2353, 2355, 2806, 3003, 3132, 3312, 3505, 3700, 3787, 3827};
constexpr u32 kHolds[] = {326,  502,  504,  506,  794,  796,  798,  1021, 1023, 1025, 1027, 1045,
                          1307, 1313, 1320, 1322, 1364, 1689, 1691, 1693, 1768, 1770, 1894, 2102,
                          2111, 2113, 2118, 2120, 2307, 2761, 2763, 2768, 2770, 3006, 3209, 3211,
                          3213, 3215, 3315, 3317, 3508, 3703, 3790, 3830, 3832, 3857, 3859, 3861};
constexpr u32 kPairMoves[] = {110, 1704, 1706, 1708, 1710, 1712, 1714, 1716, 1718, 1720, 1722, 3035};
constexpr u32 kLeaps[] = {61,   63,   65,   67,   269,  541,  543,  852,  854,  856,  858,  1087, 1089, 1387, 1389,
                          1621, 1623, 1625, 1627, 1684, 1750, 1786, 1788, 1888, 1890, 2135, 2137, 2139, 2143, 2145,
                          2147, 2149, 2151, 2163, 2165, 2169, 2171, 2949, 2951, 2953, 2955, 3536, 3634, 3640};
// The tower's climbs, one storey above the other by place.
constexpr u32 kClimbs[] = {2155, 2157, 2159, 2161};
constexpr u32 kDucks[] = {779, 781, 787};
constexpr u32 kBlocks[] = {231,  233,  239,  497,  729,  733,  735,  1262, 1264, 1266, 1526, 1530, 1670,
                           1672, 1674, 1760, 1762, 1764, 1876, 1878, 1880, 1933, 1935, 1937, 2016, 2018,
                           2020, 2282, 2284, 2286, 2794, 2796, 2798, 2993, 2995, 2997, 3351, 3355, 3415,
                           3494, 3496, 3498, 3528, 3775, 3779, 3843, 3845, 3847, 3849, 3851};

// Sequences that the actions name for a motion instead of the word after it.
constexpr Em00NamedSequence kNamedSequences[] = {
    {312, 313},   {312, 314},   {2171, 2172}, {119, 121},   {127, 129},   {131, 133},   {135, 137},   {139, 141},
    {430, 432},   {442, 444},   {448, 435},   {578, 580},   {596, 598},   {599, 601},   {599, 602},   {611, 613},
    {755, 757},   {818, 820},   {825, 827},   {1072, 1074}, {1130, 1133}, {1350, 1352}, {1427, 1429}, {1629, 1631},
    {1629, 1632}, {1636, 1638}, {1636, 1639}, {1647, 1649}, {1652, 1655}, {1661, 1663}, {1809, 1811}, {1823, 1826},
    {1828, 1831}, {1833, 1836}, {1844, 1846}, {1925, 1927}, {1999, 2001}, {2074, 2076}, {2185, 2187}, {2188, 2190},
    {2191, 2193}, {2194, 2196}, {2197, 2199}, {2703, 2705}, {2723, 2725}, {2726, 2728}, {2729, 2731}, {2732, 2734},
    {2735, 2737}, {2787, 2789}, {2840, 2842}, {3502, 3504}, {3563, 3565}, {3578, 3580}};

constexpr Em00ActionMotions kRows[] = {
    {Em00ClipShape::Idle, kIdles},
    {Em00ClipShape::Lie, kLying},
    {Em00ClipShape::Pose, kPoses},
    {Em00ClipShape::Walk, kWalks},
    {Em00ClipShape::Run, kRuns},
    {Em00ClipShape::Hop, kHops},
    {Em00ClipShape::Sway, kSways},
    {Em00ClipShape::Strike, kStrikes},
    {Em00ClipShape::Kick, kKicks},
    {Em00ClipShape::StrikeTwo, kTwoWindowStrikes},
    {Em00ClipShape::Heavy, kHeavies},
    {Em00ClipShape::HeavyTwo, kTwoWindowHeavies},
    {Em00ClipShape::Shot, kShots},
    {Em00ClipShape::ShotTwo, kTwoWindowShots},
    {Em00ClipShape::HeavyShot, kHeavyShots},
    {Em00ClipShape::Lunge, kLunges},
    {Em00ClipShape::Hold, kHolds},
    {Em00ClipShape::Pair, kPairMoves},
    {Em00ClipShape::Leap, kLeaps},
    {Em00ClipShape::Climb, kClimbs},
    {Em00ClipShape::Duck, kDucks},
    {Em00ClipShape::Block, kBlocks},
    {Em00ClipShape::Fall, kFalls},
    {Em00ClipShape::TurnRight, kTurnsRight},
    {Em00ClipShape::TurnLeft, kTurnsLeft},
};

}  // namespace

std::span<const Em00ActionMotions> em00ActionMotions() {
    return kRows;
}

std::span<const Em00NamedSequence> em00NamedSequences() {
    return kNamedSequences;
}

}  // namespace disc
