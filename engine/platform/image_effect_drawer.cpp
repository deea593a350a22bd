/*
 * Runs a chain of full-screen shader passes over the rendered frame. Apply flattens the steps into
 * a list of passes, copies the frame into the first of two colour textures, then lets the passes
 * read one texture and write the other until the last one writes to framebuffer 0. Programs are
 * looked up by the material's shader name, and a plain copy stands in where there is none, so an
 * unknown effect leaves the picture as it was. Create has to succeed before anything else can run,
 * and the GL context must be current for every call, destruction included.
 */
#include "engine/platform/image_effect_drawer.h"

#include <GL/glew.h>

#include "engine/core/log.h"
#include "engine/platform/gl_program.h"

namespace engine {
namespace {
// One triangle over the whole screen; uv from 0 to 1 across it.
const char* kVertex = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Hands the picture on unchanged. Used for steps without a material and for shaders or passes that
// have no program here.
const char* kCopy = R"(#version 330 core
in vec2 uv;
out vec4 color;
uniform sampler2D _MainTex;
void main() { color = texture(_MainTex, uv); }
)";

// Colour fringes growing towards the edges: red one way, blue (or green) the other.
const char* kAdvancedCA = R"(#version 330 core
in vec2 uv;
out vec4 color;
uniform sampler2D _MainTex;
uniform float _Amount;
uniform int REDGREEN;
void main() {
    vec2 offset = (uv - 0.5) * (_Amount * 0.01);
    vec4 c = texture(_MainTex, uv);
    c.r = texture(_MainTex, uv + offset).r;
    if (REDGREEN == 1) c.g = texture(_MainTex, uv - offset).g;
    else c.b = texture(_MainTex, uv - offset).b;
    color = c;
}
)";

// The three inks laid over the picture by their levels (a screen blend), then faded colours and
// darker corners, as on an old print: one pass, so a frame is read once.
const char* kVintage = R"(#version 330 core
in vec2 uv;
out vec4 color;
uniform sampler2D _MainTex;
uniform vec4 _Yellow, _Cyan, _Magenta;
uniform float _YellowLevel, _CyanLevel, _MagentaLevel;
vec3 Screen(vec3 base, vec3 ink, float level) { return 1.0 - (1.0 - base) * (1.0 - ink * level); }
void main() {
    vec3 c = texture(_MainTex, uv).rgb;
    c = Screen(c, _Yellow.rgb, _YellowLevel * 4.0);
    c = Screen(c, _Cyan.rgb, _CyanLevel * 4.0);
    c = Screen(c, _Magenta.rgb, _MagentaLevel * 4.0);
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey) * vec3(1.07, 0.95, 0.8), c, 0.6);
    float d = length(uv - 0.5) * 1.4;
    c *= 1.0 - smoothstep(0.45, 1.0, d) * 0.6;
    color = vec4(c, 1.0);
}
)";

// Blur by how far each pixel's depth lies from the focus distance.
const char* kDepthOfField = R"(#version 330 core
in vec2 uv;
out vec4 color;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform vec2 _TexelSize;
uniform float _FocusDistance, _FocusRange, _Near, _Far, _MaxBlur;
float Linear(float d) {
    float z = d * 2.0 - 1.0;
    return (2.0 * _Near * _Far) / (_Far + _Near - z * (_Far - _Near));
}
const vec2 kTaps[8] = vec2[](vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457), vec2(-0.203, 0.621),
                             vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767), vec2(0.185, -0.893));
void main() {
    float distance = Linear(texture(_CameraDepthTexture, uv).r);
    float blur = clamp(abs(distance - _FocusDistance) / max(_FocusRange, 0.001), 0.0, 1.0) * _MaxBlur;
    vec4 sum = texture(_MainTex, uv);
    for (int i = 0; i < 8; ++i) sum += texture(_MainTex, uv + kTaps[i] * _TexelSize * blur);
    color = sum / 9.0;
}
)";
}  // namespace

// The constructor makes no GL calls; Init does the work that can fail, so a caller gets either a
// drawer ready for Apply or null.
std::unique_ptr<ImageEffectDrawer> ImageEffectDrawer::Create() {
    std::unique_ptr<ImageEffectDrawer> d(new ImageEffectDrawer());
    if (!d->Init()) return nullptr;
    return d;
}

bool ImageEffectDrawer::Init() {
    copyProgram_ = LinkGlProgram(kVertex, kCopy, "image effects: the copy");
    unsigned ca = LinkGlProgram(kVertex, kAdvancedCA, "image effects: the Custom/AdvancedCA");
    unsigned vintage = LinkGlProgram(kVertex, kVintage, "image effects: the Custom/Vintage");
    unsigned dof = LinkGlProgram(kVertex, kDepthOfField, "image effects: the depth of field");
    // One missing program fails the whole drawer, before any vertex array, framebuffer or texture
    // is generated.
    if (!copyProgram_ || !ca || !vintage || !dof) return false;
    // The keys must match what Material::shader() returns, since Apply and ProgramFor search by
    // that name. Each list holds one program per pass, and a pass number is an index into it.
    programs_["Custom/AdvancedCA"] = {ca};
    programs_["Custom/Vintage"] = {vintage};
    programs_["Hidden/DepthOfField"] = {dof};
    // Stays without attributes, because the vertex shader works from gl_VertexID alone. The core
    // profile still refuses to draw with no vertex array bound.
    glGenVertexArrays(1, &vao_);
    glGenFramebuffers(1, &fbo_);
    glGenFramebuffers(1, &depthFbo_);
    // These are just names so far; Resize gives them storage once Apply knows the frame's size.
    glGenTextures(2, color_);
    glGenTextures(1, &depth_);
    return true;
}

ImageEffectDrawer::~ImageEffectDrawer() {
    if (copyProgram_) glDeleteProgram(copyProgram_);
    for (auto& [name, passes] : programs_)
        for (unsigned p : passes) glDeleteProgram(p);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depthFbo_) glDeleteFramebuffers(1, &depthFbo_);
    // No check is needed here: GL ignores the name 0, which both entries still hold if Init
    // stopped early.
    glDeleteTextures(2, color_);
    if (depth_) glDeleteTextures(1, &depth_);
}

void ImageEffectDrawer::Resize(int width, int height) {
    // The stored size starts at 0 x 0 and Apply turns away empty sizes, so the first call always
    // gets past this and allocates the textures.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    for (unsigned t : color_) {
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Only level 0 exists. GL's default minifying filter expects mipmaps and would make the
        // texture incomplete, so a plain filter must be set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Blur and fringe samples near the border fall outside 0..1. Clamping repeats the edge
        // pixel there, where wrapping would bring in colours from the opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // The frame's depth comes over by a blit, which needs the window's own depth format.
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, nullptr);
    // Depth is read unfiltered: a mix of a near and a far value would describe a surface that is
    // not in the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, depthFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

unsigned ImageEffectDrawer::ProgramFor(const Material* material, int pass) const {
    if (!material) return copyProgram_;
    auto it = programs_.find(material->shader());
    // A pass number outside the list falls back to the copy, which keeps the chain going: the
    // picture still reaches the next texture.
    if (it == programs_.end() || pass < 0 || pass >= static_cast<int>(it->second.size())) return copyProgram_;
    return it->second[static_cast<std::size_t>(pass)];
}

// 'program' must already be in use, since glUniform calls act on the current program. A name that
// a shader does not have gives location -1, which GL ignores, so one set of calls serves all the
// programs.
void ImageEffectDrawer::SetUniforms(unsigned program, const Material* material, int width, int height) const {
    // The numbers are texture units, not texture names: Apply keeps the picture on unit 0 and the
    // depth on unit 1.
    glUniform1i(glGetUniformLocation(program, "_MainTex"), 0);
    glUniform1i(glGetUniformLocation(program, "_CameraDepthTexture"), 1);
    glUniform2f(glGetUniformLocation(program, "_TexelSize"), 1.0f / static_cast<float>(width),
                1.0f / static_cast<float>(height));
    // Shader keywords become integer switches read at run time, so a change of keyword needs no
    // other program.
    for (const char* keyword : {"REDGREEN", "REDBLUE"})
        glUniform1i(glGetUniformLocation(program, keyword), ImageEffects::IsKeywordEnabled(keyword) ? 1 : 0);
    if (!material) return;
    // The material's own values go in last, by property name, so a property that shares a name
    // with one of the uniforms above would replace it.
    material->ForEachFloat([&](const std::string& name, float v) { glUniform1f(glGetUniformLocation(program, name.c_str()), v); });
    material->ForEachColor([&](const std::string& name, Color c) {
        glUniform4f(glGetUniformLocation(program, name.c_str()), c.r, c.g, c.b, c.a);
    });
}

void ImageEffectDrawer::Apply(const std::vector<ImageStep>& steps, int width, int height) {
    if (steps.empty() || width <= 0 || height <= 0) return;
    // Every pass of every step, in order.
    std::vector<std::pair<const Material*, int>> passes;
    for (const ImageStep& step : steps) {
        const Material* m = step.material.get();
        // At least one pass, even if the shader declares none. A shader unknown here is cut to one
        // as well, since repeating the plain copy would change nothing.
        int count = m ? std::max(1, m->shaderInfo().imagePasses) : 1;
        if (m && !programs_.count(m->shader())) count = 1;
        // A pass of 0 or more picks that single pass, held to the last one: pass 5 of a shader
        // with 2 passes runs pass 1. A negative pass runs them all in order.
        if (step.pass >= 0)
            passes.emplace_back(m, std::min(step.pass, count - 1));
        else
            for (int p = 0; p < count; ++p) passes.emplace_back(m, p);
    }
    // Must come before the depth blit and the colour copy below, which write into textures of
    // exactly this size.
    Resize(width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    // With blending off a pass replaces what its target held, so old contents of the offscreen
    // textures do not show through.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, width, height);
    // Only depth of field reads the depth: the others spare the copy.
    bool needsDepth = false;
    for (const auto& [m, pass] : passes) needsDepth = needsDepth || (m && m->shader() == "Hidden/DepthOfField");
    if (needsDepth) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthFbo_);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Depth stays on unit 1 for the whole chain, while unit 0 is rebound for each pass.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_[0]);
    // Copies into color_[0], the texture bound just above and the one the first pass reads. From
    // here on the frame itself can be overwritten.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glBindVertexArray(vao_);
    int source = 0;
    // With three passes the first reads texture 0 and writes 1, the second reads 1 and writes 0,
    // and the third reads 0 and writes the frame. A pass must not sample the texture it draws
    // into, which is why there are two. A single pass goes straight from texture 0 to the frame.
    for (std::size_t i = 0; i < passes.size(); ++i) {
        bool last = i + 1 == passes.size();
        if (last) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_[1 - source], 0);
        }
        unsigned program = ProgramFor(passes[i].first, passes[i].second);
        glUseProgram(program);
        SetUniforms(program, passes[i].first, width, height);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, color_[source]);
        // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), so one triangle covers the
        // screen and the rest is cut off. uv runs from 0 to 2 along its sides, which leaves 0 to 1
        // on the visible part.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        source = 1 - source;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Unit 0 is made active last, so that code which binds a texture without choosing a unit gets
    // the usual one.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine
