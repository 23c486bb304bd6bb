/*
 * Places weapon altars in an arena and watches what standing on them, leaving them or tapping them
 * does to the run's selected weapon and to the altar's own parts. The fixture is itself an Arena
 * whose player starts without a weapon, so an empty selectedWeapon proves that nothing was given.
 * The last test uses the altars of the real menu instead.
 */
#include "content/altars/altar.hpp"

#include <gtest/gtest.h>

#include "content/data/weapons.hpp"
#include "engine/render/camera.hpp"
#include "game/combat/attack.hpp"
#include "support/menu_fixture.hpp"

namespace game {
namespace {

constexpr Vec2 onPad{10, 0};

class Altar : public testing::Test, public support::Arena {
protected:
    Altar() : Arena({.weapon = std::nullopt}) {}

    Object& Build(WeaponType type) {
        const auto build = [type](Object& altar) { content::BuildAltar(altar, content::WeaponOf(type)); };
        return Instantiate(Template("Altar", build), onPad);
    }

    // Teleporting skips the walk, so the time spent on or off the pad is exactly the seconds
    // passed in.
    void StandAt(Vec2 place, float seconds) {
        Player().Teleport(place);
        Step(seconds);
    }
};

TEST_F(Altar, GivesItsWeaponToWhoeverStaysHalfASecond) {
    Build(WeaponType::SHURIKEN);
    // A stay of 0.4 seconds is too short, and the second spent away must not complete it. The
    // later 0.56 seconds are just over the half second needed.
    StandAt(onPad, 0.4f);
    StandAt({}, 1.f);
    EXPECT_FALSE(run().selectedWeapon);

    StandAt(onPad, 0.56f);
    EXPECT_EQ(run().selectedWeapon.Get(), &content::WeaponOf(WeaponType::SHURIKEN));
    EXPECT_TRUE(Player().GetInChildren<Attack>());
}

TEST_F(Altar, ALockedOneShowsItsLockAndGivesNothing) {
    const auto& choice = Build(WeaponType::SPEAR).Require<AltarWeaponChoice>();
    StandAt(onPad, 1.f);
    EXPECT_FALSE(run().selectedWeapon);
    EXPECT_TRUE(choice.lockedSpriteObject->IsActive());
    EXPECT_FALSE(choice.weaponSpriteObject->IsActive());
}

TEST_F(Altar, SinksFromWhereverItHadRisenToWhileItsRingShrinksFromFullSize) {
    const Object& altar = Build(WeaponType::SHURIKEN);
    const Object &top = *altar.Child("Top"), &ring = *altar.Find("Shadow/Aura");
    const float rest = top.LocalPosition().y;

    StandAt(onPad, 1.f);
    EXPECT_NEAR(top.LocalPosition().y - rest, 0.5f, 0.02f);
    // Measured 0.04 seconds after leaving, the ring must still be close to its full scale of 2.
    StandAt({}, 0.04f);
    EXPECT_NEAR(ring.LocalScale().x, 2.f, 0.05f);
    // One second into the sinking, half of the 0.5 rise is left, and after 2.1 seconds the top is
    // back at rest. Changing the sinking time means changing these steps too.
    Step(0.96f);
    EXPECT_NEAR(top.LocalPosition().y - rest, 0.25f, 0.02f);
    Step(1.1f);
    EXPECT_FLOAT_EQ(top.LocalPosition().y, rest);
    EXPECT_EQ(ring.LocalScale().x, 0.f);
}

TEST(AltarInTheMenu, ATapShowsTheWeaponAndOnALockOnlySounds) {
    support::MenuFixture menu(DeviceKind::Android);
    for (const char* target : {"Play", "Confirm", "Scythe"}) menu.Choose(target);
    const auto& choice = FindObject("Scythe Altar")->Require<AltarWeaponChoice>();
    // Counted after the scythe has been chosen, so that the difference below belongs to the tap on
    // the locked spear alone.
    const int sounds = menu.TimesPlayed("CharacterSwitch");

    menu.Tap(Camera::Main()->WorldToScreen(FindObject("Spear Altar")->Position()));
    EXPECT_EQ(menu.TimesPlayed("CharacterSwitch"), sounds + 1);
    EXPECT_EQ(menu.run().selectedWeapon->weaponType, WeaponType::SCYTHE);
    EXPECT_EQ(choice.weaponName->text, "Scythe");
    EXPECT_GT(FindObject("DamageFill")->Require<Image>().FillAmount(), 0.f);
}

}  // namespace
}  // namespace game
