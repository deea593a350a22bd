/*
 * Runs the SDL window, its GL context and ImGui, and turns SDL events into Input state and focus
 * or pause callbacks. A frame goes PollEvents, BeginFrame, EndFrame. EndFrame draws the scene, its
 * image effects, the quads and the GUI into the back buffer but leaves the swap to the next
 * PollEvents or BeginFrame, so SaveScreenshot can read the picture in between. Init builds things
 * in order of dependency, and the destructor releases whatever part of that was reached.
 */
#include "engine/platform/sdl_platform.h"

#include <filesystem>

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/gl_texture_cache.h"
#include "engine/platform/gui_drawer.h"
#include "engine/platform/image_effect_drawer.h"
#include "engine/platform/scene_drawer.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/sdl_key_map.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/gui.h"
#include "engine/render/render_pass.h"

namespace engine {
namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kFontSize = 20.0f;

// An unset callback is skipped; a set one runs inside Guarded under the name in 'what'.
void Notify(const std::function<void(bool)>& callback, bool value, const char* what) {
    if (callback) Guarded(what, nullptr, [&] { callback(value); });
}

// Right is 1 and middle is 2, the reverse of SDL's own order; extra buttons give -1.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const PlatformOptions& options, bool offscreen,
                                                 std::string* reason) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform(offscreen));
    // A failed Init destroys the half-built platform here, so its destructor must cope with every
    // stage Init can stop at.
    if (!platform->Init(options, reason)) return nullptr;
    return platform;
}

SdlPlatform::SdlPlatform(bool offscreen) : offscreen_(offscreen) {}

bool SdlPlatform::Init(const PlatformOptions& options, std::string* reason) {
    // 'reason' is written without a check, so callers must pass a real string.
    auto fail = [&](const std::string& why) {
        *reason = why;
        return false;
    };
    // Overrides SDL_VIDEODRIVER from the environment for this start only.
    if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    int started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (offscreen_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) return fail(std::string("SDL video could not start: ") + SDL_GetError());
    // Set only after success, so the destructor's SDL_QuitSubSystem pairs with a start that really
    // happened.
    videoStarted_ = true;

    // SDL reads these attributes while creating the window and context, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    // With high DPI the drawable can have more pixels than the window has units, say 2560x1440 for
    // 1280x720. GL calls therefore ask for the drawable size, while input and GUI use width_ and
    // height_.
    if (!offscreen_) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) return fail(std::string("no window: ") + SDL_GetError());
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) return fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(window_, glContext_);
    if (!offscreen_) SDL_GL_SetSwapInterval(1);

    // Must precede glewInit: it makes GLEW load entry points that a core context does not
    // advertise through the old extension string.
    glewExperimental = GL_TRUE;
    GLenum glew = glewInit();
    // On EGL (the offscreen driver) GLEW's GLX part has no display; the GL entry points are loaded.
    if (glew != GLEW_OK && glew != GLEW_ERROR_NO_GLX_DISPLAY)
        return fail(std::string("GLEW could not start: ") + reinterpret_cast<const char*>(glewGetErrorString(glew)));
    if (!glGenVertexArrays || !glGenFramebuffers) return fail("the GL context lacks OpenGL 3.3 functions");
    while (glGetError() != GL_NO_ERROR) {
    }  // GLEW's probing leaves an error on core contexts

    SDL_GetWindowSize(window_, &width_, &height_);
    // SDL starts with typing on; it stays off until a text field is focused.
    SDL_StopTextInput();

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    imguiStarted_ = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini dropped in the working folder
    io.LogFilename = nullptr;
    ImFont* font = nullptr;
    std::error_code missing;
    // The check comes first because ImGui asserts on a font file it cannot open; the error_code
    // overload keeps a failed lookup from throwing.
    if (std::filesystem::is_regular_file(kFontPath, missing)) font = io.Fonts->AddFontFromFileTTF(kFontPath, kFontSize);
    if (!font) {
        Log::Warning(std::string("platform: font ") + kFontPath + " not loaded; GUI labels use ImGui's own font");
        font = io.Fonts->AddFontDefault();
    }
    if (!ImGui_ImplSDL2_InitForOpenGL(window_, glContext_)) return fail("ImGui's SDL2 backend could not start");
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        // guiDrawer_ is still null here, so the destructor would skip the backend shutdown; the
        // SDL2 half is undone by hand.
        ImGui_ImplSDL2_Shutdown();
        return fail("ImGui's OpenGL3 backend could not start");
    }
    // Made before the drawers, which are handed a reference to it.
    textures_ = std::make_unique<GlTextureCache>();
    guiDrawer_ = std::make_unique<GuiDrawer>(font, kFontSize, *textures_);
    // Without it the window still shows the GUI; the reason is logged.
    sceneDrawer_ = SceneDrawer::Create(*textures_);
    imageEffects_ = ImageEffectDrawer::Create();
    ImageEffects::SetSupported(imageEffects_ != nullptr);
    return true;
}

SdlPlatform::~SdlPlatform() {
    if (frameOpen_) ImGui::EndFrame();
    // The drawers before the textures they share, all while the context is current.
    sceneDrawer_.reset();
    imageEffects_.reset();
    ImageEffects::SetSupported(false);
    // guiDrawer_ is created only after both ImGui backends started, so it also tells whether they
    // need shutting down. The textures are reset here because member destruction would come after
    // the context is deleted.
    if (guiDrawer_) {
        guiDrawer_.reset();
        textures_.reset();
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    if (imguiStarted_) ImGui::DestroyContext();
    if (glContext_) SDL_GL_DeleteContext(glContext_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Swaps a drawn frame once, however many callers ask. After the swap SaveScreenshot refuses until
// another frame is drawn.
void SdlPlatform::PresentPending() {
    if (!presentPending_) return;
    presentPending_ = false;
    SDL_GL_SwapWindow(window_);
}

// Calls SDL only when the request changes; typing_ starts false, matching the SDL_StopTextInput in
// Init.
void SdlPlatform::FollowTextInputRequest() {
    bool wanted = Input::textInputRequested();
    if (wanted == typing_) return;
    typing_ = wanted;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Once a quit or window close was seen, this returns false on every later call, though events are
// still drained.
bool SdlPlatform::PollEvents() {
    PresentPending();
    FollowTextInputRequest();  // last frame's request, before BeginFrame clears it
    Input::BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // ImGui sees each event first, but the game's Input gets it too; nothing is swallowed
        // here.
        ImGui_ImplSDL2_ProcessEvent(&e);
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat of a held key is dropped, so Input hears one press and one release.
                if (e.key.repeat == 0) Input::SetKey(KeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEMOTION:
                // SDL measures y down from the top, Input up from the bottom: in a window 720
                // high, SDL's 100 becomes 620.
                Input::SetMousePosition({static_cast<float>(e.motion.x), static_cast<float>(height_ - e.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The position goes in before the button, so a click lands where it happened even
                // without a preceding motion event.
                Input::SetMousePosition({static_cast<float>(e.button.x), static_cast<float>(height_ - e.button.y)});
                Input::SetMouseButton(MouseButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL: {
                // Flipped ("natural") scrolling reports reversed values; the sign turns them back.
                float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::AddMouseScroll({sign * e.wheel.preciseX, sign * e.wheel.preciseY});
                break;
            }
            case SDL_TEXTINPUT: Input::AddInputString(e.text.text); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(e.window.event); break;
            default: break;
        }
    }
    return !quit_;
}

void SdlPlatform::HandleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        // Sent for resizes by the user and by code alike, unlike SDL_WINDOWEVENT_RESIZED.
        case SDL_WINDOWEVENT_SIZE_CHANGED: SDL_GetWindowSize(window_, &width_, &height_); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Notify(onFocus, true, "platform focus handler"); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Notify(onFocus, false, "platform focus handler"); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised_) {
                minimised_ = true;
                Notify(onPause, true, "platform pause handler");
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // A window can come back through any of these events, sometimes several; minimised_
            // lets one resume through per pause and ignores the SHOWN of a window that was never
            // minimised.
            if (minimised_) {
                minimised_ = false;
                Notify(onPause, false, "platform pause handler");
            }
            break;
        default: break;
    }
}

void SdlPlatform::BeginFrame(bool draw, Color clear) {
    PresentPending();
    if (frameOpen_) {
        Log::Warning("platform: BeginFrame without EndFrame; the open frame is dropped");
        ImGui::EndFrame();
    }
    Gui::BeginFrame(static_cast<float>(width_), static_cast<float>(height_));
    // Kept for EndFrame, which must finish the frame the way it was begun.
    drawing_ = draw;
    if (drawing_) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // Opened even when not drawing, so ImGui calls made during the frame stay valid.
    ImGui_ImplOpenGL3_NewFrame();
    // The backend supplies the display size, time step and mouse state that ImGui::NewFrame reads,
    // so it goes first.
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frameOpen_ = true;
}

void SdlPlatform::EndFrame() {
    if (!frameOpen_) {
        Log::Warning("platform: EndFrame without BeginFrame");
        return;
    }
    frameOpen_ = false;
    if (!drawing_) {
        // Closes the ImGui frame without rendering; presentPending_ stays false, so nothing is
        // swapped and no screenshot can be taken.
        ImGui::EndFrame();
        return;
    }
    textures_->ForgetDead();
    // The 3D scene first, under the 2D quads and the immediate GUI.
    const DrawList& scene = RenderPass::Frame();
    // The list may date from an earlier frame; it is drawn only when its number matches the
    // current one.
    if (sceneDrawer_ && scene.drawn && scene.frameCount == Time::frameCount()) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        sceneDrawer_->Draw(scene, w, h);
        // Applied before the quads and GUI are rendered, so those stay untouched by the effects.
        if (imageEffects_) imageEffects_->Apply(ImageEffects::CollectFrame().steps(), w, h);
    }
    // Both calls fill ImGui's background list, where later entries cover earlier ones: quads lie
    // under the GUI commands, and both under ImGui's windows.
    guiDrawer_->DrawQuads(*ImGui::GetBackgroundDrawList(), Draw2D::QuadsBackToFront(), static_cast<float>(height_));
    guiDrawer_->Draw(*ImGui::GetBackgroundDrawList(), Gui::CommandsBackToFront());
    // Render also ends the ImGui frame, so this path needs no ImGui::EndFrame.
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    presentPending_ = true;
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
    // The picture exists only between a drawing EndFrame and the next PollEvents or BeginFrame,
    // which swap it away.
    if (frameOpen_ || !presentPending_) {
        Log::Error("screenshot " + path + " not written: take it after EndFrame of a frame that was drawn");
        return false;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return WriteBackBufferPng(w, h, path);
}

}  // namespace engine
