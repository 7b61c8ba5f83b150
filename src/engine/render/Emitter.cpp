/*
 * Draws particles without storing them: each is worked out anew in every frame from the seed, its
 * number and its age. Draw finds the numbers that may be in the air, and DrawParticle rolls their
 * properties and drops those outside their life. The rolls come in a fixed order, so adding,
 * removing or moving one changes the look of existing effects.
 */
#include "engine/render/Emitter.h"

namespace engine {
namespace {

// The numbers of one particle: the same in every frame, and unrelated to those of the next.
class Dice {
public:
    Dice(std::uint32_t seed, std::uint32_t particle) : state_(seed + particle * 0x632BE5ABU) {}

    // From 0 up to but not including 1.
    float Share() {
        std::uint32_t bits = state_ += 0x9E3779B9U;
        bits = (bits ^ bits >> 16) * 0x21F0AAADU;
        bits = (bits ^ bits >> 15) * 0x735A2D97U;
        // Keeps 24 bits, as many as a float holds exactly, so that the result cannot round up to
        // 1.
        return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
    }

    // Rolls even when both ends are equal, so a range's values never shift the rolls after it.
    float Within(Vec2 range) { return range.x + (range.y - range.x) * Share(); }

    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        // A share below 1 keeps the index inside the list, which must not be empty.
        return choices[static_cast<std::size_t>(Share() * static_cast<float>(choices.size()))];
    }

private:
    std::uint32_t state_;
};

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// Reads a curve of evenly spaced values and blends between neighbours: {1, 1, 0} at 0.75 falls on
// place 1.5 and gives 0.5. A single value holds throughout.
float Sample(const std::vector<float>& values, float share) {
    const float at = share * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(at);
    return std::lerp(values[index], values[std::min(index + 1, values.size() - 1)], at - std::floor(at));
}

void DrawParticle(const Emitter& emitter, Painter& painter, const Transform& place, Color tint, Dice dice, float age,
                  Vec2 angle) {
    constexpr Vec2 kAnyAngle{0, 360};
    constexpr float kSwayDegreesPerSecond = 300;

    const float share = age / dice.Within(emitter.life);
    // Draw goes by the longest life, so particles that rolled a shorter one are dropped here.
    if (share < 0 || share >= 1) return;

    const Vec2 bearing = Heading(dice.Within(kAnyAngle));
    // The root spreads the starts evenly over the ellipse instead of crowding its middle: a roll
    // of 0.25 lands halfway out, and a quarter of the area lies within that.
    const Vec2 start = emitter.offset + bearing * emitter.area * std::sqrt(dice.Share());
    const Vec2 heading = Heading(dice.Within(angle));
    const Vec2 launch = heading * dice.Within(emitter.speed) * Vec2{1, emitter.squash};
    const float slowed = std::exp(-emitter.drag * age);
    // The distance flown under a speed that decays by exp(-drag * age). With a drag of 2 and an
    // age of 1 it is (1 - 0.135) / 2, about 0.43 of the launch speed. Without drag the formula
    // would divide by 0.
    const float travel = emitter.drag > 0 ? (1 - slowed) / emitter.drag : age;
    // Each starts at a random point of its swing, so that they do not sway in step; a full swing
    // takes 360 / 300 = 1.2 seconds.
    const float swing = emitter.sway * Heading(dice.Within(kAnyAngle) + age * kSwayDegreesPerSecond).x;
    const Vec2 position = start + launch * travel + Vec2{swing, -emitter.gravity * age * age / 2};

    float degrees = dice.Within(emitter.rotation);
    degrees += dice.Within(emitter.spin) * age;
    if (emitter.aligned) {
        // Turns towards the velocity of this moment, from launch, drag and gravity but not the
        // sway. The rolled rotation and spin stay on top of it.
        degrees += std::atan2(launch.y * slowed - emitter.gravity * age, launch.x * slowed) / kRadiansPerDegree;
    }

    const Sprite& sprite = *dice.Pick(emitter.sprites);
    // Divides by the sprite's width because `size` is a width in world units: 0.5 for a sprite 2
    // wide is a scale of 0.25.
    const float scale = dice.Within(emitter.size) * Sample(emitter.grow, share) / sprite.size.x;
    Color color = tint * dice.Pick(emitter.colors);
    color.a *= Sample(emitter.fade, share);
    const Transform lying = Transform::Of(position, 0, {scale, scale * emitter.flatten});
    // The sprite is turned first and flattened after, so that it spins within the ground's plane
    // and its flat side does not turn with it.
    painter.Draw(sprite, place * lying * Transform::Of(Vec2{0}, degrees), color, emitter.blend);
}

}  // namespace

Emitter Emitter::FromConfig(const Config& fields) {
    Emitter emitter;
    for (const auto& name : fields.Get<std::vector<std::string>>("sprites")) {
        // Names without a sprite are left out, and an emitter left with none draws nothing.
        if (const Sprite* sprite = FindSprite(name)) emitter.sprites.push_back(sprite);
    }
    fields.ReadOptional("colors", emitter.colors);
    fields.ReadOptional("blend", emitter.blend);
    fields.ReadOptional("delay", emitter.delay);
    fields.ReadOptional("burst", emitter.burst);
    fields.ReadOptional("rate", emitter.rate);
    fields.ReadOptional("life", emitter.life);
    fields.ReadOptional("offset", emitter.offset);
    fields.ReadOptional("area", emitter.area);
    fields.ReadOptional("angle", emitter.angle);
    fields.ReadOptional("speed", emitter.speed);
    fields.ReadOptional("gravity", emitter.gravity);
    fields.ReadOptional("drag", emitter.drag);
    fields.ReadOptional("squash", emitter.squash);
    fields.ReadOptional("sway", emitter.sway);
    fields.ReadOptional("size", emitter.size);
    fields.ReadOptional("flatten", emitter.flatten);
    fields.ReadOptional("rotation", emitter.rotation);
    fields.ReadOptional("spin", emitter.spin);
    fields.ReadOptional("aligned", emitter.aligned);
    fields.ReadOptional("grow", emitter.grow);
    fields.ReadOptional("fade", emitter.fade);
    // Pick and Sample index these lists without a check of their own.
    if (emitter.colors.empty() || emitter.grow.empty() || emitter.fade.empty()) fields.Fail("a list is empty");
    // DrawParticle divides by the life, and Draw relies on `life.y` being the longest.
    if (emitter.life.x <= 0 || emitter.life.y < emitter.life.x) fields.Fail("life must be above 0, shortest first");
    return emitter;
}

void Emitter::Draw(Painter& painter, const Transform& place, Color tint, std::uint32_t seed, double age, double end,
                   double period) const {
    if (sprites.empty() || end < delay) return;
    // From here on both times count from the end of the delay.
    age -= delay;
    end -= delay;
    const auto draw = [&](int particle, double birth, Vec2 directions) {
        const Dice dice(seed, static_cast<std::uint32_t>(particle));
        // Subtracts as doubles and narrows only the small difference, so that motion stays smooth
        // in an effect that has run for long.
        DrawParticle(*this, painter, place, tint, dice, static_cast<float>(age - birth), directions);
    };

    // Starts at the earliest round that may still be in the air. At an age of 7, with lives up to
    // 2 and a period of 2, that is 5 / 2, cut to 2; rounds 2 and 3 are tried, and the one born at
    // 4 is dropped as too old. The period must be above 0.
    for (int round = std::max(0, TruncateToInt((age - life.y) / period)); round * period < std::min(age, end);
         ++round) {
        // Each has a sector of its own, so that a burst never comes out lopsided.
        const float sector = (angle.y - angle.x) / static_cast<float>(std::max(burst, 1));
        // Burst particles count down from -1, apart from the steady ones, which count up from 0.
        // With a burst of 3, round 0 has -1 to -3 and round 1 has -4 to -6.
        for (int i = 1; i <= burst; ++i) draw(-(round * burst + i), round * period, angle.x + sector * Vec2{i - 1, i});
    }
    // At a rate of 10, lives up to 1 and an age of 3, particles 20 to 29 are tried. Past `end` no
    // new ones join, but those in the air fly on. A rate of 0 gives an empty range, so the
    // division below is not reached.
    const int oldest = std::max(0, TruncateToInt((age - life.y) * rate));
    for (int particle = oldest; particle < std::min(age, end) * rate; ++particle) {
        draw(particle, particle / double{rate}, angle);
    }
}

}  // namespace engine
