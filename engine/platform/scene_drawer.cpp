/*
 * Draws a recorded DrawList with OpenGL, camera by camera: static meshes and dynamic triangles in
 * list order, then lens flares on top. Draw uploads the dynamic geometry once, sets the lights
 * shared by the cameras and calls DrawCamera for each, which fetches meshes through Upload and
 * ends in DrawFlares. Uploaded meshes are cached by address, refreshed when their version changes
 * and swept out after the mesh has died. Create must succeed first, and the GL context has to be
 * current for every call, the destructor included.
 */
#include "engine/platform/scene_drawer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/gl_program.h"
#include "engine/platform/gl_texture_cache.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// Position, normal, uv, colour.
constexpr int kMeshFloats = 3 + 3 + 2 + 4;
// Position, uv, colour.
constexpr int kDynamicFloats = 3 + 2 + 4;

// The attribute locations are shared with the two vertex layouts set up in Init and Upload.
// Location 1 carries mesh normals, which this shader does not read, so dynamic geometry can do
// without them. The ST uniforms hold scale in xy and offset in zw: a uv of 0.5 with scale 2 and
// offset 0.25 gives 1.25, which the tiling sampler reads as 0.25.
const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uMainST;
uniform vec4 uDetailST;
out vec3 vWorld;
out vec2 vUv;
out vec2 vDetailUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv * uMainST.xy + uMainST.zw;
    vDetailUv = aUv * uDetailST.xy + uDetailST.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Lit materials shade each face by its own normal, taken from the screen-space slope of the
// surface: the flat look, whatever normals the mesh carries.
const char* kSceneFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
in vec2 vDetailUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform sampler2D uDetailTex;
uniform vec4 uColor;
uniform int uLit;
uniform int uHasDetail;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform float uWhite;
uniform float uBurn;
out vec4 outColor;
// Pictures are uploaded top row first, while mesh UVs put v = 0 at the bottom of the picture.
vec2 Picture(vec2 uv) { return vec2(uv.x, 1.0 - uv.y); }
void main() {
    vec4 c = texture(uMainTex, Picture(vUv)) * uColor * vColor;
    if (uLit != 0) {
        if (uHasDetail != 0) c.rgb *= texture(uDetailTex, Picture(vDetailUv)).rgb * 2.0;
        vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
        if (dot(n, uEye - vWorld) < 0.0) n = -n;
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        c.rgb *= uAmbient + uLightColor * diffuse;
        // The car body's hit look: damage scorches it, a hit flashes it white.
        c.rgb = mix(c.rgb, vec3(0.08, 0.06, 0.05), clamp(uBurn, 0.0, 1.0) * 0.6);
        c.rgb = mix(c.rgb, vec3(1.0), clamp(uWhite, 0.0, 1.0));
    }
    outColor = c;
}
)";

// uCenter and uSize are in screen pixels, and the corners run from -1 to 1, so uSize is the full
// width of the square. On a screen 1280 wide, a centre at x 640 comes out at 0, the middle.
const char* kFlareVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform vec2 uCenter;
uniform float uSize;
uniform vec2 uScreen;
out vec2 vLocal;
void main() {
    vLocal = aCorner;
    vec2 p = uCenter + aCorner * uSize * 0.5;
    gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Adds a soft disc, a bright core inside a quarter of the radius and a thin horizontal streak.
// Each fades to 0 before or at the edge of the square, so its outline does not show. The colour is
// already scaled by its alpha, as the additive blend in DrawFlares expects.
const char* kFlareFragment = R"(#version 330 core
in vec2 vLocal;
uniform vec4 uColor;
out vec4 outColor;
void main() {
    float r = length(vLocal);
    float glow = pow(max(1.0 - r, 0.0), 2.0) + 0.6 * pow(max(1.0 - r * 4.0, 0.0), 1.5);
    float streak = max(1.0 - abs(vLocal.y) * 24.0, 0.0) * max(1.0 - abs(vLocal.x), 0.0) * 0.5;
    outColor = vec4(uColor.rgb * (glow + streak) * uColor.a, 1.0);
}
)";

GLint U(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

void SetMatrix(unsigned program, const char* name, const Matrix4x4& m) {
    // GL_FALSE means no transposing: the 16 floats are handed over in GL's own column-by-column
    // order.
    glUniformMatrix4fv(U(program, name), 1, GL_FALSE, m.m);
}

// Mirrored placements (a negative scale) turn the winding over.
bool Mirrors(const Matrix4x4& m) {
    // The determinant of the upper 3x3 part; translation plays no role. A scale of (-1, 1, 1)
    // gives -1 and mirrors, while (-1, -1, 1) gives 1 because two flips make a plain rotation.
    float det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return det < 0;
}
}  // namespace

std::unique_ptr<SceneDrawer> SceneDrawer::Create(GlTextureCache& textures) {
    std::unique_ptr<SceneDrawer> drawer(new SceneDrawer(textures));
    if (!drawer->Init()) return nullptr;
    return drawer;
}

bool SceneDrawer::Init() {
    sceneProgram_ = LinkGlProgram(kSceneVertex, kSceneFragment, "scene drawer: the scene");
    flareProgram_ = LinkGlProgram(kFlareVertex, kFlareFragment, "scene drawer: the flare");
    if (!sceneProgram_ || !flareProgram_) return false;

    // Stands in wherever a texture has no GL id. Multiplying by white changes nothing, so the
    // shader needs no separate path for untextured materials.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Scene textures tile, whatever the GUI set on the same texture.
    glGenSamplers(1, &sampler_);
    // A sampler object overrides the wrap and filter settings stored in a texture for as long as
    // it is bound to the unit. The GUI can thus share the texture without the two disturbing each
    // other.
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Neither filter uses mipmaps, so a texture with nothing but its base level samples correctly.
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    glGenVertexArrays(1, &dynamicVao_);
    glGenBuffers(1, &dynamicVbo_);
    glGenBuffers(1, &dynamicIbo_);
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    // The element buffer binding is stored in the bound vertex array, so this must follow
    // glBindVertexArray. UploadDynamic relies on it and binds just the vertex array to reach the
    // index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIbo_);
    const GLsizei stride = kDynamicFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    // Location 1 is left out because dynamic vertices have no normal. The offsets count floats: uv
    // after the 3 of the position, colour after 3 + 2.
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));

    // Two triangles that make up the square from -1 to 1; DrawFlares scales and places it through
    // uniforms.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &flareVao_);
    glGenBuffers(1, &flareVbo_);
    glBindVertexArray(flareVao_);
    glBindBuffer(GL_ARRAY_BUFFER, flareVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // The vertex array is released first, so that later buffer bindings cannot change it.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

SceneDrawer::~SceneDrawer() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    glDeleteVertexArrays(1, &dynamicVao_);
    glDeleteBuffers(1, &dynamicVbo_);
    glDeleteBuffers(1, &dynamicIbo_);
    glDeleteVertexArrays(1, &flareVao_);
    glDeleteBuffers(1, &flareVbo_);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteSamplers(1, &sampler_);
    glDeleteProgram(sceneProgram_);
    glDeleteProgram(flareProgram_);
}

// Returns the GPU copy of a mesh, building or refreshing it when the version differs from the
// cached one, and null for an invalid mesh. It may leave another vertex array bound, so the caller
// has to bind the one it wants to draw.
const SceneDrawer::GpuMesh* SceneDrawer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    // Versions are unique across meshes, so a new mesh at an old one's address is not taken for it.
    if (g.version == mesh->version()) return g.valid ? &g : nullptr;
    g.version = mesh->version();
    // Held weakly: the cache does not keep a mesh alive, and ForgetDeadMeshes can tell when its
    // owner has let go.
    g.mesh = mesh;
    g.valid = mesh->IsValid();  // logs once per change, not once per frame
    if (!g.valid) return nullptr;
    // The GL objects and the attribute layout are made once per cache entry; later versions of the
    // mesh only refill the buffers.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const GLsizei stride = kMeshFloats * sizeof(float);
        // Counted in floats, in the order the values are written below. With 12 floats to a vertex
        // the stride is 48 bytes, and the colour, at float 8, starts at byte 32.
        const int offsets[4] = {0, 3, 6, 8}, sizes[4] = {3, 3, 2, 4};
        for (GLuint a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(static_cast<std::uintptr_t>(offsets[a]) * sizeof(float)));
        }
    } else {
        // Binding the vertex array brings its index buffer back with it. The GL_ARRAY_BUFFER
        // binding is not part of that state, so the vertex buffer has to be bound by hand before
        // the refill.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    const std::size_t n = mesh->vertices.size();
    scratch_.resize(n * kMeshFloats);
    for (std::size_t i = 0; i < n; ++i) {
        float* v = &scratch_[i * kMeshFloats];
        Vector3 p = mesh->vertices[i];
        // The optional arrays may be shorter than the vertex list. Vertices beyond their end get a
        // zero normal, a zero uv and white, which leaves the material's colour as it is.
        Vector3 nn = i < mesh->normals.size() ? mesh->normals[i] : Vector3{};
        Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2{};
        Color c = i < mesh->colors.size() ? mesh->colors[i] : Color::White();
        const float values[kMeshFloats] = {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
        std::copy(values, values + kMeshFloats, v);
    }
    // Allocates the storage anew, so the new version may have more or fewer vertices than the
    // last.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(int)),
                 mesh->triangles.data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<int>(mesh->triangles.size());
    return &g;
}

unsigned SceneDrawer::GlTexture(const std::shared_ptr<const Texture>& texture) {
    unsigned id = textures_.Get(texture);
    // There is thus a real texture to bind in every case, including for materials without a main
    // or detail picture.
    return id != 0 ? id : whiteTexture_;
}

// Deletes the GL objects of meshes that no longer exist. The GL names live only in the cache
// entry, so they must be freed before it is erased.
void SceneDrawer::ForgetDeadMeshes() {
    std::erase_if(meshes_, [](auto& entry) {
        if (!entry.second.mesh.expired()) return false;
        glDeleteVertexArrays(1, &entry.second.vao);
        glDeleteBuffers(1, &entry.second.vbo);
        glDeleteBuffers(1, &entry.second.ibo);
        return true;
    });
}

void SceneDrawer::UploadDynamic(const DrawList& frame) {
    // With no indices nothing can refer to the dynamic vertices, so the old buffer contents may
    // stay.
    if (frame.dynamicIndices.empty()) return;
    // scratch_ is shared with Upload and keeps its capacity between calls, which saves an
    // allocation per frame. Its contents matter only until glBufferData has copied them.
    scratch_.resize(frame.dynamicVertices.size() * kDynamicFloats);
    for (std::size_t i = 0; i < frame.dynamicVertices.size(); ++i) {
        const DynamicVertex& d = frame.dynamicVertices[i];
        const float values[kDynamicFloats] = {d.position.x, d.position.y, d.position.z, d.uv.x, d.uv.y,
                                              d.color.r,    d.color.g,    d.color.b,    d.color.a};
        std::copy(values, values + kDynamicFloats, &scratch_[i * kDynamicFloats]);
    }
    // Must come before the index upload: GL_ELEMENT_ARRAY_BUFFER refers to the buffer of the
    // vertex array that is bound.
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.dynamicIndices.size() * sizeof(std::uint32_t)),
                 frame.dynamicIndices.data(), GL_STREAM_DRAW);
}

void SceneDrawer::Draw(const DrawList& frame, int width, int height) {
    if (width <= 0 || height <= 0) return;
    // Every 120th drawn frame looks for dead meshes, so their buffers can outlive them by up to
    // that many frames.
    if (++framesSinceSweep_ >= 120) {
        framesSinceSweep_ = 0;
        ForgetDeadMeshes();
    }
    // Done once ahead of the cameras, since their items all index into this one buffer.
    UploadDynamic(frame);
    glUseProgram(sceneProgram_);
    glUniform1i(U(sceneProgram_, "uMainTex"), 0);
    glUniform1i(U(sceneProgram_, "uDetailTex"), 1);
    // Uniform values stay with the program, so the lights set here hold for all cameras even
    // though the flares switch programs in between.
    glUniform3f(U(sceneProgram_, "uLightDirection"), frame.lightDirection.x, frame.lightDirection.y,
                frame.lightDirection.z);
    glUniform3f(U(sceneProgram_, "uLightColor"), frame.lightColor.r, frame.lightColor.g, frame.lightColor.b);
    glUniform3f(U(sceneProgram_, "uAmbient"), frame.ambient.r, frame.ambient.g, frame.ambient.b);
    glBindSampler(0, sampler_);
    glBindSampler(1, sampler_);
    for (const CameraDraw& camera : frame.cameras) DrawCamera(frame, camera, width, height);

    // What ImGui expects to find.
    glBindSampler(0, 0);
    glBindSampler(1, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, so leaving it off would keep the next depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glViewport(0, 0, width, height);
}

void SceneDrawer::DrawCamera(const DrawList& frame, const CameraDraw& camera, int width, int height) {
    // The viewport is stored as fractions of the frame: x, y, width, height. At 1280 pixels wide,
    // 0.5 and 0.5 give the right half, from 640 and 640 wide. An area that rounds to nothing skips
    // the camera, with its clear and its flares.
    const int x = static_cast<int>(std::lround(camera.viewport[0] * static_cast<float>(width)));
    const int y = static_cast<int>(std::lround(camera.viewport[1] * static_cast<float>(height)));
    const int w = static_cast<int>(std::lround(camera.viewport[2] * static_cast<float>(width)));
    const int h = static_cast<int>(std::lround(camera.viewport[3] * static_cast<float>(height)));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but respects the scissor, so this is what keeps one camera's
    // clear out of another's part of the screen.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        // A Skybox camera is cleared to its plain colour here, in the same way as SolidColor.
        case CameraClearFlags::SolidColor:
            glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the colours already there and resets the depth, so this camera's items draw over
        // the earlier cameras' picture.
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }

    // Needed again for each camera, because DrawFlares may have left its own program in use.
    glUseProgram(sceneProgram_);
    // The shader multiplies from the left, so the view is applied to a world position first and
    // the projection second.
    SetMatrix(sceneProgram_, "uViewProjection", camera.projection * camera.view);
    glUniform3f(U(sceneProgram_, "uEye"), camera.position.x, camera.position.y, camera.position.z);
    // Locations are looked up once per camera rather than once per item, as each lookup is a
    // search by name.
    const GLint modelAt = U(sceneProgram_, "uModel");
    const GLint colorAt = U(sceneProgram_, "uColor"), mainStAt = U(sceneProgram_, "uMainST");
    const GLint detailStAt = U(sceneProgram_, "uDetailST"), litAt = U(sceneProgram_, "uLit");
    const GLint hasDetailAt = U(sceneProgram_, "uHasDetail");
    const GLint whiteAt = U(sceneProgram_, "uWhite"), burnAt = U(sceneProgram_, "uBurn");
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so a later item on the very same surface still draws over an earlier one.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    // From here on the loop remembers what it last set and skips repeated GL calls. The memory
    // starts fresh for each camera, because the flares of the one before changed the blending,
    // culling and vertex array.
    const Material* lastMaterial = nullptr;
    Shader::Blend lastBlend = Shader::Blend::Opaque;
    glDisable(GL_BLEND);
    // Matches neither GL_CW nor GL_CCW, so the first mesh sets the front face whatever was in
    // force before.
    int lastFront = -1;
    const Mesh* lastMesh = nullptr;
    bool dynamicBound = false;
    // Items are drawn strictly in list order; blended ones therefore depend on the order in which
    // the list was built.
    for (std::size_t i = camera.firstItem; i < camera.firstItem + camera.itemCount; ++i) {
        const DrawItem& item = frame.items[i];
        const Material* m = item.material.get();
        if (m != lastMaterial) {
            lastMaterial = m;
            const Shader& shader = m->shaderInfo();
            if (shader.blend != lastBlend) {
                lastBlend = shader.blend;
                if (shader.blend == Shader::Blend::Opaque) {
                    glDisable(GL_BLEND);
                    glDepthMask(GL_TRUE);
                } else {
                    glEnable(GL_BLEND);
                    // Alpha blending treats the alpha channel apart from the colours:
                    // half-transparent over an opaque pixel gives 0.5 + 0.5 = 1, so the frame
                    // stays opaque. The factors used for the colours would give 0.75. The other
                    // mode adds light, scaled by the source's alpha.
                    if (shader.blend == Shader::Blend::Alpha)
                        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    else
                        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                    // Blended surfaces are still hidden by nearer opaque ones, but leave no depth
                    // of their own, so they do not block other blended surfaces drawn after them.
                    glDepthMask(GL_FALSE);
                }
            }
            // Transparent things (sprites, particles) show from both sides.
            if (shader.blend == Shader::Blend::Opaque)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
            Color c = m->color();
            glUniform4f(colorAt, c.r, c.g, c.b, c.a);
            Vector2 s = m->mainTextureScale(), o = m->mainTextureOffset();
            glUniform4f(mainStAt, s.x, s.y, o.x, o.y);
            glUniform1i(litAt, shader.lit ? 1 : 0);
            // Missing properties read 0: no flash, no damage.
            glUniform1f(whiteAt, m->GetFloat("_white"));
            glUniform1f(burnAt, m->GetFloat("_a"));
            // Unlit materials skip the detail texture, as the shader reads it only in its lit
            // branch.
            auto detail = shader.lit ? m->GetTexture("_Detail") : nullptr;
            glUniform1i(hasDetailAt, detail ? 1 : 0);
            Vector2 ds = m->GetTextureScale("_Detail"), dOff = m->GetTextureOffset("_Detail");
            glUniform4f(detailStAt, ds.x, ds.y, dOff.x, dOff.y);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, GlTexture(detail));
            // The main texture is bound second, which leaves unit 0 active for the next material.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, GlTexture(m->mainTexture()));
        }
        if (item.mesh) {
            // Triangles count as front-facing when they wind clockwise. A mirrored model reverses
            // that, and without the switch culling would remove its near faces and show the far
            // ones.
            int front = Mirrors(item.model) ? GL_CCW : GL_CW;
            if (front != lastFront) {
                lastFront = front;
                glFrontFace(static_cast<GLenum>(front));
            }
            if (item.mesh.get() != lastMesh) {
                const GpuMesh* g = Upload(item.mesh);
                if (!g || g->indexCount == 0) continue;
                glBindVertexArray(g->vao);
                lastMesh = item.mesh.get();
                dynamicBound = false;
            }
            glUniformMatrix4fv(modelAt, 1, GL_FALSE, item.model.m);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->triangles.size()), GL_UNSIGNED_INT, nullptr);
        } else if (item.indexCount > 0) {
            // A run of dynamic items shares one vertex array. Clearing lastMesh makes the next
            // mesh bind its own again, even if it is the one drawn before this run.
            if (!dynamicBound) {
                glBindVertexArray(dynamicVao_);
                dynamicBound = true;
                lastMesh = nullptr;
            }
            // Dynamic vertices are already in world space, so the matrix left by an earlier mesh
            // has to be replaced.
            glUniformMatrix4fv(modelAt, 1, GL_FALSE, Matrix4x4::Identity().m);
            // With an index buffer bound, the pointer argument is a byte offset into it:
            // firstIndex 6 means byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.firstIndex) * sizeof(std::uint32_t)));
        }
    }
    // The last item may have been a blended one, which turned depth writing off.
    glDepthMask(GL_TRUE);
    DrawFlares(frame, camera, width, height);
}

void SceneDrawer::DrawFlares(const DrawList& frame, const CameraDraw& camera, int width, int height) {
    if (camera.flareCount == 0) return;
    glUseProgram(flareProgram_);
    glBindVertexArray(flareVao_);
    // Flares lie over the picture, so depth is not tested; whether one should be visible has to be
    // settled before it enters the list.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Pure addition: the flare brightens what is behind it, and black parts of the square leave it
    // unchanged.
    glBlendFunc(GL_ONE, GL_ONE);
    // Flare positions are whole-screen pixels, which may be fewer than the drawable's.
    glViewport(0, 0, width, height);
    // Dividing by the size in Screen's pixels makes positions relative, so a flare at half of
    // Screen's width lands mid-frame even if the drawable has twice as many pixels. The scissor
    // set by DrawCamera still cuts flares to the camera's own area.
    glUniform2f(U(flareProgram_, "uScreen"), static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    for (std::size_t i = camera.firstFlare; i < camera.firstFlare + camera.flareCount; ++i) {
        const FlareSprite& f = frame.flares[i];
        glUniform2f(U(flareProgram_, "uCenter"), f.position.x, f.position.y);
        glUniform1f(U(flareProgram_, "uSize"), f.size);
        glUniform4f(U(flareProgram_, "uColor"), f.color.r, f.color.g, f.color.b, f.color.a);
        // The 6 vertices are the two triangles of the square built in Init.
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glDisable(GL_BLEND);
}

}  // namespace engine
