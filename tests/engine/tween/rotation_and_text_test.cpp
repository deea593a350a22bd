// Rotation modes and the text tween.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "support/expect_near.h"
#include "tween_test_support.h"

namespace {

using engine::Quaternion;
using engine::RotateMode;
using engine::Vector3;
using testing_support::ExpectNear;
namespace Tweens = engine::Tweens;

class RotationTweenTest : public tween_testing::TweenFixture {
protected:
    void SetUp() override {
        // GoogleTest builds a new fixture for each test, so every test gets its own object,
        // without rotation left over from another.
        TweenFixture::SetUp();
        t = engine::GameObject::Create("turner")->transform();
    }
    engine::Transform* t = nullptr;
};

// The same rotation, whichever Euler angles express it.
void ExpectRotation(Quaternion actual, Vector3 euler) {
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 0.9999 is the cosine of half the angle between the two, so rotations up to about 1.6
    // degrees apart pass.
    EXPECT_GT(std::fabs(Quaternion::Dot(actual, Quaternion::Euler(euler))), 0.9999f)
        << "angles " << actual.EulerAngles().x << ", " << actual.EulerAngles().y << ", " << actual.EulerAngles().z;
}

TEST_F(RotationTweenTest, FastTakesTheShortWayOnEachAxis) {
    t->SetLocalEulerAngles({0, 350, 0});
    // The plain difference is 10 - 350 = -340 degrees. Fast turns +20 instead, so half way the
    // object is at 360, which is the same as 0.
    Tweens::LocalRotate(t, {0, 10, 0}, 1).SetEase(engine::Ease::Linear);
    Quarters(2);
    ExpectRotation(t->localRotation(), {0, 0, 0});
    Quarters(2);
    ExpectRotation(t->localRotation(), {0, 10, 0});
}

TEST_F(RotationTweenTest, EachModeAtHalfway) {
    // For Fast, a change of 360 is no turn at all. FastBeyond360 uses the plain difference: from
    // 350 to 10 is -340, so half way it stands at 350 - 170 = 180. In the two add modes, 'end' is
    // an amount added to the start, so 90 + 90 / 2 = 135 for the local row.
    const struct {
        const char* name;
        RotateMode mode;
        Vector3 start, end, half;
    } cases[] = {
        {"fast never turns beyond 360", RotateMode::Fast, {0, 0, 0}, {0, 360, 0}, {0, 0, 0}},
        {"beyond 360 turns the whole way", RotateMode::FastBeyond360, {0, 0, 0}, {0, 360, 0}, {0, 180, 0}},
        {"beyond 360 goes the long way", RotateMode::FastBeyond360, {0, 350, 0}, {0, 10, 0}, {0, 180, 0}},
        {"world axis add", RotateMode::WorldAxisAdd, {0, 90, 0}, {90, 0, 0}, {45, 90, 0}},
        {"local axis add", RotateMode::LocalAxisAdd, {0, 90, 0}, {0, 90, 0}, {0, 135, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t->SetLocalEulerAngles(c.start);
        Tweens::LocalRotate(t, c.end, 1, c.mode).SetEase(engine::Ease::Linear);
        Quarters(2);
        // A turn about the world axes multiplies from the left of the start rotation, and this
        // product is in general not the sum of the Euler angles. The expected rotation is
        // therefore composed here, and the row's 'half' is not read.
        if (c.mode == RotateMode::WorldAxisAdd)
            ExpectRotation(t->localRotation(), (Quaternion::Euler(45, 0, 0) * Quaternion::Euler(c.start)).EulerAngles());
        else
            ExpectRotation(t->localRotation(), c.half);
        // Runs the tween to its end, so that it no longer writes to the shared transform when the
        // next case sets its start angles.
        Quarters(2);
    }
}

TEST_F(RotationTweenTest, AxisAddModesDifferOnATurnedObject) {
    // Turned 90 degrees about y, a local x turn and a world x turn are different turns.
    t->SetLocalEulerAngles({0, 90, 0});
    Tweens::LocalRotate(t, {30, 0, 0}, 0.25f, RotateMode::LocalAxisAdd);
    Quarters();
    Quaternion local = t->localRotation();
    // A local turn is multiplied on the right of the start rotation, a world turn on the left, as
    // in the second check below. Swapping the factors would swap the two modes.
    ExpectNear(local * Vector3::Forward(), (Quaternion::Euler(0, 90, 0) * Quaternion::Euler(30, 0, 0)) * Vector3::Forward());
    t->SetLocalEulerAngles({0, 90, 0});
    Tweens::LocalRotate(t, {30, 0, 0}, 0.25f, RotateMode::WorldAxisAdd);
    Quarters();
    ExpectNear(t->localRotation() * Vector3::Forward(),
               (Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 90, 0)) * Vector3::Forward());
    // Makes sure the two expected results really lie apart; otherwise the checks above could not
    // tell the modes from each other.
    EXPECT_GT(Quaternion::Angle(local, t->localRotation()), 1.0f);
}

TEST_F(RotationTweenTest, WorldRotationUnderATurnedParent) {
    engine::Transform* parent = engine::GameObject::Create("parent")->transform();
    parent->SetLocalEulerAngles({0, 90, 0});
    t->SetParent(parent, false);
    // Rotate aims at the world rotation and LocalRotate at the local one. Under a parent turned by
    // 90, a world angle of 180 needs a local angle of 180 - 90 = 90.
    Tweens::Rotate(t, {0, 180, 0}, 0.5f);
    Quarters(2);
    ExpectRotation(t->rotation(), {0, 180, 0});
    ExpectRotation(t->localRotation(), {0, 90, 0});
}

TEST_F(RotationTweenTest, IncrementalLoopsKeepTurning) {
    // Each loop adds the 90 degrees again from where the last one ended: 90, 180, 270. The ease
    // does not matter, as the check falls on the end of a loop.
    Tweens::LocalRotate(t, {0, 90, 0}, 0.25f, RotateMode::FastBeyond360).SetLoops(3, engine::LoopType::Incremental);
    Quarters(3);
    ExpectRotation(t->localRotation(), {0, 270, 0});
}

class TextTweenTest : public tween_testing::TweenFixture {
protected:
    // The getter supplies the start text and the setter counts its calls, which lets a test tell a
    // repeated write from none. Linear makes each quarter second a quarter of the text; a caller
    // may still replace it with a later SetEase.
    engine::Tween TextTo(std::string end, float seconds) {
        return Tweens::ToText([this] { return text; },
                              [this](const std::string& s) {
                                  text = s;
                                  ++writes;
                              },
                              std::move(end), seconds)
            .SetEase(engine::Ease::Linear);
    }
    std::string text;
    int writes = 0;
};

TEST_F(TextTweenTest, ReplacesFromTheFrontAndEndsExactlyOnTheEndText) {
    // The number of places done is the progress times the longer length, rounded down. The result
    // is that many characters of the end text, then the start text from that place on. For
    // "12345678" to "Score" the quarters give 2, 4, 6 and 8 places; at 6 all of "Score" is in and
    // "78" is left. For "ab" to nothing, a quarter gives 0.5, rounded down to 0, so nothing has
    // changed yet.
    const struct {
        const char* start;
        const char* end;
        std::vector<std::string> everyQuarter;
    } cases[] = {
        {"", "abcd", {"a", "ab", "abc", "abcd"}},
        {"wxyz", "ab", {"axyz", "abyz", "abz", "ab"}},
        {"ab", "", {"ab", "b", "b", ""}},
        {"12345678", "Score", {"Sc345678", "Scor5678", "Score78", "Score"}},
        // Code points, not bytes: no character is ever cut in half.
        {"", "\u00e9t\u00e9!", {"\u00e9", "\u00e9t", "\u00e9t\u00e9", "\u00e9t\u00e9!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " -> " + c.end);
        text = c.start;
        // The tween reads its start from 'text', so that is set first. Four quarters finish the
        // tween, and the next case starts with none running.
        TextTo(c.end, 1);
        std::vector<std::string> seen;
        for (int i = 0; i < 4; ++i) {
            Quarters();
            seen.push_back(text);
        }
        EXPECT_EQ(seen, c.everyQuarter);
    }
}

TEST_F(TextTweenTest, EndsOnTheEndTextWhateverTheEaseAndWritesOnlyChanges) {
    text = "long start text";
    // This curve stops at 0.5, which alone would leave the text half replaced. Finishing has to
    // put in the exact end text and not the curve's last value.
    TextTo("end", 1).SetEase(engine::AnimationCurve({{0, 0}, {1, 0.5f}}));
    Quarters(20);
    EXPECT_EQ(text, "end");
    int before = writes;
    text = "abc";
    TextTo("abc", 1);
    Quarters(4);
    // Start and end are equal, so each step gives the same text. Only one write is allowed over
    // the whole second; later steps with an unchanged result must not call the setter.
    EXPECT_EQ(writes, before + 1);
}

}  // namespace
