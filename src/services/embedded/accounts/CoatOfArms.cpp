/*
 * Turns a name into a small heraldic picture. The name's fingerprint seeds a random generator,
 * which picks one entry from each list of colours and shapes; these fill an SVG template, and the
 * engine renders that to a PNG by way of a temporary folder.
 */
#include "services/embedded/accounts/CoatOfArms.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/render/Svg.h"
#include "services/embedded/accounts/Fingerprint.h"

namespace services {
namespace {

constexpr float kPixels = 128;

// The length and order of these lists decide what a seed picks, so adding, removing or moving an
// entry changes the arms of existing names. Together they allow 5 * 6 * 4 * 6 * 2 = 1440 different
// arms.
constexpr std::array kGrounds = {"#BFDDF2", "#CFE6B4", "#F3D3A6", "#E3CDF0", "#F4C9C4"};
constexpr std::array kTinctures = {"#3D8BE0", "#C0392F", "#3F9440", "#8E48B8", "#D9772B", "#2A9D9A"};
constexpr std::array kMetals = {"#F5B832", "#F6E9CC"};

// The divisions below repeat parts of this outline, such as its lower curve to (64, 114), so a new
// shape here needs new divisions too.
constexpr const char* kShield = "M24 22H104V62Q104 96 64 114Q24 96 24 62Z";

// The darker part of the field: a half, a chief, two quarters, a chevron.
constexpr std::array kDivisions = {
    "M64 22H104V62Q104 96 64 114Z",
    "M24 22H104V40H24Z",
    "M64 22H104V62H64ZM24 62H64V114Q24 96 24 62Z",
    "M34 90L64 66L94 90Q84 105 64 114Q44 105 34 90Z",
};

// A star, a crown, a tower, a cross, a heart, a bolt.
constexpr std::array kCharges = {
    "M64 38L71 55L89 56L75 68L80 86L64 76L48 86L53 68L39 56L57 55Z",
    "M44 80L40 48L54 60L64 42L74 60L88 48L84 80Z",
    "M46 40H54V47H60V40H68V47H74V40H82V56L77 60L80 88H69V78Q64 70 59 78V88H48L51 60L46 56Z",
    "M55 38H73L69 58L88 54V72L69 68L73 92H55L59 68L40 72V54L59 58Z",
    "M64 90Q38 70 41 54Q46 38 64 52Q82 38 87 54Q90 70 64 90Z",
    "M72 34L46 68H61L55 96L83 58H67Z",
};

// Later shapes cover earlier ones. The shield is drawn twice: filled under the division, then as
// an outline over it, so that the border stays unshaded. Braces mark the arguments of fmt, so a
// literal one would have to be doubled.
constexpr const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
<rect width="128" height="128" fill="{ground}"/>
<path d="{shield}" fill="{tincture}"/>
<path d="{division}" fill="#2B2233" opacity="0.3"/>
<g stroke="#2B2233" stroke-linejoin="round">
<path d="{shield}" fill="none" stroke-width="5"/><path d="{charge}" fill="{metal}" stroke-width="3"/></g>
</svg>)";

}  // namespace

std::string DrawCoatOfArms(std::string_view name) {
    engine::Random chance(static_cast<std::uint32_t>(Fingerprint(name)));
    const auto pick = [&](const auto& choices) { return choices[chance.Int(0, static_cast<int>(choices.size()))]; };
    // Each pick advances the generator, so the order of these five lines is part of the result as
    // well.
    const char* ground = pick(kGrounds);
    const char* tincture = pick(kTinctures);
    const char* division = pick(kDivisions);
    const char* charge = pick(kCharges);
    const char* metal = pick(kMetals);
    const std::string drawing =
        fmt::format(kPicture, fmt::arg("shield", kShield), fmt::arg("ground", ground), fmt::arg("tincture", tincture),
                    fmt::arg("division", division), fmt::arg("charge", charge), fmt::arg("metal", metal));

    // The folder has to last until the PNG has been read back, which is why it is a named local.
    const engine::TemporaryFolder easel;
    const engine::Sprite arms = engine::ReadSvgSprite(easel.Write("arms.svg", drawing));
    engine::RasteriseSvg(arms, kPixels, kPixels).SavePng(easel.Path() / "arms.png");
    return engine::Resources({easel.Path()}).Read("arms.png");
}

}  // namespace services
