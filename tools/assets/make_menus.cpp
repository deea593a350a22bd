// Writes the menu scenes (title, help, control page, shop, garage and level select in their first
// form) and the menus' dialog template. Each menu is seen by one orthographic camera named
// "MenuCamera", 20 units from bottom to top (~35.6 across at 16:9), drawn with the sprite toolkit
// and text meshes; buttons send their clicks by name to the scene's controller.
// Usage: make_menus ASSETS_DIR (see CMakeLists.txt beside this file).

#include <cstdio>
#include <string>
#include <vector>

#include "scene_json.h"

using scenejson::Ids;
using scenejson::json;
using scenejson::Node;
using scenejson::Ref;
using scenejson::Rgba;
using scenejson::V3;
using scenejson::Vec;

namespace {

std::string gAssets;
bool gOk = true;

constexpr double kHalfHeight = 10;
constexpr double kPixelsPerUnit = 32;  // of the "hud" sprite collection
constexpr double kCameraZ = -10;
// Text heights are given in screen pixels at 720 lines.
constexpr double kCharacterSize = 10 * 2 * kHalfHeight / 720;
constexpr int kMiddleLeft = 3, kMiddleCenter = 4;  // text anchors
constexpr int kUpdateUnscaled = 3;                 // LegacyUpdateType::TimeScaleIndependent
constexpr int kLegacyOutQuad = 5;

const json kBackground = Rgba(0.08, 0.1, 0.16);
const json kWhite = Rgba(1, 1, 1), kGold = Rgba(1, 0.82, 0.25), kInk = Rgba(0.08, 0.1, 0.14);
const json kBlue = Rgba(0.45, 0.7, 1), kGreen = Rgba(0.5, 0.9, 0.5), kGrey = Rgba(0.75, 0.78, 0.84);

// The pieces every menu is made of, with one file's ids.
class Menu {
public:
    Ids ids;

    // The camera and a backdrop behind everything, whose colour the help masks share.
    Node Camera() {
        Node n(ids, "MenuCamera");
        n.Child(Rect("Backdrop", {0, 0, 20}, 4 * kHalfHeight * 2, 4 * kHalfHeight, kBackground));
        n.Tag("MainCamera").At({0, 0, kCameraZ}).Add("Camera", {{"orthographic", true},
                                                               {"orthographicSize", kHalfHeight},
                                                               {"nearClipPlane", 0.3},
                                                               {"farClipPlane", 100},
                                                               {"clearFlags", 2},
                                                               {"clearColor", kBackground}});
        return n;
    }
    // The sounds the menus play by name.
    Node Audio() {
        json sounds = json::array();
        for (const auto& [name, volume] : std::vector<std::pair<const char*, double>>{{"click", 0.8}, {"music", 0.5}})
            sounds.push_back({{"name", name}, {"clip", name}, {"volume", volume}});
        Node n(ids, "AudioController");
        n.Add("AudioController", {{"sounds", sounds}});
        return n;
    }
    Node Text(const std::string& name, V3 at, const std::string& text, int px, json color = kWhite,
              int anchor = kMiddleCenter) {
        Node n(ids, name);
        n.At(at).Add("TextMesh", {{"text", text},
                                  {"fontSize", px},
                                  {"characterSize", kCharacterSize},
                                  {"anchor", anchor},
                                  {"alignment", anchor == kMiddleLeft ? 0 : 1},
                                  {"color", std::move(color)}});
        return n;
    }
    Node Sprite(const std::string& name, V3 at, const std::string& sprite, double scale, json color = kWhite) {
        Node n(ids, name);
        n.At(at).Add("Sprite2D", {{"collection", "hud"}, {"sprite", sprite}, {"color", std::move(color)},
                                  {"scale", Vec({scale, scale, 1})}});
        return n;
    }
    // A plain rectangle of w x h units.
    Node Rect(const std::string& name, V3 at, double w, double h, json color) {
        const double cell = 8 / kPixelsPerUnit;
        Node n(ids, name);
        n.At(at).Add("Sprite2D", {{"collection", "hud"}, {"sprite", "white"}, {"color", std::move(color)},
                                  {"scale", Vec({w / cell, h / cell, 1})}});
        return n;
    }
    // A rounded plate of w x h units that keeps its corners.
    Node Plate(const std::string& name, V3 at, double w, double h, const std::string& sprite = "panel",
               json color = kWhite) {
        Node n(ids, name);
        n.At(at).Add("SlicedSprite", {{"collection", "hud"},
                                      {"sprite", sprite},
                                      {"color", std::move(color)},
                                      {"dimensions", json::array({w * kPixelsPerUnit, h * kPixelsPerUnit})},
                                      {"anchor", json::array({0.5, 0.5})}});
        return n;
    }
    // A labelled button that sends 'method' to 'target' when clicked.
    Node Button(const std::string& name, V3 at, const std::string& label, double w, json color, int target,
                const std::string& method, double h = 1.9) {
        Node n = Plate(name, at, w, h, "panelbutton", std::move(color));
        n.Add("UIItem", {{"sendMessageTarget", Ref(target)}, {"sendMessageOnClickMethodName", method}});
        n.Child(Text("Label", {0, 0, -0.05}, label, 34, kInk));
        return n;
    }
    Node Title(const std::string& text) { return Text("Title", {0, 7.6, 0}, text, 64, kGold); }
    // Starts "music" in a scene whose controller does not.
    Node Music() {
        Node n(ids, "PlayMusic");
        n.Add("PlayMusic");
        return n;
    }
};

void Write(const std::string& relative, const std::vector<Node>& roots) {
    gOk = scenejson::WriteFile(gAssets + "/" + relative, scenejson::SceneFile(roots)) && gOk;
}

// A switch of the sprite toolkit: its label reads the state it is in.
Node Switch(Menu& m, const std::string& name, V3 at, const std::string& what) {
    Node button = m.Plate(name, at, 6, 1.6, "panelbutton", kGrey);
    Node on = m.Text("On", {0, 0, -0.05}, what + ": ON", 30, kInk);
    Node off = m.Text("Off", {0, 0, -0.05}, what + ": OFF", 30, Rgba(0.45, 0.2, 0.2));
    button.Add("UIItem")
        .Add("UIToggleButton", {{"uiItem", Ref(button.id(), "UIItem")},
                                {"onStateObject", Ref(on.id())},
                                {"offStateObject", Ref(off.id())},
                                {"isOn", true}});
    button.Child(on).Child(off);
    return button;
}

// The title. Kept in one place: other services add their objects to this list.
void WriteCoverScene() {
    Menu m;
    Node cover(m.ids, "Cover");
    Node links(m.ids, "GameLinks");
    links.Add("GameLinks");
    Node sound = Switch(m, "SoundToggle", {-10, -7.6, 0}, "SOUND");
    Node music = Switch(m, "MusicToggle", {-3.5, -7.6, 0}, "MUSIC");
    cover.Add("Cover", {{"sound", Ref(sound.id(), "UIToggleButton")}, {"music", Ref(music.id(), "UIToggleButton")}});

    Node car = m.Button("CarButton", {0, 2.2, 0}, "PLAY", 8, kGold, cover.id(), "OnCarSelect", 2.4);
    car.Child(m.Sprite("Car", {-2.9, 0, -0.05}, "siren", 1.1, Rgba(0.9, 0.25, 0.2)));
    Node help = m.Button("HelpButton", {0, -0.8, 0}, "HELP", 8, kBlue, cover.id(), "OnHelp");
    Node setting = m.Button("SettingButton", {0, -3.2, 0}, "CONTROLS", 8, kBlue, cover.id(), "OnSetting");
    Node quit = m.Button("QuitButton", {14.5, 8.2, 0}, "QUIT", 4.5, kGrey, cover.id(), "OnQuit", 1.6);
    Node facebook = m.Button("FacebookButton", {5.5, -7.6, 0}, "f", 1.8, kBlue, links.id(), "FaceBookButton", 1.6);
    Node twitter = m.Button("TwitterButton", {8, -7.6, 0}, "t", 1.8, kBlue, links.id(), "TwitterButton", 1.6);
    Node more = m.Button("MoreGamesButton", {13, -7.6, 0}, "MORE GAMES", 7.5, kGreen, links.id(), "MoreGameButton", 1.6);
    // The title makes the ad facade and shows the paid banner at the bottom of the screen.
    Node ads(m.ids, "TitleAds");
    ads.Add("SDKManagerStarter");
    ads.Add("SDKBannerAdComponent",
            {{"destroyToClose", false}, {"promotBannerOption", 0}, {"ShowOption", {{"Position", 2}, {"Size", 0}}}});

    Write("scenes/Cover.json", {m.Camera(), m.Audio(), cover, links, m.Text("Title", {0, 6.8, 0}, "POLICE CHASE", 96, kGold),
                                car, help, setting, quit, sound, music, facebook, twitter, more, ads});
}

// The desktop controls, one mask per line; the masks slide right off their lines, one after the
// other, and the cursor rides on the edge of the one moving.
void WriteHelpScene() {
    Menu m;
    Node help(m.ids, "Help");
    help.Add("Help");
    const std::vector<std::string> lines = {
        "Up or W: gas",
        "Down or S: brake, then reverse",
        "Left/Right or A/D: steer",
        "Q and E: tilt the phone left and right",
        "Click the item buttons: boost, oil slick, EMP",
        "Ram each criminal car until it is wrecked",
    };
    constexpr double kLeft = -13, kTop = 4.6, kStep = 1.9, kCharWidth = 0.52, kMaskWidth = 27;
    // The stretched plain sprite fades out over its outer texel: that part stays left of the line.
    constexpr double kSoftEdge = 2.2;
    Node text(m.ids, "HelpText");
    Node description(m.ids, "HelpDescription");
    json maskRefs = json::array(), limits = json::array();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double y = kTop - kStep * static_cast<double>(i);
        text.Child(m.Text("Line" + std::to_string(i + 1), {kLeft, y, 0}, lines[i], 36, kWhite, kMiddleLeft));
        // The mask's soft edge stands left of the line's first letter.
        const double start = kLeft + kMaskWidth / 2 - kSoftEdge;
        const double span = kCharWidth * static_cast<double>(lines[i].size()) + kSoftEdge;
        Node mask = m.Rect("Mask" + std::to_string(i + 1), {start, y, -0.1}, kMaskWidth, 1.5, kBackground);
        maskRefs.push_back(Ref(mask.id()));
        limits.push_back(json::array({start, start + span}));
        description.Child(mask);
    }
    // The cursor moves with a mask's centre; its bar stands where that mask starts to cover.
    Node cursor(m.ids, "Cursor");
    cursor.At({kLeft + kMaskWidth / 2 - kSoftEdge, kTop, -0.2});
    // The cursor takes its mask's depth; its bar stands in front of it.
    Node bar = m.Rect("Bar", {-kMaskWidth / 2 + kSoftEdge - 0.8, 0, -0.1}, 0.22, 1.2, kGold);
    cursor.Child(bar);
    description.Child(cursor);
    description.Add("AudioSource", {{"clip", "keyborad"}, {"loop", true}})
        .Add("HelpDescription", {{"cursor", Ref(cursor.id())},
                                 {"cursorSprite", Ref(bar.id(), "Sprite2D")},
                                 {"tweenShowTime", 0.35},
                                 {"initColor", Rgba(1, 0.82, 0.25, 1)},
                                 {"showColor", Rgba(1, 0.82, 0.25, 0.15)},
                                 {"keyboardSoundEffect", Ref(description.id(), "AudioSource")},
                                 {"maskers", maskRefs},
                                 {"maskerLocalPositionLimit", limits},
                                 {"normalLoadingTime", 4},
                                 {"delayDestroyTime", 0.3},
                                 {"onlyOneTimeInCover", true}});

    Node back = m.Button("BackButton", {-12, -7.6, 0}, "BACK", 6, kGrey, help.id(), "OnBack");
    Node skip = m.Button("SkipButton", {0, -7.6, 0}, "SKIP", 6, kBlue, description.id(), "Skip");
    Node more = m.Button("MoreGamesButton", {12, -7.6, 0}, "MORE GAMES", 7.5, kGreen, help.id(), "OnMoreGame");
    Write("scenes/Help.json", {m.Camera(), m.Audio(), help, m.Title("HOW TO PLAY"), text, description, back, skip, more});
}

// A UI toggle on the overlay canvas: a box, its check mark and a label.
Node CanvasToggle(Menu& m, const std::string& name, double x, double y, const std::string& label) {
    Node toggle(m.ids, name);
    Node box(m.ids, "Background");
    Node check(m.ids, "Checkmark");
    Node text(m.ids, "Label");
    box.Add("RectTransform", {{"sizeDelta", json::array({44, 44})}, {"anchoredPosition", json::array({-70, 0})}})
        .Add("Image", {{"color", Rgba(0.9, 0.92, 0.96)}});
    check.Add("RectTransform", {{"sizeDelta", json::array({28, 28})}})
        .Add("Image", {{"color", Rgba(0.15, 0.55, 0.25)}, {"raycastTarget", false}});
    text.Add("RectTransform", {{"sizeDelta", json::array({140, 44})}, {"anchoredPosition", json::array({30, 0})}})
        .Add("Text", {{"text", label}, {"fontSize", 30}, {"alignment", 3}, {"color", kWhite}, {"raycastTarget", false}});
    box.Child(check);
    toggle.Add("RectTransform", {{"sizeDelta", json::array({200, 50})}, {"anchoredPosition", json::array({x, y})}})
        .Add("Toggle", {{"isOn", true}, {"graphic", Ref(check.id(), "Image")}, {"targetGraphic", Ref(box.id(), "Image")}});
    toggle.Child(box).Child(text);
    return toggle;
}

void WriteSettingScene() {
    Menu m;
    Node setting(m.ids, "Setting");
    struct Scheme {
        const char* label;
        const char* method;
        const char* picture;
        double x;
    };
    const Scheme schemes[] = {{"TILT", "SetCtrl1", "arrow", -9}, {"JOYSTICK", "SetCtrl2", "joybase", 0},
                              {"BUTTONS", "SetCtrl3", "gaspedal", 9}};
    std::vector<Node> buttons;
    json marks = json::object();
    int k = 1;
    for (const Scheme& s : schemes) {
        Node button = m.Plate(std::string(s.label) + "Button", {s.x, 0.5, 0}, 7, 6, "panelbutton", kBlue);
        button.Add("UIItem", {{"sendMessageTarget", Ref(setting.id())}, {"sendMessageOnClickMethodName", s.method}});
        button.Child(m.Sprite("Picture", {0, 0.7, -0.05}, s.picture, 2));
        button.Child(m.Text("Label", {0, -2.1, -0.05}, s.label, 34, kInk));
        Node mark = m.Sprite("ctrl" + std::to_string(k), {s.x, 4.6, -0.05}, "star", 2.2);
        marks["ctrl" + std::to_string(k)] = Ref(mark.id(), "Sprite2D");
        buttons.push_back(button);
        buttons.push_back(mark);
        ++k;
    }
    setting.Add("Setting", marks);

    // The switches of the extra sounds and the music, as UI toggles on an overlay canvas.
    Node canvas(m.ids, "Canvas");
    Node soundToggle = CanvasToggle(m, "SoundToggle", -130, -250, "Sound");
    Node musicToggle = CanvasToggle(m, "MusicToggle", 130, -250, "Music");
    canvas.Add("RectTransform")
        .Add("Canvas", {{"renderMode", 0}})
        .Add("CanvasScaler", {{"uiScaleMode", 1}, {"referenceResolution", json::array({1280, 720})}, {"matchWidthOrHeight", 1}})
        .Add("SoundSetting", {{"sound", Ref(soundToggle.id(), "Toggle")}, {"music", Ref(musicToggle.id(), "Toggle")}});
    canvas.Child(soundToggle).Child(musicToggle);
    Node events(m.ids, "EventSystem");
    events.Add("EventSystem");

    Node back = m.Button("BackButton", {-12, -7.6, 0}, "BACK", 6, kGrey, setting.id(), "OnCover");
    std::vector<Node> roots = {m.Camera(), m.Audio(), m.Music(), setting, m.Title("CONTROLS"), canvas, events, back};
    roots.insert(roots.end(), buttons.begin(), buttons.end());
    Write("scenes/Setting.json", roots);
}

// A shop panel slid in and out by its tween name; the next stage fills it.
Node ShopPanel(Menu& m, const std::string& tween, const std::string& caption, double hiddenX, json color) {
    Node panel = m.Plate(tween + "Panel", {0, -0.6, 0}, 24, 11, "panel", std::move(color));
    panel.Add("UIPositionTween", {{"tweenName", tween},
                                  {"tweenShowTime", 0.35},
                                  {"tweenHideTime", 0.25},
                                  {"HideEaseType", kLegacyOutQuad},
                                  {"ShowEaseType", kLegacyOutQuad},
                                  {"updateType", kUpdateUnscaled},
                                  {"hideAtFirst", true},
                                  {"isLocal", true},
                                  {"showPosition", Vec({0, -0.6, 0})},
                                  {"hidePosition", Vec({hiddenX, -0.6, 0})}});
    panel.Child(m.Text("Caption", {0, 4, -0.05}, caption, 48, kWhite));
    return panel;
}

void WriteShopScene() {
    Menu m;
    Node shop(m.ids, "Shop");
    shop.Add("Shop");
    Node coins = ShopPanel(m, "Coins", "COINS", -40, kGold);
    coins.Child(m.Sprite("Coin", {0, 0, -0.05}, "coin", 6));
    Node items = ShopPanel(m, "Items", "ITEMS", 40, kBlue);
    const char* pictures[] = {"boost", "oil", "emp"};
    for (int i = 0; i < 3; ++i) items.Child(m.Sprite(pictures[i], {-6.0 + 6.0 * i, 0, -0.05}, pictures[i], 3));
    Node coinsTab = m.Button("CoinsButton", {-4, 5.6, 0}, "COINS", 7, kGold, shop.id(), "ShowCoins", 1.7);
    Node itemsTab = m.Button("ItemsButton", {4, 5.6, 0}, "ITEMS", 7, kBlue, shop.id(), "ShowItems", 1.7);
    Node home = m.Button("HomeButton", {-12, -8.2, 0}, "HOME", 6, kGrey, shop.id(), "OnHome", 1.6);
    Node back = m.Button("BackButton", {-4.5, -8.2, 0}, "BACK", 6, kGrey, shop.id(), "OnBack", 1.6);
    Node more = m.Button("MoreGamesButton", {12, -8.2, 0}, "MORE GAMES", 7.5, kGreen, shop.id(), "OnMoreGame", 1.6);
    Write("scenes/Shop.json", {m.Camera(), m.Audio(), m.Music(), shop, m.Title("SHOP"), coins, items, coinsTab, itemsTab,
                               home, back, more});
}

void WriteCarSelectScene() {
    Menu m;
    Node garage(m.ids, "CarSelect");
    garage.Add("CarSelect");
    Node car = m.Plate("CarPlate", {0, 0.8, 0}, 14, 8, "panel", kGrey);
    car.Child(m.Sprite("Siren", {0, 0.6, -0.05}, "siren", 4, Rgba(0.3, 0.45, 1)));
    car.Child(m.Text("Name", {0, -2.6, -0.05}, "POLICE CAR", 40, kWhite));
    Node back = m.Button("BackButton", {-12, -7.6, 0}, "BACK", 6, kGrey, garage.id(), "OnBack");
    Node shop = m.Button("ShopButton", {0, -7.6, 0}, "SHOP", 6, kGold, garage.id(), "OnShop");
    Node next = m.Button("NextButton", {12, -7.6, 0}, "NEXT", 6, kGreen, garage.id(), "OnNext");
    Write("scenes/CarSelect.json", {m.Camera(), m.Audio(), m.Music(), garage, m.Title("GARAGE"), car, back, shop, next});
}

void WriteLevelSelectScene() {
    Menu m;
    Node select(m.ids, "LevelSelectCtrl");
    select.Add("LevelSelectCtrl");
    Node play = m.Button("PlayButton", {0, 0.5, 0}, "PLAY", 9, kGreen, select.id(), "OnPlay", 3);
    Node back = m.Button("BackButton", {-12, -7.6, 0}, "BACK", 6, kGrey, select.id(), "OnBack");
    Node shop = m.Button("ShopButton", {12, -7.6, 0}, "SHOP", 6, kGold, select.id(), "OnShop");
    Write("scenes/LevelSelect.json", {m.Camera(), m.Audio(), m.Music(), select, m.Title("SELECT MISSION"), play, back, shop});
}

// The dialog: a shade that keeps clicks off the menu behind it, and the body that pops in. Its
// objects stand just behind the point 1 unit in front of the camera where it is placed.
void WriteDialogTemplate() {
    Menu m;
    Node dialog(m.ids, "Dialog");
    Node shade = m.Rect("Shade", {0, 0, 0.5}, 80, 40, Rgba(0, 0, 0, 0.55));
    shade.Add("UIItem");
    Node body(m.ids, "Body");
    body.At({0, 0, 0.4});
    Node panel = m.Plate("Panel", {0, 0, 0}, 18, 9, "panel", kWhite);
    panel.Add("UIItem");
    // Its character size is the one each dialog asks for; the font size gives it sharp lines.
    Node info(m.ids, "Info");
    info.At({0, 1.3, -0.05}).Add("TextMesh", {{"text", ""}, {"fontSize", 36}, {"characterSize", 0.3},
                                              {"anchor", kMiddleCenter}, {"alignment", 1}, {"color", kWhite}});
    auto answer = [&m](const std::string& name, double x, const std::string& label, json color) {
        Node n = m.Plate(name, {x, -2.4, -0.05}, 6, 1.9, "panelbutton", std::move(color));
        n.Add("UIItem");
        n.Child(m.Text("Label", {0, 0, -0.05}, label, 34, kInk));
        return n;
    };
    Node yes = answer("Yes", -4, "YES", kGreen);
    Node no = answer("No", 4, "NO", kGrey);
    Node ok = answer("Ok", 0, "OK", kGold);
    body.Child(panel).Child(info).Child(yes).Child(no).Child(ok);
    dialog.Add("Dialog", {{"info", Ref(info.id(), "TextMesh")},
                          {"body", Ref(body.id())},
                          {"yes", Ref(yes.id(), "UIItem")},
                          {"no", Ref(no.id(), "UIItem")},
                          {"ok", Ref(ok.id(), "UIItem")},
                          {"otherButton", Ref(panel.id(), "UIItem")},
                          {"scale", 1.1},
                          {"scaleTime", 0.25},
                          {"easeType", 3}});
    dialog.Child(shade).Child(body);
    Write("resources/Dialog.json", {dialog});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    gAssets = argv[1];
    WriteCoverScene();
    WriteHelpScene();
    WriteSettingScene();
    WriteShopScene();
    WriteCarSelectScene();
    WriteLevelSelectScene();
    WriteDialogTemplate();
    return gOk ? 0 : 1;
}
