/*
 * Checks MiniMap by moving world transforms, stepping, and reading where the markers end up. The
 * map is a chain of transforms: the frame turns with the police car, the picture below it slides
 * against the car's movement, and the markers hang under the picture. Local positions therefore
 * give a place on the picture, and world positions give what is seen on the HUD. World x and z
 * become map x and y, divided by mapscale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/sprites/sprite_2d.h"
#include "game/hud/mini_map.h"
#include "support/engine_fixture.h"

namespace {

// A map centred on the HUD's origin whose centre is the world point (100, 0, 50), ten world units
// to one map unit, radius 0.62.
class MiniMapTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        // Must exist before the step at the end of SetUp: without an object of this name the map
        // logs a warning and stays unusable.
        engine::GameObject::Create("MapCenter")->transform()->SetPosition({100, 0, 50});
        frame = engine::GameObject::Create("MapParent")->transform();
        picture = Child("Map", frame);
        marker = Child("Player", picture);
        auto* templ = engine::GameObject::Create("OtherSprite");
        auto* sprite = templ->AddComponent<engine::Sprite2D>();
        sprite->SetCollection("hud");
        sprite->SetSprite("mapplayer");
        // The odd scale and the inactive state are there to be undone: a marker copied from this
        // template must come out at scale 1 and active.
        templ->transform()->SetLocalScale({3, 3, 3});
        templ->SetActive(false);

        map = engine::GameObject::Create("MiniMap")->AddComponent<MiniMap>();
        map->mapscale = 10;
        map->player = marker;
        map->map = picture;
        map->mapParent = frame;
        map->othersptite = templ;
        police = engine::GameObject::Create("Police")->transform();
        // On the map's centre, so picture and police marker begin with no offset and tests can
        // work out distances from 0.
        police->SetPosition({100, 0, 50});
        map->policeCar = police;
        Step();
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    static engine::Transform* Child(const char* name, engine::Transform* parent) {
        auto* t = engine::GameObject::Create(name)->transform();
        t->SetParent(parent, false);
        return t;
    }
    engine::Transform* Criminal(engine::Vector3 at) {
        auto* t = engine::GameObject::Create("Criminal")->transform();
        t->SetPosition(at);
        map->AddOtherPlayer(t);
        return t;
    }
    // Gives a reference into the map's own list, so add the criminals first: adding or removing
    // one can leave an earlier reference invalid. An index past the end throws.
    const RadarPoint& Point(std::size_t i) const { return map->otherPlayers.at(i); }

    engine::Transform* frame = nullptr;
    engine::Transform* picture = nullptr;
    engine::Transform* marker = nullptr;
    engine::Transform* police = nullptr;
    MiniMap* map = nullptr;
};

TEST_F(MiniMapTest, AMarkerIsACopyUnderTheMapPicture) {
    Criminal({103, 0, 54});
    ASSERT_EQ(map->otherPlayers.size(), 1u);
    const RadarPoint& p = Point(0);
    ASSERT_TRUE(p.radarPoint);
    EXPECT_EQ(p.radarPoint->parent(), picture);
    EXPECT_EQ(p.radarPoint->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(p.radarPoint->gameObject()->activeInHierarchy());
    EXPECT_EQ(p.raderPointSprite.Get(), p.radarPoint->GetComponent<engine::Sprite2D>());
    EXPECT_EQ(p.nomralSpriteName, "mapplayer");
    // The rim sprite's name is the template's sprite name with "point" added, so the hud
    // collection needs both.
    EXPECT_EQ(p.ousideSpriteName, "mapplayerpoint");
}

TEST_F(MiniMapTest, NearCriminalsShowInsideFarOnesOnTheRim) {
    Criminal({103, 0, 54});  // 0.5 map units away
    Criminal({106, 0, 58});  // 1 map unit away, beyond the radius
    Step();
    const RadarPoint& inside = Point(0);
    EXPECT_NEAR(inside.radarPoint->localPosition().x, 0.3f, 1e-4f);
    EXPECT_NEAR(inside.radarPoint->localPosition().y, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(inside.radarPoint->localPosition().z, -0.1f);
    EXPECT_EQ(inside.raderPointSprite->spriteName(), "mapplayer");
    EXPECT_EQ(inside.raderPointSprite->sortingOrder(), 0);

    const RadarPoint& rim = Point(1);
    EXPECT_NEAR(rim.radarPoint->position().x, 0.62f * 0.6f, 1e-4f);
    EXPECT_NEAR(rim.radarPoint->position().y, 0.62f * 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(rim.radarPoint->localPosition().z, -0.1f);
    EXPECT_EQ(rim.raderPointSprite->spriteName(), "mapplayerpoint");
    EXPECT_EQ(rim.raderPointSprite->sortingOrder(), 1);

    // Coming closer brings the car sprite back.
    rim.target->SetPosition({103, 0, 46});
    // The new offset (3, -4) is 0.5 map units long again, so both the sprite and the sorting order
    // have to go back.
    Step();
    EXPECT_EQ(rim.raderPointSprite->spriteName(), "mapplayer");
    EXPECT_EQ(rim.raderPointSprite->sortingOrder(), 0);
}

// With a map radius below 0 every marker is "outside", even one on the centre, which has no rim direction.
TEST_F(MiniMapTest, AMarkerOnTheCentreStaysPutWhateverTheRadius) {
    map->mapRange = -1;
    Criminal({100, 0, 50});
    Step();
    engine::Vector3 at = Point(0).radarPoint->position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_NEAR(at.y, 0, 1e-4f);
}

// The distance that counts is from the police marker at the frame's centre, not from "MapCenter".
TEST_F(MiniMapTest, ThePoliceMarkerStaysAtTheCentreAsThePictureSlides) {
    // Ten world units east put the marker at +1 on the picture and the picture at -1, which cancel
    // out. The criminal is at (1.3, 0.4) on the picture, 1.36 from its centre and so beyond the
    // radius, but only (0.3, 0.4) from the police car.
    police->SetPosition({110, 0, 50});
    Criminal({113, 0, 54});
    Step();
    EXPECT_NEAR(marker->localPosition().x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(marker->localPosition().z, -0.1f);
    EXPECT_NEAR(picture->localPosition().x, -1, 1e-4f);
    EXPECT_NEAR(marker->position().x, 0, 1e-4f);
    EXPECT_NEAR(marker->position().y, 0, 1e-4f);
    EXPECT_EQ(Point(0).raderPointSprite->spriteName(), "mapplayer") << "0.5 from the police car";
    EXPECT_NEAR(Point(0).radarPoint->position().x, 0.3f, 1e-4f);
}

// Heading east, the car's heading turns to the top of the map and its marker keeps pointing up.
TEST_F(MiniMapTest, TheMapTurnsWithThePoliceCar) {
    // A yaw of 90 turns the frame by 90 about z, which carries the criminal's (0.3, 0) on the
    // picture to (0, 0.3) on the HUD.
    police->SetEulerAngles({0, 90, 0});
    engine::Transform* ahead = Criminal({103, 0, 50});
    ahead->SetEulerAngles({0, 180, 0});
    Step();
    EXPECT_LT(frame->localEulerAngles().z, 10) << "turns gradually";
    // The frame eases towards its heading, so it gets eight seconds to come within one degree.
    StepSeconds(8);
    EXPECT_NEAR(frame->localEulerAngles().z, 90, 1);
    // The marker hangs under the turning frame and must turn back by the same angle to point up.
    EXPECT_NEAR(engine::Vector3::Angle(marker->up(), engine::Vector3::Up()), 0, 1);
    EXPECT_NEAR(Point(0).radarPoint->position().x, 0, 0.01f);
    EXPECT_NEAR(Point(0).radarPoint->position().y, 0.3f, 0.01f) << "the car ahead is above the centre";
    // A criminal heading south, seen from a car heading east, points to the right.
    EXPECT_NEAR(Point(0).radarPoint->up().x, 1, 0.02f);
}

TEST_F(MiniMapTest, RemovingTakesTheFirstMarkerOfThatCriminal) {
    engine::Transform* a = Criminal({101, 0, 50});
    engine::Transform* b = Criminal({102, 0, 50});
    // Stands exactly where the first criminal does but is another transform, so removal has to go
    // by identity and not by position.
    Criminal({101, 0, 50});
    map->AddOtherPlayer(a);
    ASSERT_EQ(map->otherPlayers.size(), 4u);
    engine::Transform* firstOfA = Point(0).radarPoint.Get();

    map->RemovePlay(a);
    // The list was a, b, the lookalike, a; taking out the first a leaves b, the lookalike, a in
    // their old order.
    EXPECT_EQ(map->otherPlayers.size(), 3u);
    EXPECT_EQ(Point(0).target.Get(), b);
    EXPECT_EQ(Point(2).target.Get(), a) << "the later marker of the same criminal stays";
    Step();
    EXPECT_FALSE(engine::Handle<engine::Transform>(firstOfA)) << "its marker is gone";

    auto* stranger = engine::GameObject::Create("Stranger")->transform();
    // A transform that was not added, or null, must leave the list as it is.
    map->RemovePlay(stranger);
    map->RemovePlay(nullptr);
    EXPECT_EQ(map->otherPlayers.size(), 3u);
}

TEST_F(MiniMapTest, WithoutAMarkerTemplateTheCriminalStillCounts) {
    engine::LogCapture log;
    map->othersptite = nullptr;
    engine::Transform* c = Criminal({101, 0, 50});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "othersptite"));
    ASSERT_EQ(map->otherPlayers.size(), 1u);
    // Runs the map's update over an entry that has no marker, which must not stop the later
    // removal.
    Step();
    map->RemovePlay(c);
    EXPECT_TRUE(map->otherPlayers.empty()) << "the level can still be won";
}

// Kept apart from MiniMapTest because that fixture's SetUp creates "MapCenter".
class MiniMapWithoutCentreTest : public testing_support::EngineFixture {};

TEST_F(MiniMapWithoutCentreTest, TheMapStaysStillAndSaysWhy) {
    engine::LogCapture log;
    engine::Log::SetEchoToStderr(false);
    auto* map = engine::GameObject::Create("MiniMap")->AddComponent<MiniMap>();
    auto* picture = engine::GameObject::Create("Map")->transform();
    map->map = picture;
    map->policeCar = engine::GameObject::Create("Police")->transform();
    // Far from the origin, so a map that went on working would slide the picture; finding it at
    // zero shows the update is skipped.
    map->policeCar->SetPosition({40, 0, 40});
    Step(2);
    engine::Log::SetEchoToStderr(true);
    EXPECT_FALSE(map->isCanUse);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "MapCenter"));
    EXPECT_EQ(picture->localPosition(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
