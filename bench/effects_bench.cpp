// The three screen-effect passes (colour fringes, vintage, depth of field) over a 1280 x 720 frame on
// the offscreen GL context, each iteration finished on the GPU and timed by the wall clock (the
// GPU's work is not this thread's). Skipped where the machine has no offscreen context.

#include <benchmark/benchmark.h>

#include <GL/glew.h>

#include "engine/core/core.h"
#include "engine/platform/image_effect_drawer.h"
#include "engine/platform/platform.h"
#include "engine/render/material.h"

namespace {
using namespace engine;

// The drawer stays null when no platform is made or it cannot draw, and Run tests for that.
// Members are destroyed in reverse order, so the drawer goes before the platform it was created
// under.
struct Offscreen {
    std::unique_ptr<Platform> platform;
    std::unique_ptr<ImageEffectDrawer> drawer;
    Offscreen() {
        PlatformOptions options;
        options.headless = true;
        options.needsPixels = true;
        options.width = 1280;
        options.height = 720;
        std::string note;
        platform = CreatePlatform(options, &note);
        if (platform && platform->CanDraw()) drawer = ImageEffectDrawer::Create();
    }
};

// Builds the chosen passes in a fixed order: fringes, vintage, depth of field. Each call makes new
// materials, and with all flags false the list is empty.
std::vector<ImageStep> Steps(bool ca, bool vintage, bool dof) {
    std::vector<ImageStep> steps;
    if (ca) {
        auto m = Material::Create("Custom/AdvancedCA");
        m->SetFloat("_Amount", 1.5f);
        steps.push_back({m, -1});
    }
    if (vintage) {
        auto m = Material::Create("Custom/Vintage");
        m->SetFloat("_YellowLevel", 0.01f);
        m->SetFloat("_CyanLevel", 0.03f);
        m->SetFloat("_MagentaLevel", 0.04f);
        m->SetColor("_Yellow", Color(1, 0.92f, 0.02f, 1));
        m->SetColor("_Cyan", Color(0, 1, 1, 1));
        m->SetColor("_Magenta", Color(1, 0, 1, 1));
        steps.push_back({m, -1});
    }
    if (dof) {
        auto m = Material::Create("Hidden/DepthOfField");
        m->SetFloat("_FocusDistance", 30);
        m->SetFloat("_FocusRange", 40);
        m->SetFloat("_Near", 0.3f);
        m->SetFloat("_Far", 400);
        m->SetFloat("_MaxBlur", 6);
        steps.push_back({m, -1});
    }
    return steps;
}

void Run(benchmark::State& state, bool ca, bool vintage, bool dof) {
    // Made on the first call and shared by every benchmark here, so setup is paid once and outside
    // the timed loop. A failed setup is kept as well, and each later run is then skipped in turn.
    static Offscreen gl;
    if (!gl.drawer) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    // Built before the loop so that creating materials is not timed.
    auto steps = Steps(ca, vintage, dof);
    for (auto _ : state) {
        gl.drawer->Apply(steps, 1280, 720);
        // Blocks until the GL commands issued so far are complete. Without it an iteration could
        // end with its drawing still queued, and the time would mostly show the cost of submitting
        // it.
        glFinish();
    }
}

// The combined run gives the cost of the whole chain, and the three single runs show how much each
// pass takes on its own.
void BM_AllThreeEffects(benchmark::State& s) { Run(s, true, true, true); }
void BM_ColourFringes(benchmark::State& s) { Run(s, true, false, false); }
void BM_Vintage(benchmark::State& s) { Run(s, false, true, false); }
void BM_DepthOfField(benchmark::State& s) { Run(s, false, false, true); }
// With UseRealTime the half-second minimum is also counted in wall time, so time spent waiting in
// glFinish counts towards it.
BENCHMARK(BM_AllThreeEffects)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(BM_ColourFringes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(BM_Vintage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(BM_DepthOfField)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
}  // namespace

BENCHMARK_MAIN();
