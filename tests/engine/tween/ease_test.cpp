/*
 * Checks the easing functions by value and by name. One table of eases drives the tests for the
 * end values and for the name round trip, while exact inner values and the mirror rule between In
 * and Out variants use their own smaller tables. Each evaluation takes a progress from 0 to 1 and
 * gives the eased progress, which may leave that range on the way but has to start at 0 and finish
 * at 1. The tests share no changing state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/ease.h"

namespace {

using engine::Ease;
namespace Eases = engine::Eases;

// This list is kept by hand. A new ease is covered by the end-value and name tests only once it is
// added here.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc, Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack, Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(Eases::Name(e)));
        EXPECT_FLOAT_EQ(Eases::Evaluate(e, 0), 0);
        EXPECT_FLOAT_EQ(Eases::Evaluate(e, 1), 1);
        // Just inside the ends the value is near them (no ease jumps at an end; Circ is the
        // steepest, with an upright tangent at one end).
        EXPECT_NEAR(Eases::Evaluate(e, 1e-4f), 0, 0.02f);
        // The tolerance is set by the circular eases: InCirc at 1 - 0.0001 is about 1 -
        // sqrt(0.0002), roughly 0.986. That is 0.014 from the end, so a tolerance of 0.01 would
        // fail for a correct ease.
        EXPECT_NEAR(Eases::Evaluate(e, 1 - 1e-4f), 1, 0.02f);
    }
}

TEST(EaseTest, KnownValuesInside) {
    // The values follow from the usual easing formulas. InExpo at 0.5 is 2^(5 - 10) = 0.03125, and
    // OutElastic at 0.1 is 0.5 * sin(30 degrees) + 1 = 1.25. InBack's negative value and OutBack's
    // value above 1 are intended overshoot, so clamping the result to 0..1 would break these rows.
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.5f, 0.5f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InQuint, 0.5f, 0.03125f},   {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutElastic, 0.1f, 1.25f},    {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Eases::Name(c.ease)) + " at " + std::to_string(c.t));
        // The expected numbers are rounded to about seven digits, so a fixed tolerance is used in
        // place of the tighter EXPECT_FLOAT_EQ.
        EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, InAndOutMirrorEachOther) {
    const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},
                             {Ease::InCubic, Ease::OutCubic}, {Ease::InExpo, Ease::OutExpo},
                             {Ease::InBack, Ease::OutBack},   {Ease::InBounce, Ease::OutBounce},
                             {Ease::InElastic, Ease::OutElastic}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(Eases::Name(p[0])));
        // An Out ease is its In ease turned half a turn about the middle: in(t) = 1 - out(1 - t).
        // For the quadratic pair at 0.1, InQuad gives 0.01 and OutQuad at 0.9 gives 0.99.
        for (float t : {0.1f, 0.37f, 0.8f}) EXPECT_NEAR(Eases::Evaluate(p[0], t), 1 - Eases::Evaluate(p[1], 1 - t), 1e-5f);
    }
}

TEST(EaseTest, NamesParseBackExactly) {
    // Parsing the name has to give back the very same ease, so this also fails if two eases share
    // a name.
    for (Ease e : kAll) EXPECT_EQ(Eases::Parse(Eases::Name(e)), e) << Eases::Name(e);
    // Older ease names reach these by dropping their prefix; anything else is no ease.
    EXPECT_FALSE(Eases::Parse("EaseInSine").has_value());
    // Matching is case-sensitive.
    EXPECT_FALSE(Eases::Parse("insine").has_value());
    EXPECT_FALSE(Eases::Parse("InOutStrong").has_value());
    EXPECT_FALSE(Eases::Parse("").has_value());
}

}  // namespace
