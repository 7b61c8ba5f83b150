/*
 * Runs the battle's visual effects in a live scene and checks what they show, how long they last
 * and what they leave behind. Most tests spawn through EffectManager, advance the game with
 * play.Wait and count the components still active, so the waits are chosen to fall between the
 * ends of different effects. The later tests cover the weapon trail, the touch marks, the choice
 * of background map and the layers that follow the camera.
 */
#include "battle/camera/ScreenMngr.h"
#include "battle/stats/BossData.h"
#include "battle_ui/backdrop/Background.h"
#include "battle_ui/backdrop/Birds.h"
#include "battle_ui/effects/EffectManager.h"
#include "battle_ui/effects/FloatingNumbers.h"
#include "battle_ui/effects/SkeletalEffects.h"
#include "battle_ui/effects/SkeletalVFX.h"
#include "battle_ui/effects/TimedEffects.h"
#include "battle_ui/effects/TouchEffectManager.h"
#include "battle_ui/effects/WeaponTrail.h"
#include "engine/input/Input.h"
#include "home/story/ChapterData.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EffectsTest : public BattleTest {
protected:
    static EffectManager& Effects() { return EffectManager::Instance(); }

    // Effects that have ended can stay in the scene for reuse, so what FindAll returns is narrowed
    // to the active ones; without that the counts would never fall back.
    template <class T>
    static std::vector<T*> Shown() {
        std::vector<T*> all = World::Current().Scene().FindAll<T>();
        std::erase_if(all, [](const T* component) { return !component->IsActive(); });
        return all;
    }

    static std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        for (FloatingNumber* number : Shown<FloatingNumber>()) {
            texts.push_back(number->GetNode().Child<TextRenderer>("label").text);
        }
        return texts;
    }

    // Reads the name off the last child of the background, so it depends on SetMap putting the new
    // map there.
    static std::string MapFor(int mapId) {
        Background::Instance().SetMap(mapId);
        return Background::Instance().GetNode().Children().back()->name;
    }
};

TEST_F(EffectsTest, NumbersShowTheirOwnRoundedAmountsAndComeBackAsNew) {
    Start();
    // No damage gives no number, and halves go to the even neighbour: 12.5 shows 12 and 13.5 shows
    // 14.
    for (const float damage : {0.0f, 12.5f, 13.5f}) Effects().SpawnHitEffect(1, 2, damage, Effects().hitColor, 0.5f);
    Effects().SpawnPlusGold(0, 0, 75);
    Effects().SpawnPlusGold(0, 0, 20);
    EXPECT_THAT(Numbers(), ElementsAre("12", "14", "+75", "+20"));
    // This reference is used again after the effect has ended, which works because the node is
    // kept and the next hit takes it over. The new hit must then start from the first one's
    // position, not from where that one had drifted.
    Node& label = Shown<HitValueEffect>()[0]->GetNode().Child("label");
    const Vec2 start = label.WorldPosition();

    play.Wait(0.85);
    EXPECT_THAT(Numbers(), ElementsAre("+75", "+20"));
    play.Wait(0.85);
    EXPECT_THAT(Numbers(), IsEmpty());
    Effects().SpawnHitEffect(1, 2, 7, Effects().healColor, 0.5f);
    EXPECT_EQ(label.WorldPosition(), start);
    EXPECT_EQ(label.Get<TextRenderer>().color, Effects().healColor);
}

TEST_F(EffectsTest, EveryPassingEffectEndsByItselfOnGameTimeWithoutTouchingTheRules) {
    Start();
    const std::size_t before = Shown<Renderer>().size();
    // A copy of the generator at this point. The last line draws from both: the numbers agree only
    // if no effect has drawn from the rules' generator meanwhile, which would change the outcome
    // of a battle.
    Random untouched = World::Current().rules;
    Node& carrier = World::Current().Scene().AddChild("carrier");
    Effects().SpawnHealEffect(carrier, &carrier);
    Effects().SpawnBloodUnit(0, 0);
    Effects().SpawnGoalExplosion(0, 0);
    Effects().SpawnStorm(0, 0);
    Effects().SpawnDivinePunishment(0, 0, 500);
    for (const char* name : {"field:rockDebris", "field:rockImpact", "field:mineChips", "hits:blood", "magic:softStar",
                             "magic:blast1", "magic:blast2", "magic:groundBurst"}) {
        Spawn(fmt::format("effects/{}", name));
    }
    Spawn<SkeletalVFX>("effects/spells:skeletalVfx").PlayVFXMine(0.5f);
    auto& corpse = Spawn<Corpse>("effects/hits:corpse");
    corpse.Enable(1, 4);
    EXPECT_EQ(corpse.GetNode().Get<Renderer>().sortingOrder, 4);
    const std::size_t during = Shown<Renderer>().size();

    // With game time stopped, three seconds of waiting must end nothing; the same effects then run
    // out once it moves again.
    SetTimeScale(0);
    play.Wait(3);
    EXPECT_EQ(Shown<Renderer>().size(), during);
    SetTimeScale(1);
    play.Wait(2.1);
    EXPECT_EQ(Shown<Renderer>().size(), before + 1);  // the corpse
    play.Wait(13);
    EXPECT_EQ(Shown<Renderer>().size(), before);
    EXPECT_EQ(RandomInt(0, 1 << 30), untouched.Int(0, 1 << 30));
}

TEST_F(EffectsTest, EachShellOfIceLastsItsOwnTimeAndGoesWithItsUnit) {
    Start();
    Node& carrier = Spawn("effects/field:arrowTrail");
    for (const float seconds : {1.0f, 3.0f, 9.0f}) Effects().SpawnFreezeEnemy(0, 0, carrier, 500, seconds);
    play.Wait(2);
    EXPECT_EQ(Shown<FreezeEffect>().size(), 2U);
    // The two shells left have 1 and 7 seconds to go, so only the loss of their carrier can end
    // them here.
    Despawn(carrier);
    EXPECT_THAT(Shown<FreezeEffect>(), IsEmpty());
}

TEST_F(EffectsTest, AnAuraKeepsItsSizeAndStaysInFrontAndACrackFollowsTheFacing) {
    Fight();
    UnitBase& giant = Place(UnitType::GIANT, true, 10, 2);
    Node& aura = Effects().SpawnPoisonEffect(giant).GetNode();
    EXPECT_NEAR(aura.WorldTransform().yAxis.y, 1.2f, 1e-4f);
    // A new depth changes the giant's own order, and the aura has to follow it, staying 5 in
    // front, instead of keeping the order it was spawned with.
    giant.z = 7;
    play.Wait(0.1);
    EXPECT_EQ(aura.Get<Renderer>().sortingOrder, giant.GetOrder() + 5);
    // Removed before the crack is spawned, so that nothing of the aura can be counted among the
    // StatusOrder components below.
    Despawn(aura);

    const Vec2 foot = giant.GetNode().WorldPosition();
    Effects().SpawnCrack(giant, 3, 0.1f);
    EXPECT_THAT(Shown<StatusOrder>(), IsEmpty());
    play.Wait(0.2);
    // Only the sign of the scale matters: a scale.x of -1.2 gives -1, and the crack lies 3 to the
    // left of the foot.
    const float facing = std::copysign(1.0f, giant.GetNode().scale.x);
    EXPECT_EQ(Shown<StatusOrder>().at(0)->GetNode().position, (foot + Vec2{3 * facing, -0.1f}));
    play.Wait(2);
    EXPECT_THAT(Shown<StatusOrder>(), IsEmpty());
}

TEST_F(EffectsTest, FlyingCoinsPayOnceWhenTheLastArrives) {
    Fight();
    const float before = PlayerSide().gold;
    Effects().SpawnCoinUseInGame(0, 0, 1000);
    play.Wait(1.3);
    // The margin of 50 leaves room for gold that the running battle may add, yet is far below
    // 1000, so an early or a second payment would show.
    EXPECT_NEAR(PlayerSide().gold, before, 50);
    play.Wait(1);
    EXPECT_NEAR(PlayerSide().gold, before + 1000, 50);
}

TEST_F(EffectsTest, AWeaponTrailFallsBackOnItsFirstAndClearsItself) {
    Start();
    auto& trail = *Instantiate("units/Swordman").FindAll<WeaponTrail>().at(0);
    auto& skeleton = trail.GetNode().Get<Skeleton>();
    // The trail is moved out from under the unit before the unit's UnitBase is destroyed, so that
    // it can be played on its own.
    trail.GetNode().SetParent(World::Current().Scene());
    World::Current().Find<UnitBase>()->Destroy();

    trail.Active(5, 400, 1.5f);
    EXPECT_EQ(skeleton.CurrentClip(), "sword1");
    EXPECT_FLOAT_EQ(skeleton.rate, 1.8f);
    EXPECT_EQ(skeleton.sortingOrder, 401);
    play.Wait(0.3);
    EXPECT_EQ(skeleton.CurrentClip(), "");
}

TEST_F(EffectsTest, EveryTouchIsMarkedByTheOneManagerInAnyScene) {
    Start();
    const Handle<Node> manager = TouchEffectManager::Instance().GetNode();
    Instantiate("TouchEffectManager");
    // Searched from the root, not the scene, because the manager outlives LoadScene; a second
    // instance must not remain beside it.
    EXPECT_EQ(World::Current().Root().FindAll<TouchEffectManager>().size(), 1U);

    for (int scene = 0; scene < 2; ++scene) {
        // Both fingers press the same point, so two marks prove that they are counted by finger
        // and not by place.
        for (const int finger : {1, 2}) The<Input>().Press({640, 0}, finger);
        for (const int finger : {1, 2}) The<Input>().Release({640, 0}, finger);
        play.Wait(0.4);
        ASSERT_EQ(manager->Children().size(), 2U);
        EXPECT_NEAR(manager->Children()[0]->position.y, kScreenLayerHeight / 2, 1e-4f);
        LoadScene("Common");
        play.Wait(0.2);
        EXPECT_THAT(manager->Children(), IsEmpty());
    }
}

TEST_F(EffectsTest, OnlyAFinalBossHasAMapOfItsOwnAndEveryMapIsComplete) {
    Fight();
    // Nothing is compared here: the loop passes when each of the seven maps can be built and run
    // for a moment.
    for (int mapId = 0; mapId < 7; ++mapId) {
        MapFor(mapId);
        play.Wait(0.1);
    }
    EXPECT_EQ(MapFor(99), "meadow");
    // Map 3 is asked for each time. Levels 5 and 15 get it as desert, while 10 and 20 override it
    // with a map of their own, so the boss must be detected before SetMap is called.
    for (const auto& [chapter, levelId, map] :
         {std::tuple{1, 5, "desert"}, {1, 10, "lair"}, {2, 15, "desert"}, {2, 20, "haven"}}) {
        ChapterData::Instance().SelectedChapter = chapter;
        BossData::Instance().DetectBossLevel(chapter, levelId);
        EXPECT_EQ(MapFor(3), map) << levelId;
    }
}

TEST_F(EffectsTest, FarLayersKeepUpWithTheCameraAndBirdsDoNotPileUp) {
    level.mapId = 0;
    Fight();
    const float start = ScreenMngr::Instance().CameraX();
    ScreenMngr::Instance().MoveToAPoint(6);
    play.Wait(60);
    const Node& map = Background::Instance().GetNode();
    // Had the camera not moved, the check of the far layer could pass without the layer ever
    // following. With the camera at 4, that layer belongs at 3 and the ground stays at 0.
    ASSERT_NE(ScreenMngr::Instance().CameraX(), start);
    EXPECT_NEAR(map.Child("far").position.x, 0.75f * ScreenMngr::Instance().CameraX(), 0.01f);
    EXPECT_EQ(map.Child("ground").position.x, 0);
    EXPECT_THAT(World::Current().Scene().FindAll<Bird>().size(), testing::AllOf(testing::Gt(3U), testing::Lt(18U)));
}

}  // namespace
}  // namespace game
