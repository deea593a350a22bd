// The curve and gradient value types the tweens and the designers' components use.

#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/animation_curve.h"
#include "engine/core/gradient.h"
#include "engine/core/log.h"
#include "engine/scene/json_field_reader.h"
#include "engine/scene/json_field_writer.h"

namespace {

using engine::AnimationCurve;
using engine::Color;
using engine::Gradient;
using engine::Keyframe;
using nlohmann::json;

// A record holder as a component would have one.
struct Holder {
    AnimationCurve curve;
    Gradient gradient;
    // The same visit serves loading and saving: Read passes a JsonFieldReader and the round-trip
    // test a JsonFieldWriter. The two names are therefore both the JSON keys and the start of the
    // paths in error messages, such as "curve.keys[0].time". Renaming one changes all of these
    // together.
    void VisitFields(engine::FieldVisitor& v) {
        v.Record("curve", curve);
        v.Record("gradient", gradient);
    }
};

// Problems in the JSON come back through the log and not as a return value, so a test of bad input
// has to hold a LogCapture while it calls this.
void Read(Holder& h, const json& fields) {
    engine::JsonFieldReader reader(fields, "test", nullptr);
    h.VisitFields(reader);
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
    // The line climbs 4 over 2 seconds, a slope of 2, so time 0.5 gives 1 and 1.5 gives 3. Times
    // -1 and 9 lie outside the keys and get the first and last key's value; the slope is not
    // carried on.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(9), 4);

    // Flat tangents: the smoothstep polynomial 3s^2 - 2s^3.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // With s = 0.25 the polynomial is 3 * 0.0625 - 2 * 0.015625 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);

    // Tangents shape the segment: a steep start overshoots a straight line early on.
    AnimationCurve steep({{0, 0, 0, 3}, {1, 1, 0, 0}});
    // The Hermite terms at s = 0.25 are 0.140625 * 3 from the start tangent and 0.15625 * 1 from
    // the end value, about 0.578 in all, well above the 0.25 of a straight line.
    EXPECT_GT(steep.Evaluate(0.25f), 0.25f);
}

TEST(AnimationCurveTest, EdgeCases) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    // With one key there is no segment to blend, so its value holds both before and after its
    // time.
    AnimationCurve single({{0.5f, 7}});
    EXPECT_FLOAT_EQ(single.Evaluate(0), 7);
    EXPECT_FLOAT_EQ(single.Evaluate(1), 7);

    // An infinite tangent holds the value until the next key (a step).
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    // The step comes exactly at the second key's time: 0.99 still gives 1, and time 1 already
    // gives 5.
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);

    // Keys given out of order are sorted, and AddKey keeps them so.
    AnimationCurve unordered({{1, 10}, {0, 0}});
    EXPECT_FLOAT_EQ(unordered.keys().front().time, 0);
    // AddKey returns the index at which the key landed after sorting: time 0.5 goes between 0 and
    // 1, so the index is 1.
    EXPECT_EQ(unordered.AddKey({0.5f, 2}), 1);
    EXPECT_FLOAT_EQ(unordered.Evaluate(0.5f), 2);
}

TEST(GradientTest, BlendsColourAndAlphaKeysApart) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());

    Gradient g;
    // Colour keys and alpha keys are separate lists with their own times. Here colour runs over
    // 0..1 but alpha only over 0..0.5, so at 0.25 alpha is already half way while colour is a
    // quarter of the way.
    g.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{0, 0}, {1, 0.5f}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 1);  // alpha reached its last key at 0.5
    EXPECT_FLOAT_EQ(g.Evaluate(0.25f).a, 0.5f);
    // Outside 0..1 the ends hold.
    EXPECT_EQ(g.Evaluate(-3), Color(1, 0, 0, 0));
    EXPECT_EQ(g.Evaluate(4), Color(0, 0, 1, 1));

    g.SetMode(engine::GradientMode::Fixed);
    // Fixed mode does not blend: it takes the first key at or after the time. At 0.5 the next
    // colour key is blue at 1, and the alpha key at 0.5 itself gives 1. At 0 both first keys match
    // exactly, giving red with alpha 0.
    EXPECT_EQ(g.Evaluate(0.5f), Color(0, 0, 1, 1));
    EXPECT_EQ(g.Evaluate(0), Color(1, 0, 0, 0));
}

TEST(CurveAndGradientFieldsTest, ReadFromSceneJsonAndWriteBackTheSame) {
    // The curve's keys are listed latest first, so loading has to sort them as the constructor
    // does. The gradient has one key of each kind, which then holds at every time.
    json fields = json::parse(R"({
        "curve": {"keys": [{"time": 1, "value": 2, "inTangent": 0, "outTangent": 0},
                           {"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}]},
        "gradient": {"mode": 1, "colorKeys": [{"color": [0, 1, 0], "time": 0.5}],
                     "alphaKeys": [{"alpha": 0.25, "time": 0}]}
    })");
    Holder h;
    Read(h, fields);
    ASSERT_EQ(h.curve.length(), 2);
    // Both tangents are flat, so the middle of the segment from 0 to 2 is 1.
    EXPECT_FLOAT_EQ(h.curve.Evaluate(0.5f), 1);
    EXPECT_EQ(h.gradient.mode(), engine::GradientMode::Fixed);
    EXPECT_EQ(h.gradient.Evaluate(0.9f), Color(0, 1, 0, 0.25f));

    engine::JsonFieldWriter writer(nullptr);
    h.VisitFields(writer);
    Holder copy;
    // The written JSON goes straight into a second Holder. Comparing the two holders' results
    // checks the round trip without fixing the layout of the JSON text.
    Read(copy, writer.Take());
    EXPECT_FLOAT_EQ(copy.curve.Evaluate(0.75f), h.curve.Evaluate(0.75f));
    EXPECT_EQ(copy.gradient.Evaluate(0.2f), h.gradient.Evaluate(0.2f));
}

TEST(CurveAndGradientFieldsTest, BadValuesAreReportedAndLeaveTheRest) {
    engine::LogCapture log;
    // The echo switch is static and outlives this test, so it is turned off only around the read
    // that is expected to log errors.
    engine::Log::SetEchoToStderr(false);
    Holder h;
    Read(h, json::parse(R"({"curve": {"keys": [{"time": "late", "value": 3}]}, "gradient": {"mode": 7}})"));
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "curve.keys[0].time"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "gradient: mode 7"));
    // A bad field does not drop its key: the key stays with its good value 3. As it is the only
    // key, that value holds at time 0 whatever time the key ended up with.
    ASSERT_EQ(h.curve.length(), 1);
    EXPECT_FLOAT_EQ(h.curve.Evaluate(0), 3);
    // The refused mode 7 leaves the mode at Blend, and the absent key lists leave the gradient
    // white.
    EXPECT_EQ(h.gradient.mode(), engine::GradientMode::Blend);
    EXPECT_EQ(h.gradient.Evaluate(0.5f), Color::White());
}

}  // namespace
