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

// Set once by main before the writers run. Write joins it to a relative path with a "/", so the
// argument needs no trailing slash; the scenes/ and resources/ parts come from the callers.
std::string gAssets;
// Stays false from the first file that fails to be written; main turns it into the exit code once
// the last writer has run.
bool gOk = true;

// Half the height of the camera's view in world units. It feeds the orthographic size, the
// backdrop, the character size and the conversion to canvas units, so a change here moves these
// together, while the positions typed into the scenes stay put.
constexpr double kHalfHeight = 10;
// Sliced and tiled sprites take their dimensions in pixels, so unit sizes are multiplied by this:
// a plate of 6 x 1.6 units is written as 192 x 51.2.
constexpr double kPixelsPerUnit = 32;  // of the "hud" sprite collection
// The camera looks towards growing z, so a smaller z is nearer to it. That is why labels sit at
// -0.05 on their plates and backdrops have positive depths.
constexpr double kCameraZ = -10;
// Text heights are given in screen pixels at 720 lines.
constexpr double kCharacterSize = 10 * 2 * kHalfHeight / 720;
// Text also looks at the anchor to choose the alignment: kMiddleLeft gives left-aligned lines,
// another anchor gives centred ones.
constexpr int kMiddleLeft = 3, kMiddleCenter = 4;  // text anchors
constexpr int kUpdateUnscaled = 3;                 // LegacyUpdateType::TimeScaleIndependent
constexpr int kLegacyOutQuad = 5;

// Shared by the camera's clear colour, the backdrop and the help masks. The masks hide text only
// because they match what is behind them, so these must stay one value.
const json kBackground = Rgba(0.08, 0.1, 0.16);
// The helpers take colours by value and move from their own copy, so these shared constants are
// not emptied by the std::move calls below.
const json kWhite = Rgba(1, 1, 1), kGold = Rgba(1, 0.82, 0.25), kInk = Rgba(0.08, 0.1, 0.14);
const json kBlue = Rgba(0.45, 0.7, 1), kGreen = Rgba(0.5, 0.9, 0.5), kGrey = Rgba(0.75, 0.78, 0.84);

// The pieces every menu is made of, with one file's ids.
class Menu {
public:
    // Each node of a file draws its id from this one object, and references are made from those
    // ids. Helpers outside the class therefore take the Menu of the file being built instead of
    // creating another.
    Ids ids;

    // The camera and a backdrop behind everything, whose colour the help masks share.
    Node Camera() {
        Node n(ids, "MenuCamera");
        // A child of the camera, so it follows it: local depth 20 is world depth 10, behind the
        // menu's pieces and well inside the far plane of 100. At 80 x 40 units it is twice the
        // view's height and still fills a screen four times as wide as it is high.
        n.Child(Rect("Backdrop", {0, 0, 20}, 4 * kHalfHeight * 2, 4 * kHalfHeight, kBackground));
        // The clear colour equals the backdrop's, so an area the backdrop did not reach would look
        // the same.
        n.Tag("MainCamera").At({0, 0, kCameraZ}).Add("Camera", {{"orthographic", true},
                                                               {"orthographicSize", kHalfHeight},
                                                               {"nearClipPlane", 0.3},
                                                               {"farClipPlane", 100},
                                                               {"clearFlags", 2},
                                                               {"clearColor", kBackground}});
        return n;
    }
    // The sounds the menus play by name.
    // The economy's scenes add the sounds of their purchases and rewards.
    Node Audio(bool economy = false) {
        json sounds = json::array();
        // The first value serves as both the name a sound is played by and the name of its clip,
        // so the two can't differ for a sound listed here. The second is its volume.
        std::vector<std::pair<const char*, double>> names = {{"click", 0.8}, {"music", 0.5}};
        // Appended after the common two, which keep their places. The shop and the garage ask for
        // these.
        if (economy) names.insert(names.end(), {{"Buy", 0.9}, {"CarMoto", 0.9}, {"GetReward", 0.9}});
        for (const auto& [name, volume] : names)
            sounds.push_back({{"name", name}, {"clip", name}, {"volume", volume}});
        Node n(ids, "AudioController");
        n.Add("AudioController", {{"sounds", sounds}});
        return n;
    }
    Node Text(const std::string& name, V3 at, const std::string& text, int px, json color = kWhite,
              int anchor = kMiddleCenter) {
        Node n(ids, name);
        // With 20 units for 720 lines, one unit is 36 pixels, so a font size of 36 gives text
        // about 1 unit high and the 64 of Title about 1.8. The size does not adapt to a plate:
        // callers choose a width that fits the label.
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
        // The scale multiplies the sprite's own size, so unlike Rect and Plate the result in units
        // depends on the picture. Depth keeps scale 1.
        n.At(at).Add("Sprite2D", {{"collection", "hud"}, {"sprite", sprite}, {"color", std::move(color)},
                                  {"scale", Vec({scale, scale, 1})}});
        return n;
    }
    // A plain rectangle of w x h units.
    Node Rect(const std::string& name, V3 at, double w, double h, json color) {
        // The "white" sprite is taken as 8 pixels wide and high, which is 0.25 units at 32 pixels
        // per unit. A width of 27 units thus becomes a scale of 27 / 0.25 = 108. If that picture
        // changes size, this 8 must follow or each rectangle is wrong.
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
        // Sized through its dimensions in pixels, not through a scale: scaling would stretch the
        // corners as it does Rect's edges. The anchor of 0.5, 0.5 makes 'at' the middle of the
        // plate, which the label offsets and edge sums elsewhere rely on.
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
        // A button is a Plate with a click item and a label. The caller gets it back unattached
        // and may add more children, as the title does with the picture on its PLAY button.
        Node n = Plate(name, at, w, h, "panelbutton", std::move(color));
        // The target is an id, so the object that receives the click must come from the same Menu,
        // but it need not have its components yet. Several controllers get theirs only after their
        // buttons exist.
        n.Add("UIItem", {{"sendMessageTarget", Ref(target)}, {"sendMessageOnClickMethodName", method}});
        // Slightly nearer to the camera than the plate; at the same depth the two would compete
        // for the same place in the drawing order.
        n.Child(Text("Label", {0, 0, -0.05}, label, 34, kInk));
        return n;
    }
    // For scenes with the common heading: help, controls and garage. The title, shop and level
    // select place their own text because they need another height or size.
    Node Title(const std::string& text) { return Text("Title", {0, 7.6, 0}, text, 64, kGold); }
    // Makes 'n' an overlay canvas of 1280 x 720 that follows the screen's height, as the menu camera
    // does; a higher sorting order draws it over the others.
    static Node& OverlayCanvas(Node& n, int sortingOrder = 0) {
        json canvas = {{"renderMode", 0}};
        // Order 0 is left out of the file. The title relies on the order: its decoration has 1 and
        // its bonus window 5, so the window covers the decoration.
        if (sortingOrder != 0) canvas["sortingOrder"] = sortingOrder;
        // Matching the height alone makes the canvas 720 units high on each screen: at 1080 lines
        // one canvas unit is 1.5 pixels, whatever the width. The same node is returned, so a
        // caller can go on adding components to it.
        return n.Add("RectTransform")
            .Add("Canvas", std::move(canvas))
            .Add("CanvasScaler", {{"uiScaleMode", 1}, {"referenceResolution", json::array({1280, 720})}, {"matchWidthOrHeight", 1}});
    }
    // Starts "music" in a scene whose controller does not.
    Node Music() {
        Node n(ids, "PlayMusic");
        n.Add("PlayMusic");
        return n;
    }
};

void Write(const std::string& relative, const std::vector<Node>& roots) {
    // The write stands before "&& gOk" on purpose: the other way round, short-circuiting would
    // skip each remaining file after the first failure. This way the rest are still written and
    // the failure is remembered.
    gOk = scenejson::WriteFile(gAssets + "/" + relative, scenejson::SceneFile(roots)) && gOk;
}

// A switch of the sprite toolkit: its label reads the state it is in.
Node Switch(Menu& m, const std::string& name, V3 at, const std::string& what) {
    // The plate and both labels are created first because the toggle component below refers to
    // them by id.
    Node button = m.Plate(name, at, 6, 1.6, "panelbutton", kGrey);
    Node on = m.Text("On", {0, 0, -0.05}, what + ": ON", 30, kInk);
    Node off = m.Text("Off", {0, 0, -0.05}, what + ": OFF", 30, Rgba(0.45, 0.2, 0.2));
    // Ref with an id alone points at an object; with a component name it points at that component
    // on the object. Here the toggle listens to the UIItem next to it and gets the two labels as
    // whole objects, so it can swap them.
    button.Add("UIItem")
        .Add("UIToggleButton", {{"uiItem", Ref(button.id(), "UIItem")},
                                {"onStateObject", Ref(on.id())},
                                {"offStateObject", Ref(off.id())},
                                {"isOn", true}});
    // Both labels occupy the same spot on the plate, so only one of them is meant to be seen at a
    // time.
    button.Child(on).Child(off);
    return button;
}

// The daily bonus window over the title, on its own canvas: five day cells and a close button.
// It waits at scale 0 until it shows itself; closing it removes the canvas with it.
std::vector<Node> DailyBonusWindow(Menu& m) {
    Node canvas(m.ids, "DailyBonus");
    // The order of 5 puts the window above the MORE GAMES decoration, whose canvas has order 1.
    Menu::OverlayCanvas(canvas, 5);
    Node window(m.ids, "DailyBonusWindow");
    // The scale sits on the window and not on the canvas, so the canvas keeps its own size. 1000 x
    // 420 fits the 1280 x 720 canvas with 140 units free on either side at 16:9.
    window.Scale({0, 0, 0}).Add("RectTransform", {{"sizeDelta", json::array({1000, 420})}});
    // Makes a bare canvas rectangle; x and y are the offset from its place in the parent, in
    // canvas units with y upwards. The lambda holds the Menu by reference, which is fine as it
    // does not outlive this function.
    auto rect = [&m](const std::string& name, double x, double y, double w, double h) {
        Node n(m.ids, name);
        n.Add("RectTransform", {{"sizeDelta", json::array({w, h})}, {"anchoredPosition", json::array({x, y})}});
        return n;
    };
    // Texts are no raycast targets: a click on the word COLLECT has to reach the button image
    // under it.
    auto text = [&rect](const std::string& name, double x, double y, double w, const std::string& value, int size, json color) {
        // The box is 1.6 times the font size high, which leaves room for one line: 48 units for
        // size 30. A longer text needs more width, not another line.
        Node n = rect(name, x, y, w, size * 1.6);
        n.Add("Text", {{"text", value}, {"fontSize", size}, {"alignment", 4}, {"color", std::move(color)}, {"raycastTarget", false}});
        return n;
    };
    Node plate = rect("Plate", 0, 0, 1000, 420);
    plate.Add("Image", {{"color", Rgba(0.1, 0.12, 0.2, 0.96)}});
    // The plate goes in first. Canvas siblings are drawn in the order they are added, so attaching
    // it later would hide the title and the cells.
    window.Child(plate).Child(text("Title", 0, 160, 600, "DAILY BONUS", 44, kGold));
    json cells = json::array();
    // One amount per cell, read with the loop's index; it needs as many entries as the loop has
    // turns, and the "days" value below has to match too.
    const int coins[] = {100, 200, 300, 500, 1000};
    for (int i = 0; i < 5; ++i) {
        // The cells are centred at -360, -180, 0, 180 and 360. At 160 wide they leave gaps of 20,
        // and the outer edges at -440 and 440 stay inside the window's 500 on each side.
        Node cell = rect("Day" + std::to_string(i + 1), -360 + 180 * i, -10, 160, 220);
        Node notTaken = rect("NotTaken", 0, 0, 160, 220);
        notTaken.Add("Image", {{"color", Rgba(0.25, 0.3, 0.45)}, {"raycastTarget", false}});
        Node taken = rect("Taken", 0, 0, 160, 220);
        // The green look is written inactive, so a cell starts in its not-taken look. Both have
        // the same size and place.
        taken.Active(false).Add("Image", {{"color", Rgba(0.2, 0.55, 0.3)}, {"raycastTarget", false}});
        Node caption = text("Caption", 0, 70, 160, "DAY " + std::to_string(i + 1), 28, kWhite);
        // Empty in the file; the DayItem below holds both a reference to this text and the amount
        // for the day.
        Node money = text("Money", 0, -50, 160, "", 32, kGold);
        Node coin = rect("Coin", 0, 10, 60, 60);
        coin.Add("Image", {{"color", kGold}, {"raycastTarget", false}});
        // Two states: Idle loops until the trigger "GetCoins" is set, then the state of that name
        // plays once for 0.5 seconds and returns to Idle at its end. The parameter, the condition
        // and the target state share one spelling, and the transition depends on it.
        cell.Add("Animator", {{"states", json::array({{{"name", "Idle"}, {"length", 1}, {"loop", true},
                                                          {"transitions", json::array({{{"to", "GetCoins"}, {"condition", "Trigger"}, {"parameter", "GetCoins"}}})}},
                                                         {{"name", "GetCoins"}, {"length", 0.5}, {"loop", false},
                                                          {"transitions", json::array({{{"to", "Idle"}, {"condition", "End"}}})}}})},
                              {"parameters", json::array({{{"name", "GetCoins"}, {"isTrigger", true}, {"defaultValue", 0}}})}})
            .Add("DayItem", {{"day", Ref(caption.id(), "Text")},
                             {"image", Ref(notTaken.id(), "Image")},
                             {"money", Ref(money.id(), "Text")},
                             {"hasImage", Ref(taken.id(), "Image")},
                             {"coins", coins[i]},
                             {"sound", "coin"}});
        // The order is the drawing order: the taken look covers the other once it is active, and
        // the caption, coin and amount stay on top of both.
        cell.Child(notTaken).Child(taken).Child(caption).Child(coin).Child(money);
        // Collected in day order, first day first, since the window's controller receives the
        // cells as a plain list.
        cells.push_back(Ref(cell.id(), "DayItem"));
        window.Child(cell);
    }
    // With a height of 60 around -165 the button ends at -195, just above the window's lower edge
    // at -210.
    Node close = rect("DailyBonusClose", 0, -165, 220, 60);
    // The click calls Close on the window's own controller, which is added a few lines further on.
    // The reference holds only the id, so this order works.
    close.Add("Image", {{"color", kGreen}})
        .Add("Button", {{"onClick", json::array({{{"object", Ref(window.id())}, {"component", "DailyBonusCtrl"}, {"method", "Close"}}})}});
    close.Child(text("Label", 0, 0, 220, "COLLECT", 30, kInk));
    // Added to the window last, once the list of cells is complete and the close button has its
    // id.
    window.Child(close).Add("DailyBonusCtrl", {{"list", cells}, {"days", 5}, {"closeButton", Ref(close.id())}});
    canvas.Child(window);
    // Canvas buttons get their clicks through an event system. The title's other buttons belong to
    // the sprite toolkit, so this function brings the one its scene needs, and the scene must not
    // add a second.
    Node events(m.ids, "EventSystem");
    events.Add("EventSystem");
    // Both are roots of the scene; a caller that adds only the canvas leaves the COLLECT button
    // without clicks.
    return {canvas, events};
}

// A menu's MORE GAMES button and its decoration on the button's top-right corner, on a canvas of its
// own: a tile that flips and shakes every few seconds while the more-games list is ready, a dim
// tile while it is not. The tiles take no clicks, so the button under them still gets them.
std::vector<Node> MoreGamesButton(Menu& m, V3 at, int target, const std::string& method, double h) {
    static constexpr double kWidth = 7.5, kTile = 40;
    // World units to canvas units: 720 / 20 = 36. It holds at each resolution because the canvas
    // and the camera both keep the height fixed, so the badge stays on its button when the window
    // is resized.
    constexpr double kCanvasPerUnit = 720 / (2 * kHalfHeight);  // the canvas follows the screen's height
    Node button = m.Button("MoreGamesButton", at, "MORE GAMES", kWidth, kGreen, target, method, h);
    Node canvas(m.ids, "MoreGamesDecoration");
    Menu::OverlayCanvas(canvas, 1);
    // Both tiles start from the same picture and size and differ in tint and in what is added to
    // them afterwards.
    auto tile = [&m](const std::string& name, json color) {
        Node n(m.ids, name);
        n.Add("RectTransform", {{"sizeDelta", json::array({kTile, kTile})}})
            .Add("Image", {{"color", std::move(color)}, {"raycastTarget", false}, {"sprite", "more_games_0"}});
        return n;
    };
    Node ready = tile("Ready", kWhite);
    // Inactive in the file while the dim tile is active, so the decoration starts in its not-ready
    // look. Four pictures at 0.12 seconds each make one flip last 0.48 seconds; it does not start
    // by itself, as the badge's animation holds the reference to it.
    ready.Active(false).Add("UiAnimation", {{"movieName", "moreGames"},
                                            {"lSprites", json::array({"more_games_0", "more_games_1", "more_games_2", "more_games_3"})},
                                            {"fSep", 0.12},
                                            {"aotoPlay", false},
                                            {"loop", 0},
                                            {"SetNativeSize", false},
                                            {"hideWhenStop", false}});
    Node notReady = tile("NotReady", Rgba(0.45, 0.5, 0.55, 0.8));
    // The button's right edge in canvas units. For the title's button at x = 13 this is (13 +
    // 3.75) * 36 = 603; with half a tile of 20 more, the badge ends at 623, inside the 640 of a
    // 16:9 screen.
    const double x = (at.x + kWidth / 2) * kCanvasPerUnit;
    // The button's top edge, for the same button (-7.6 + 0.8) * 36 = -244.8. The height is a
    // parameter because the scenes use different ones, and the corner moves with it. Both sums
    // expect the camera at x = 0, y = 0.
    const double y = (at.y + h / 2) * kCanvasPerUnit;
    Node badge(m.ids, "MoreGamesBadge");
    // The badge carries the logic and stays active while its two children are swapped. The name
    // "dorvaShake" ties the animation to the tween on the same object, so both places must agree.
    // The shake starts at 1.3 times the size and settles to 1 within 0.4 seconds.
    badge.Add("RectTransform", {{"sizeDelta", json::array({kTile, kTile})}, {"anchoredPosition", json::array({x, y})}})
        .Add("PromotSystem.MoreGameAnimation", {{"hasObject", Ref(ready.id())},
                                                {"noObject", Ref(notReady.id())},
                                                {"timeDuration", 3},
                                                {"dorvaAnimation", Ref(ready.id(), "UiAnimation")},
                                                {"uitweenname", "dorvaShake"}})
        .Add("Lumisk.Widget.UITween", {{"tweenType", 1},
                                       {"tweenName", "dorvaShake"},
                                       {"showTime", 0.4},
                                       {"ignoreTimeScale", true},
                                       {"showStartScale", Vec({1.3, 1.3, 1})},
                                       {"showTargetScale", Vec({1, 1, 1})},
                                       {"hideScale", Vec({1, 1, 1})}});
    badge.Child(ready).Child(notReady);
    canvas.Child(badge);
    // The button belongs to the sprite toolkit and the badge to a canvas, so they are separate
    // roots, and the caller has to add both.
    return {button, canvas};
}

// The title. Kept in one place: other services add their objects to this list.
void WriteCoverScene() {
    // One Menu per scene, so ids are shared out anew for each file and references don't reach
    // across files.
    Menu m;
    Node cover(m.ids, "Cover");
    Node links(m.ids, "GameLinks");
    links.Add("GameLinks");
    Node sound = Switch(m, "SoundToggle", {-10, -7.6, 0}, "SOUND");
    Node music = Switch(m, "MusicToggle", {-3.5, -7.6, 0}, "MUSIC");
    // The controller is filled in only now because it refers to the two switches, which had to
    // exist first.
    cover.Add("Cover", {{"sound", Ref(sound.id(), "UIToggleButton")}, {"music", Ref(music.id(), "UIToggleButton")}});

    Node car = m.Button("CarButton", {0, 2.2, 0}, "PLAY", 8, kGold, cover.id(), "OnCarSelect", 2.4);
    // The picture sits 2.9 units left of the centre on a button 8 units wide, beside the centred
    // label and nearer to the camera than the plate.
    car.Child(m.Sprite("Car", {-2.9, 0, -0.05}, "siren", 1.1, Rgba(0.9, 0.25, 0.2)));
    Node help = m.Button("HelpButton", {0, -0.8, 0}, "HELP", 8, kBlue, cover.id(), "OnHelp");
    Node setting = m.Button("SettingButton", {0, -3.2, 0}, "CONTROLS", 8, kBlue, cover.id(), "OnSetting");
    Node quit = m.Button("QuitButton", {14.5, 8.2, 0}, "QUIT", 4.5, kGrey, cover.id(), "OnQuit", 1.6);
    // These two and MORE GAMES send their clicks to the links object and not to the title's
    // controller, so their method names must be looked for there.
    Node facebook = m.Button("FacebookButton", {5.5, -7.6, 0}, "f", 1.8, kBlue, links.id(), "FaceBookButton", 1.6);
    Node twitter = m.Button("TwitterButton", {8, -7.6, 0}, "t", 1.8, kBlue, links.id(), "TwitterButton", 1.6);
    std::vector<Node> more = MoreGamesButton(m, {13, -7.6, 0}, links.id(), "MoreGameButton", 1.6);
    // The title makes the ad facade and shows the paid banner at the bottom of the screen.
    Node ads(m.ids, "TitleAds");
    ads.Add("SDKManagerStarter");
    ads.Add("SDKBannerAdComponent",
            {{"destroyToClose", false}, {"promotBannerOption", 0}, {"ShowOption", {{"Position", 2}, {"Size", 0}}}});

    // The vector takes copies of the nodes, so whatever is added to a node after this point does
    // not reach the file. Finish a node before listing it.
    std::vector<Node> roots = {m.Camera(), m.Audio(), cover, links, m.Text("Title", {0, 6.8, 0}, "POLICE CHASE", 96, kGold),
                               car, help, setting, quit, sound, music, facebook, twitter};
    for (Node& n : more) roots.push_back(n);
    roots.push_back(ads);
    // The bonus window is built here at the end with the same Menu, so its ids continue those of
    // the scene.
    for (Node& n : DailyBonusWindow(m)) roots.push_back(n);
    Write("scenes/Cover.json", roots);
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
    // The first line stands at y = 4.6 and each next one 1.9 lower, so the sixth is at -4.9, above
    // the buttons at -7.6. kCharWidth is an average for size 36 used to estimate a line's length;
    // it has to be adjusted together with the font size.
    constexpr double kLeft = -13, kTop = 4.6, kStep = 1.9, kCharWidth = 0.52, kMaskWidth = 27;
    // The stretched plain sprite fades out over its outer texel: that part stays left of the line.
    constexpr double kSoftEdge = 2.2;
    Node text(m.ids, "HelpText");
    Node description(m.ids, "HelpDescription");
    // Two parallel lists, filled in the same turn of the loop: entry i of the limits belongs to
    // mask i.
    json maskRefs = json::array(), limits = json::array();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double y = kTop - kStep * static_cast<double>(i);
        text.Child(m.Text("Line" + std::to_string(i + 1), {kLeft, y, 0}, lines[i], 36, kWhite, kMiddleLeft));
        // The mask's soft edge stands left of the line's first letter.
        const double start = kLeft + kMaskWidth / 2 - kSoftEdge;
        // How far the mask has to move until its solid part has left the line. "Up or W: gas" has
        // 12 characters: 12 * 0.52 + 2.2 = 8.44, so its centre goes from -1.7 to 6.74. Short lines
        // thus take a short way.
        const double span = kCharWidth * static_cast<double>(lines[i].size()) + kSoftEdge;
        // Nearer to the camera than the text, or it would hide nothing. Its height of 1.5 is below
        // the line step of 1.9, so it leaves the neighbouring lines alone. The longest line, 45
        // characters or about 23.4 units, ends near x = 10.4 and the mask reaches 11.8; a longer
        // text may need a wider mask.
        Node mask = m.Rect("Mask" + std::to_string(i + 1), {start, y, -0.1}, kMaskWidth, 1.5, kBackground);
        maskRefs.push_back(Ref(mask.id()));
        // Start and end of the centre's x position, in the coordinates of the description object,
        // which is the masks' parent.
        limits.push_back(json::array({start, start + span}));
        description.Child(mask);
    }
    // The cursor moves with a mask's centre; its bar stands where that mask starts to cover.
    Node cursor(m.ids, "Cursor");
    // The same x and y as the first mask's centre, -1.7 and 4.6, so the cursor begins on the first
    // line.
    cursor.At({kLeft + kMaskWidth / 2 - kSoftEdge, kTop, -0.2});
    // The cursor takes its mask's depth; its bar stands in front of it.
    Node bar = m.Rect("Bar", {-kMaskWidth / 2 + kSoftEdge - 0.8, 0, -0.1}, 0.22, 1.2, kGold);
    // The bar is offset from the cursor by -13.5 + 2.2 - 0.8 = -12.1, which puts it at x = -13.8
    // at the start, 0.8 units before the first letter. As a child it keeps that distance while the
    // cursor moves.
    cursor.Child(bar);
    description.Child(cursor);
    // The typing sound is a component of the same object and is handed to the animation by
    // reference. The two cursor colours are one gold with different opacity, 1 and 0.15, so the
    // bar fades rather than changes hue.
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
    // Sent to the description, which runs the masks, while BACK goes to the scene's controller.
    Node skip = m.Button("SkipButton", {0, -7.6, 0}, "SKIP", 6, kBlue, description.id(), "Skip");
    std::vector<Node> roots = {m.Camera(), m.Audio(), help, m.Title("HOW TO PLAY"), text, description, back, skip};
    for (Node& n : MoreGamesButton(m, {12, -7.6, 0}, help.id(), "OnMoreGame", 1.9)) roots.push_back(n);
    Write("scenes/Help.json", roots);
}

// A UI toggle on the overlay canvas: a box, its check mark and a label.
Node CanvasToggle(Menu& m, const std::string& name, double x, double y, const std::string& label) {
    Node toggle(m.ids, name);
    Node box(m.ids, "Background");
    Node check(m.ids, "Checkmark");
    Node text(m.ids, "Label");
    // The box spans -92 to -48 and the label, 140 wide around 30, spans -40 to 100. Together they
    // fill the toggle's width of 200 with a gap of 8 between them.
    box.Add("RectTransform", {{"sizeDelta", json::array({44, 44})}, {"anchoredPosition", json::array({-70, 0})}})
        .Add("Image", {{"color", Rgba(0.9, 0.92, 0.96)}});
    // No offset, as it is a child of the box and stays in its middle. It takes no clicks, so they
    // land on the box beneath.
    check.Add("RectTransform", {{"sizeDelta", json::array({28, 28})}})
        .Add("Image", {{"color", Rgba(0.15, 0.55, 0.25)}, {"raycastTarget", false}});
    text.Add("RectTransform", {{"sizeDelta", json::array({140, 44})}, {"anchoredPosition", json::array({30, 0})}})
        .Add("Text", {{"text", label}, {"fontSize", 30}, {"alignment", 3}, {"color", kWhite}, {"raycastTarget", false}});
    box.Child(check);
    // 'graphic' is the part that shows the state, the check mark, and 'targetGraphic' the part
    // that reacts to the pointer, the box. Swapping them would make the box vanish when the toggle
    // is off.
    toggle.Add("RectTransform", {{"sizeDelta", json::array({200, 50})}, {"anchoredPosition", json::array({x, y})}})
        .Add("Toggle", {{"isOn", true}, {"graphic", Ref(check.id(), "Image")}, {"targetGraphic", Ref(box.id(), "Image")}});
    toggle.Child(box).Child(text);
    return toggle;
}

void WriteSettingScene() {
    Menu m;
    Node setting(m.ids, "Setting");
    // One way of steering: the label, the method its button calls, its picture and the column it
    // stands in.
    struct Scheme {
        const char* label;
        const char* method;
        const char* picture;
        double x;
    };
    // The order counts: the loop numbers the marks from 1, so the entry calling SetCtrl1 must be
    // first to get the mark "ctrl1", and so on.
    const Scheme schemes[] = {{"TILT", "SetCtrl1", "arrow", -9}, {"JOYSTICK", "SetCtrl2", "joybase", 0},
                              {"BUTTONS", "SetCtrl3", "gaspedal", 9}};
    std::vector<Node> buttons;
    json marks = json::object();
    int k = 1;
    for (const Scheme& s : schemes) {
        // Made from a Plate and not with Button, because the label has to stand below the picture
        // and Button puts it in the middle.
        Node button = m.Plate(std::string(s.label) + "Button", {s.x, 0.5, 0}, 7, 6, "panelbutton", kBlue);
        button.Add("UIItem", {{"sendMessageTarget", Ref(setting.id())}, {"sendMessageOnClickMethodName", s.method}});
        button.Child(m.Sprite("Picture", {0, 0.7, -0.05}, s.picture, 2));
        button.Child(m.Text("Label", {0, -2.1, -0.05}, s.label, 34, kInk));
        // The star stands above its plate, whose top edge is at 0.5 + 3 = 3.5. It is a root of its
        // own and not a child of the button.
        Node mark = m.Sprite("ctrl" + std::to_string(k), {s.x, 4.6, -0.05}, "star", 2.2);
        // The key is the name of a field of the controller, built from the same number as the
        // object's name.
        marks["ctrl" + std::to_string(k)] = Ref(mark.id(), "Sprite2D");
        buttons.push_back(button);
        buttons.push_back(mark);
        ++k;
    }
    // Only after the loop does 'marks' hold its three references, so the component can't be added
    // earlier.
    setting.Add("Setting", marks);

    // The switches of the extra sounds and the music, as UI toggles on an overlay canvas.
    Node canvas(m.ids, "Canvas");
    // Two toggles of 200 units around -130 and 130 leave 60 between them. At 36 canvas units to
    // one world unit, -250 is about y = -6.9 in the menu's own measure.
    Node soundToggle = CanvasToggle(m, "SoundToggle", -130, -250, "Sound");
    Node musicToggle = CanvasToggle(m, "MusicToggle", 130, -250, "Music");
    // OverlayCanvas returns the canvas node itself, so the component that listens to the toggles
    // lands on the same object.
    Menu::OverlayCanvas(canvas).Add("SoundSetting", {{"sound", Ref(soundToggle.id(), "Toggle")}, {"music", Ref(musicToggle.id(), "Toggle")}});
    canvas.Child(soundToggle).Child(musicToggle);
    // The two toggles are canvas elements and need an event system; the scene's sprite buttons do
    // not use it.
    Node events(m.ids, "EventSystem");
    events.Add("EventSystem");

    Node back = m.Button("BackButton", {-12, -7.6, 0}, "BACK", 6, kGrey, setting.id(), "OnCover");
    std::vector<Node> roots = {m.Camera(), m.Audio(), m.Music(), setting, m.Title("CONTROLS"), canvas, events, back};
    roots.insert(roots.end(), buttons.begin(), buttons.end());
    Write("scenes/Setting.json", roots);
}

// A shop panel slid in and out by its tween name; the next stage fills it.
Node ShopPanel(Menu& m, const std::string& tween, const std::string& caption, double hiddenX, json color) {
    // Placed at the same position the tween below calls its shown one. The two are typed
    // separately, so move them together.
    Node panel = m.Plate(tween + "Panel", {0, -0.6, 0}, 24, 11, "panel", std::move(color));
    // The tween is found by its name, and the shop makes one panel for each of its two tabs. A
    // hidden x of -40 or 40 puts a panel 24 wide no nearer than 28 units from the centre, beyond
    // the 17.8 visible at 16:9. Unscaled time lets it slide while the game's time stands still.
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

// The coin counter at the top right, with its way to the shop.
Node CoinCounter(Menu& m) {
    // Positions of the children below are relative to this plate: 8 wide, so its edges are at -4
    // and 4, and the button at 3.2 with a width of 1.3 ends at 3.85.
    Node counter = m.Plate("Coins", {13.2, 8.5, 0}, 8, 1.5, "panel", Rgba(0.14, 0.17, 0.24));
    counter.Child(m.Sprite("Coin", {-3, 0, -0.05}, "coin", 0.9));
    Node text = m.Text("CoinText", {-2.2, 0, -0.05}, "0", 34, kGold, kMiddleLeft);
    // The click goes to the counter itself, so a scene that shows the counter needs no method of
    // its own for it.
    Node add = m.Button("AddCoinsButton", {3.2, 0, -0.05}, "+", 1.3, kGreen, counter.id(), "OnShop", 1.2);
    counter.Add("Coins", {{"text", Ref(text.id(), "TextMesh")}, {"addButton", Ref(add.id())}});
    counter.Child(text).Child(add);
    return counter;
}

// The item counts at the top left; a click opens the shop on its items.
Node ItemCounts(Menu& m, V3 at = {-12.6, 8.5, 0}) {
    Node info = m.Plate("ItemsInfo", at, 10, 1.5, "panel", Rgba(0.14, 0.17, 0.24));
    // The whole plate is the button and sends the click to the component added to it below.
    info.Add("UIItem", {{"sendMessageTarget", Ref(info.id())}, {"sendMessageOnClickMethodName", "OnShop"}});
    json fields = json::object();
    // Each string is used three ways: as the sprite's name, as the field for the count and, with
    // "Unlimit" added, as the field for the other sign. Renaming one changes all three.
    const char* items[] = {"boost", "oil", "emp"};
    for (int i = 0; i < 3; ++i) {
        // Columns at -3.6, -0.3 and 3.0 on a plate 10 wide; the count starts 0.8 to the right of
        // its picture.
        const double x = -3.6 + 3.3 * i;
        info.Child(m.Sprite(std::string(items[i]) + "Icon", {x, 0, -0.05}, items[i], 0.8));
        Node count = m.Text(std::string(items[i]) + "Count", {x + 0.8, 0, -0.05}, "0", 30, kWhite, kMiddleLeft);
        Node unlimited = m.Sprite(std::string(items[i]) + "Unlimit", {x + 1.2, 0, -0.05}, "unlimited", 0.6);
        // It lies over the place of the count, so it starts inactive and the number is what shows.
        unlimited.Active(false);
        fields[items[i]] = Ref(count.id(), "TextMesh");
        fields[std::string(items[i]) + "Unlimit"] = Ref(unlimited.id());
        info.Child(count).Child(unlimited);
    }
    info.Add("ItemsInfo", fields);
    return info;
}

// One item of the shop: its picture and price, a coin and a video way, and the mask that covers
// both while no more can be added.
Node ShopItem(Menu& m, const std::string& item, const std::string& picture, double x, int cost) {
    Node entry(m.ids, item + "Entry");
    // The entry is a child of the panel, so x is measured from the panel's centre and the depth
    // puts it just in front of the plate.
    entry.At({x, -0.6, -0.05});
    // Left empty, as the amount goes to the ShopItemButton as 'cost' together with a reference to
    // this text.
    Node price = m.Text("Price", {0.6, 0.5, -0.05}, "", 34, kGold);
    // Both ways report to the entry, so each item handles its own purchase and the shop's
    // controller takes no part in the click.
    Node buy = m.Button("Buy" + item, {0, -1.4, -0.05}, "BUY", 5, kGold, entry.id(), "BuyItem_ByCoin", 1.6);
    Node video = m.Button("Video" + item, {0, -3.3, -0.05}, "VIDEO", 5, kGreen, entry.id(), "Click_ByWatchAd", 1.6);
    // The buttons reach from -0.6 down to -4.1; 4.0 high around -2.35, the mask covers -0.35 to
    // -4.35. Its depth of -0.3 puts it in front of their labels as well.
    Node mask = m.Plate("Mask", {0, -2.35, -0.3}, 5.4, 4.0, "panel", Rgba(0.3, 0.32, 0.38, 0.92));
    // Without a click item the mask would only hide the buttons; with one it takes the clicks that
    // would reach them.
    mask.Add("UIItem");
    mask.Child(m.Text("Label", {0, 0, -0.05}, "MAX", 40, kGrey));
    entry.Add("ShopItemButton", {{"cost", cost}, {"text", Ref(price.id(), "TextMesh")}, {"itemname", item},
                                 {"watchAdButtonMask", Ref(mask.id())}});
    entry.Child(m.Sprite("Picture", {0, 2.2, -0.05}, picture, 2.2)).Child(m.Sprite("Coin", {-1.1, 0.5, -0.05}, "coin", 0.8));
    entry.Child(price).Child(buy).Child(video).Child(mask);
    return entry;
}

// A canvas UI child: a rect of 'size' at 'at' (canvas units) with the given components.
Node CanvasNode(Menu& m, const std::string& name, double x, double y, double w, double h) {
    Node n(m.ids, name);
    n.Add("RectTransform", {{"sizeDelta", json::array({w, h})}, {"anchoredPosition", json::array({x, y})}});
    return n;
}

// The button has no click list of its own. The CoinOffer that makes it hands the Button component
// to its WatchAdGetReward, so a plain use elsewhere would need a listener added.
Node CanvasButton(Menu& m, const std::string& name, double y, const std::string& label, json color) {
    Node button = CanvasNode(m, name, 0, y, 240, 70);
    Node text = CanvasNode(m, "Label", 0, 0, 240, 70);
    text.Add("Text", {{"text", label}, {"fontSize", 30}, {"alignment", 4}, {"color", kInk}, {"raycastTarget", false}});
    button.Add("Image", {{"color", std::move(color)}}).Add("Button");
    button.Child(text);
    return button;
}

// A video offer of the coins panel: three looks (watch, wait, none), and the payout with its
// "+N" rising from the offer.
Node CoinOffer(Menu& m, int index, int coins) {
    // Offers stand at -300, 0 and 300. At 260 wide they leave gaps of 40, and the outermost edges
    // at -430 and 430 fit the canvas of 900.
    Node offer = CanvasNode(m, "CoinOffer" + std::to_string(index), -300 + 300 * index, 0, 260, 330);
    Node caption = CanvasNode(m, "Caption", 0, 100, 260, 70);
    caption.Add("Text", {{"text", "+" + std::to_string(coins)}, {"fontSize", 48}, {"alignment", 4}, {"color", kGold},
                         {"raycastTarget", false}});
    // What happens when a video was watched: CoinReward on this same offer, with the amount passed
    // as text, "500" for the first. The component that has the method is added at the end.
    json pay = json::array({{{"object", Ref(offer.id())}, {"component", "RewardResponses"}, {"method", "CoinReward"},
                             {"argument", std::to_string(coins)}}});

    // The three looks share one place and size, so just one of them should be active at a time.
    Node watch = CanvasButton(m, "WatchButton" + std::to_string(index), -20, "WATCH", kGreen);
    Node wait = CanvasButton(m, "WaitButton" + std::to_string(index), -20, "WAIT", kGrey);
    // A child of the WAIT button further down, so it appears and disappears with it. It reaches
    // from -80 to -40 below the button's centre, clear of the button's own lower edge at -35.
    Node minutes = CanvasNode(m, "Minutes", 0, -60, 240, 40);
    minutes.Add("Text", {{"text", ""}, {"fontSize", 24}, {"alignment", 4}, {"color", kWhite}, {"raycastTarget", false}});
    // Built by hand and not with CanvasButton, since this one needs a click list on its Button: it
    // calls the NoADAvailable on the same object.
    Node noAd = CanvasNode(m, "NoVideoButton" + std::to_string(index), 0, -20, 240, 70);
    Node noAdLabel = CanvasNode(m, "Label", 0, 0, 240, 70);
    noAdLabel.Add("Text", {{"text", "NO VIDEO"}, {"fontSize", 30}, {"alignment", 4}, {"color", kInk}, {"raycastTarget", false}});
    json tip = json::array({{{"object", Ref(noAd.id())}, {"component", "NoADAvailable"}, {"method", "OnClick"}}});
    noAd.Add("Image", {{"color", Rgba(0.55, 0.57, 0.62)}}).Add("Button", {{"onClick", tip}}).Add("NoADAvailable");
    noAd.Child(noAdLabel);
    // The holder stays active and runs the animation while the "+N" under it starts inactive. With
    // the animation on the text itself, it would be inactive too.
    Node flyUp = CanvasNode(m, "CashAnim", 0, 150, 260, 60);
    Node plus = CanvasNode(m, "Plus", 0, 0, 260, 60);
    plus.Active(false).Add("Text", {{"text", "+0"}, {"fontSize", 40}, {"alignment", 4}, {"color", kGold}, {"raycastTarget", false}});
    flyUp.Add("GetRewardAnim", {{"targetText", Ref(plus.id())}, {"animTime", 2}, {"moveOffset", 60}});
    flyUp.Child(plus);
    // The two words are built differently: 'keyWord' ends in the index, so "ShopCoins0" for the
    // first offer, and the analytics word in the amount, "ShopCoins500". Changing an amount
    // changes only the latter.
    offer.Add("WatchAdGetReward", {{"analyticsKeyWord", "ShopCoins" + std::to_string(coins)},
                                   {"keyWord", "ShopCoins" + std::to_string(index)},
                                   {"watchAdButton", Ref(watch.id(), "Button")},
                                   {"waitAdButton", Ref(wait.id(), "Button")},
                                   {"noAdButton", Ref(noAd.id(), "Button")},
                                   {"text", Ref(minutes.id(), "Text")},
                                   {"OnReward", pay}})
        .Add("RewardResponses", {{"cashAnim", Ref(flyUp.id())}, {"cashAnimText", Ref(plus.id(), "Text")}});
    wait.Child(minutes);
    offer.Child(caption).Child(watch).Child(wait).Child(noAd).Child(flyUp);
    return offer;
}

void WriteShopScene() {
    Menu m;
    Node shop(m.ids, "Shop");
    shop.Add("Shop");
    // The coins panel leaves to the left and the items panel to the right, so they pass each other
    // when the tabs change.
    Node coins = ShopPanel(m, "Coins", "FREE COINS", -40, kGold);
    // The video offers stand on a canvas in the panel, so that they slide with it.
    Node offers(m.ids, "VideoOffers");
    // One canvas unit becomes 0.025 world units: 900 x 360 is 22.5 x 9 units on a panel 24 wide.
    // An offer 330 high is 8.25 units and, lowered by 1.2, stays under the caption at y = 4.
    offers.At({0, -1.2, -0.1}).Scale({0.025, 0.025, 0.025});
    // This canvas stands in the scene like a sprite, so it gets its size here and does not use
    // OverlayCanvas, whose scaler would tie it to the screen.
    offers.Add("RectTransform", {{"sizeDelta", json::array({900, 360})}}).Add("Canvas", {{"renderMode", 2}});
    // Also the text and the payout of each offer; three entries for the three turns of the loop.
    const int amounts[] = {500, 1000, 2000};
    for (int i = 0; i < 3; ++i) offers.Child(CoinOffer(m, i, amounts[i]));
    coins.Child(offers);
    Node items = ShopPanel(m, "Items", "ITEMS", 40, kBlue);
    // Three parallel arrays read with one index. The capitalised names go into the item's key and
    // the object names, the lower-case ones are sprites, so they are not interchangeable.
    const char* names[] = {"Boost", "Oil", "Emp"};
    const char* pictures[] = {"boost", "oil", "emp"};
    const int costs[] = {1000, 800, 1500};
    for (int i = 0; i < 3; ++i) items.Child(ShopItem(m, names[i], pictures[i], -7.0 + 7.0 * i, costs[i]));
    Node coinsTab = m.Button("CoinsButton", {-4, 5.6, 0}, "COINS", 7, kGold, shop.id(), "ShowCoins", 1.7);
    Node itemsTab = m.Button("ItemsButton", {4, 5.6, 0}, "ITEMS", 7, kBlue, shop.id(), "ShowItems", 1.7);
    Node home = m.Button("HomeButton", {-12, -8.2, 0}, "HOME", 6, kGrey, shop.id(), "OnHome", 1.6);
    Node back = m.Button("BackButton", {-4.5, -8.2, 0}, "BACK", 6, kGrey, shop.id(), "OnBack", 1.6);
    // For the video offers, which are canvas buttons inside a sprite panel.
    Node events(m.ids, "EventSystem");
    events.Add("EventSystem");
    std::vector<Node> roots = {m.Camera(), m.Audio(true), m.Music(), shop, m.Text("Title", {0, 8.2, 0}, "SHOP", 56, kGold), coins,
                               items, coinsTab, itemsTab, home, back};
    for (Node& n : MoreGamesButton(m, {12, -8.2, 0}, shop.id(), "OnMoreGame", 1.6)) roots.push_back(n);
    roots.insert(roots.end(), {events, CoinCounter(m), ItemCounts(m)});
    Write("scenes/Shop.json", roots);
}

// A panel tween that pops a group in and out by name.
void PopTween(Node& n, const std::string& tween) {
    // Grows a node from scale 0 to 1 and back. It starts hidden, so a group given this tween shows
    // nothing until its name is played, and it runs on unscaled time. The group must be designed
    // at scale 1, the value it returns to.
    n.Add("UIScaleTween", {{"tweenName", tween},
                           {"tweenShowTime", 0.25},
                           {"tweenHideTime", 0.2},
                           {"updateType", kUpdateUnscaled},
                           {"hideAtFirst", true},
                           {"showScale", Vec({1, 1, 1})},
                           {"hideScale", Vec({0, 0, 0})}});
}

// The data of one car for GarageCarNode. The three stats are fractions of a full bar; the cars
// below stay between 0.4 and 0.95.
struct GarageCar {
    const char* name;
    const char* caption;
    int price;
    int unlockType;  // UnlockTypeDataKeys: 1 coins, 5 coins and video
    double speed, defense, hp;
    bool locked;
    const char* material;
    double length;  // of the body, the cars' templates' 4.2 stretched or shortened
};

// One car of the rail: a model of boxes like the level's car, stood so that it turns about its
// local Z axis (up on screen), with a light flare on its roof.
Node GarageCarNode(Menu& m, const GarageCar& c, double x) {
    Node car(m.ids, c.name);
    car.At({x, 0, 0});
    Node model(m.ids, "Model");
    // The turn is repeated as 'initRotation' in the component below, and the two must be kept
    // equal or the car would start in one pose and continue in another.
    model.Euler({-72, 0, 0}).Scale({2.1, 2.1, 2.1});
    Node shape(m.ids, "Shape");
    // Lays the boxes, which are built with y up, so that their up direction becomes the model's z
    // axis. Turning the model about z therefore spins the car on its wheels instead of rolling it
    // over. With the model's -72 degrees, 18 remain as the tilt towards the viewer's axis.
    shape.Euler({90, 0, 0});
    // The mesh is a unit cube, so the scale is the box's size; 'at' is its centre, in the car's
    // own measure before the model's factor of 2.1.
    auto box = [&m](const std::string& name, V3 at, V3 size, const std::string& material) {
        Node n(m.ids, name);
        n.At(at).Scale(size).Add("MeshFilter", {{"mesh", "Cube"}}).Add("MeshRenderer", {{"materials", json::array({material})}});
        return n;
    };
    Node body = box("Body", {0, 0, 0}, {1.8, 0.8, c.length}, c.material);
    shape.Child(body);
    shape.Child(box("Cabin", {0, 0.68, -0.25}, {1.58, 0.56, 2.1}, "Glass"));
    shape.Child(box("Red", {-0.35, 1.02, -0.2}, {0.6, 0.15, 0.3}, "SirenRed"));
    shape.Child(box("Blue", {0.35, 1.02, -0.2}, {0.6, 0.15, 0.3}, "SirenBlue"));
    // The lights sit on the front face, half a body length from the centre: 2.1 for the first car
    // and 2.55 for the longest. The cabin and the sirens keep fixed places.
    for (double side : {-0.6, 0.6}) shape.Child(box(side < 0 ? "HeadlightL" : "HeadlightR", {side, 0.1, c.length / 2}, {0.4, 0.2, 0.05}, "Headlight"));
    for (double wx : {-0.95, 0.95})
        for (double wz : {-1.3, 1.3}) shape.Child(box("Wheel", {wx, -0.35, wz * c.length / 4.2}, {0.3, 0.7, 0.7}, "Soot"));
    // Brightness 0 in the file, so the flare is dark until something raises it; the car's
    // component holds the reference.
    Node flare(m.ids, "Flare");
    flare.At({0, 1.3, -0.2}).Add("LensFlare", {{"color", Rgba(0.5, 0.65, 1)}, {"brightness", 0}, {"fadeSpeed", 3}});
    shape.Child(flare);
    model.Child(shape);
    car.Child(model);
    // The component receives both the turning model and the body's renderer alone, so a change
    // made through that renderer leaves the glass, sirens and wheels as they are.
    car.Add("CarSelectButton", {{"carName", c.name},
                                {"_unlockType", c.unlockType},
                                {"needMoney", c.price},
                                {"speed", c.speed},
                                {"deFense", c.defense},
                                {"hp", c.hp},
                                {"carModel", Ref(model.id())},
                                {"carModelRender", Ref(body.id(), "MeshRenderer")},
                                {"carlights", json::array({Ref(flare.id(), "LensFlare")})},
                                {"islock", c.locked},
                                {"initRotation", Vec({-72, 0, 0})},
                                {"carRotationSpeed", 30}});
    // Attached to the car and not to the model, so the name stays upright while the model turns,
    // and nearer to the camera by 1.
    car.Child(m.Text("Caption", {0, -3.2, -1}, c.caption, 40, kWhite));
    return car;
}

void WriteCarSelectScene() {
    Menu m;
    Node garage(m.ids, "CarSelect");
    // The order is the order on the rail, and the first car is the one that costs nothing and is
    // not locked. The name is both the object's name and the 'carName' given to the component.
    const GarageCar list[] = {
        {"Car1", "PATROL", 0, 1, 0.4, 0.5, 0.45, false, "PoliceWhite", 4.2},
        {"Car2", "INTERCEPTOR", 5000, 1, 0.6, 0.55, 0.6, true, "PoliceBlue", 4.5},
        {"Car3", "PURSUIT", 15000, 5, 0.75, 0.7, 0.7, true, "PoliceWhite", 4.8},
        {"Car4", "ENFORCER", 30000, 1, 0.9, 0.85, 0.95, true, "CriminalBlack", 5.1},
    };
    // Far enough apart to show one car at a time: the longest is 5.1 * 2.1 = 10.7 units, so even
    // side-on a neighbour starts about 18.6 from the centre, beyond the 17.8 visible at 16:9. The
    // controller gets the same constant as its offset per car.
    constexpr double kCarSpacing = 24, kRailY = 1.2;
    Node rail(m.ids, "Cars");
    rail.At({0, kRailY, 0});
    json carRefs = json::array();
    // Car i stands at 24 * i, and its reference goes into the list at the same index, so list and
    // rail agree.
    for (int i = 0; i < 4; ++i) {
        Node car = GarageCarNode(m, list[i], kCarSpacing * i);
        carRefs.push_back(Ref(car.id(), "CarSelectButton"));
        rail.Child(car);
    }
    Node light(m.ids, "Light");
    light.Euler({30, -30, 0}).Add("Light", {{"type", 1}, {"intensity", 1.1}});

    // Three stat bars, their tiles growing from the left.
    Node stats(m.ids, "Stats");
    stats.At({-16.5, 6.0, 0});
    json bars = json::array();
    const char* labels[] = {"SPEED", "DEFENSE", "HP"};
    for (int i = 0; i < 3; ++i) {
        const double y = -1.1 * i;
        stats.Child(m.Text(std::string(labels[i]) + "Label", {0, y, 0}, labels[i], 26, kGrey, kMiddleLeft));
        // The back is 6.6 wide around 7.5 and so starts at 4.2, just left of the bar at 4.3. A
        // full bar of 200 pixels is 6.25 units and ends at 10.55, inside the back's edge at 10.8.
        Node back = m.Plate(std::string(labels[i]) + "Back", {4.3 + 3.2, y, 0.05}, 6.6, 0.7, "panel", Rgba(0.2, 0.24, 0.32));
        Node bar(m.ids, std::string(labels[i]) + "Bar");
        // Written with width 0 and anchored at its left middle, so a growing width extends it to
        // the right only. The height of 16 pixels is repeated in the controller's
        // 'infoDimensionsVector'.
        bar.At({4.3, y, 0}).Add("TiledSprite", {{"collection", "hud"},
                                                {"sprite", "white"},
                                                {"color", i == 0 ? kBlue : i == 1 ? kGreen : kGold},
                                                {"dimensions", json::array({0, 16})},
                                                {"anchor", json::array({0, 0.5})}});
        bars.push_back(Ref(bar.id()));
        stats.Child(back).Child(bar);
    }

    // The locked-car overlay and its price, popped in by name; the dialog unlock sits on it.
    Node lock(m.ids, "Lock");
    // A car pointing at the camera reaches about 5.4 units towards it, so the overlay stands 6
    // units in front of the rail to stay clear of the model.
    lock.At({0, 0, -6});
    PopTween(lock, "Lock");
    lock.Child(m.Text("Locked", {0, 5.0, 0}, "LOCKED", 64, Rgba(1, 0.4, 0.35)));
    Node lockCoin(m.ids, "LockCoin");
    lockCoin.At({0, -4.6, 0});
    // A tween of its own inside the overlay, which has one too: the price is visible only when
    // both are shown, and it can be hidden while LOCKED stays.
    PopTween(lockCoin, "LockCoin");
    lockCoin.Child(m.Sprite("Coin", {-1.9, 0, 0}, "coin", 1.0));
    // The price stands in the overlay, but the unlock panel further down fills it through a
    // reference.
    Node price = m.Text("Price", {-1.1, 0, 0}, "", 44, kGold, kMiddleLeft);
    lockCoin.Child(price);
    lock.Child(lockCoin);

    // The unlock panel of the shown car: coins, or a video where the car offers it.
    Node panel(m.ids, "UnlockTypes");
    panel.At({10, -4.6, 0});
    // The buttons and their masks are grouped under two parents, so the panel can switch a whole
    // group or a single way. Coins are on the left in both groups, video on the right.
    Node ways(m.ids, "Ways");
    Node coinWay = m.Button("CoinUnlockButton", {-2.6, 0, 0}, "BUY", 4.6, kGold, panel.id(), "UnLockByCashBuy", 1.7);
    Node watchWay = m.Button("WatchUnlockButton", {2.6, 0, 0}, "VIDEO", 4.6, kGreen, panel.id(), "UnLockByWatchAd", 1.7);
    ways.Child(coinWay).Child(watchWay);
    Node owned(m.ids, "Owned");
    // The same place and size as the button it stands for. It has no click item, so it only shows
    // the state.
    Node coinMask = m.Plate("CoinUnlockMask", {-2.6, 0, 0}, 4.6, 1.7, "panelbutton", Rgba(0.35, 0.37, 0.42));
    coinMask.Child(m.Text("Label", {0, 0, -0.05}, "OWNED", 30, kGrey));
    Node watchMask = m.Plate("WatchUnlockMask", {2.6, 0, 0}, 4.6, 1.7, "panelbutton", Rgba(0.35, 0.37, 0.42));
    watchMask.Child(m.Text("Label", {0, 0, -0.05}, "OWNED", 30, kGrey));
    owned.Child(coinMask).Child(watchMask);
    // Each way is passed as an object for its button and one for its mask; the two group nodes are
    // passed as the roots.
    panel.Add("UnlockTypePanel", {{"analyticsKeyWord", "Car"},
                                  {"unlockTypesRoot", Ref(ways.id())},
                                  {"unlockTypeMaskRoot", Ref(owned.id())},
                                  {"coinPriceMeshText", Ref(price.id(), "TextMesh")},
                                  {"coinUnlockRoot", Ref(coinWay.id())},
                                  {"coinUnlockMaskRoot", Ref(coinMask.id())},
                                  {"watchUnlockRoot", Ref(watchWay.id())},
                                  {"watchUnlockMaskRoot", Ref(watchMask.id())}});
    panel.Child(ways).Child(owned);
    // A child of the overlay, so it pops in and out with LOCKED, but its click goes to the
    // garage's controller and not to the unlock panel.
    Node unlock = m.Button("UnlockButton", {-10, -4.6, 0}, "UNLOCK", 6, kGold, garage.id(), "UnlockCar", 1.7);
    lock.Child(unlock);

    // Every car at once, while any is locked.
    Node all(m.ids, "UnlockAllCars");
    all.At({12.5, 6.2, 0});
    Node allWays(m.ids, "Ways");
    // The button's own centred label is left empty, since caption and price stand side by side on
    // it instead. Its click goes to the UnlockTypePanel on this object, not to the one of the
    // shown car.
    Node allButton = m.Button("UnlockAllButton", {0, 0, 0}, "", 8.5, kGreen, all.id(), "UnLockByCashBuy", 1.7);
    allButton.Child(m.Text("Caption", {-1.6, 0, -0.06}, "ALL CARS", 28, kInk));
    Node allPrice = m.Text("Price", {2.2, 0, -0.06}, "", 28, kInk);
    allButton.Child(allPrice);
    allWays.Child(allButton);
    // The bundle costs 40000, against 5000 + 15000 + 30000 = 50000 for the cars one by one; check
    // it again when a price in the list changes. There is no video way here, so those fields are
    // left out.
    all.Add("UnlockTypePanel", {{"coin", 40000},
                                {"unlockTypesRoot", Ref(allWays.id())},
                                {"coinPriceMeshText", Ref(allPrice.id(), "TextMesh")},
                                {"coinUnlockRoot", Ref(allButton.id())}});
    // This component and the garage's controller refer to each other. That works because the ids
    // exist from the moment the nodes are created, long before CarSelect is added below.
    all.Add("UnlockAllItems_Cars", {{"analyticsKeyWord", "AllCars"}, {"unlockTypePanel", Ref(all.id(), "UnlockTypePanel")},
                                    {"targetGarage", Ref(garage.id(), "CarSelect")}});
    all.Child(allWays);
    // Its button sends to the panel on the same object.
    (void)allButton;

    // Nearer to the camera than the rail and outside it, as roots, so they don't slide along with
    // the cars.
    Node left = m.Button("LeftButton", {-15.5, kRailY, -2}, "<", 2.4, kBlue, garage.id(), "OnLeft", 2.4);
    Node right = m.Button("RightButton", {15.5, kRailY, -2}, ">", 2.4, kBlue, garage.id(), "OnRight", 2.4);
    Node back = m.Button("BackButton", {-12, -7.6, 0}, "BACK", 6, kGrey, garage.id(), "OnBack");
    Node shop = m.Button("ShopButton", {-4, -7.6, 0}, "SHOP", 6, kGold, garage.id(), "OnShop");
    Node next = m.Button("NextButton", {12, -7.6, 0}, "NEXT", 6, kGreen, garage.id(), "OnNext");
    // Added last, as it refers to nearly everything built above. 'carOffset' must equal the
    // spacing on the rail, and the order of 'cars' in the list and of the bars, speed, defense and
    // hp, is the order they were pushed in.
    garage.Add("AudioSource", {{"clip", "lift"}, {"loop", true}, {"volume", 0.6}})
        .Add("CarSelect", {{"unlockAllCars", Ref(all.id(), "UnlockAllItems_Cars")},
                           {"unlockTypes", Ref(panel.id(), "UnlockTypePanel")},
                           {"cars", Ref(rail.id())},
                           {"carOffset", Vec({kCarSpacing, 0, 0})},
                           {"carLists", carRefs},
                           {"infoDimensionsVector", json::array({200, 16})},
                           {"dimensionsUnit", 20},
                           {"dimensionsSpeed", 200},
                           {"rightButton", Ref(right.id())},
                           {"leftButton", Ref(left.id())},
                           {"nextButton", Ref(next.id())},
                           {"carinfobar", bars},
                           {"changeCarDuration", 0.6},
                           {"liftSound", Ref(garage.id(), "AudioSource")},
                           {"coinUnlockButton", Ref(coinWay.id())},
                           {"shakeInitScale", Vec({1, 1, 1})},
                           {"shakeScaleValue", Vec({1.15, 1.15, 1})},
                           {"shakeDuration", 0.15},
                           {"easeType", kLegacyOutQuad}});
    Write("scenes/CarSelect.json", {m.Camera(), m.Audio(true), m.Music(), garage, m.Title("GARAGE"), light, rail, stats, lock,
                                    panel, all, left, right, back, shop, next, CoinCounter(m), ItemCounts(m)});
}

// One envelope card of the level select; the controller numbers it and fills it from its level.
Node LevelEntry(Menu& m, int level, V3 at) {
    // Two digits with a leading zero, "01" to "40" for the levels used here; snprintf would cut a
    // longer number off rather than write past the array. The text is both the object's name and
    // the printed number.
    char number[8];
    std::snprintf(number, sizeof number, "%02d", level);
    Node entry = m.Plate(number, at, 5.4, 4.1, "panel", Rgba(0.2, 0.24, 0.34));
    // Half a unit larger than the card in each direction and slightly behind it, so only a gold
    // rim of 0.25 shows.
    Node selected = m.Plate("Selected", {0, 0, 0.05}, 5.9, 4.6, "panel", kGold);
    Node closed(m.ids, "Closed");
    // The closed and the open envelope take the same place and are two separate animators; the
    // LevelButton gets both and shows the one that fits the level's state.
    closed.At({0, 0.35, -0.05}).Add("MailAnimator");
    closed.Child(m.Plate("Envelope", {0, 0, 0}, 3.6, 1.9, "panel", Rgba(0.85, 0.75, 0.55)));
    closed.Child(m.Text("Seal", {0, 0, -0.05}, "?", 40, Rgba(0.55, 0.3, 0.2)));
    Node opened(m.ids, "Open");
    // The photo hangs on the paper, so it moves along when the open envelope's animator moves that
    // paper.
    Node paper(m.ids, "Paper");
    Node photo = m.Sprite("Photo", {0, 0, 0}, "p0", 1.7);
    paper.At({-0.4015472, 0, -0.0198487}).Child(photo);
    opened.At({0, 0.35, -0.05}).Add("MailAnimator", {{"paper", Ref(paper.id())}});
    opened.Child(m.Plate("Envelope", {0.3, 0, 0.02}, 3.6, 1.9, "panel", Rgba(0.95, 0.9, 0.78))).Child(paper);
    Node lock(m.ids, "Lock");
    // At -0.3 it lies in front of the envelopes and their contents, which stay within about 0.1 of
    // the card.
    lock.At({0, 0.35, -0.3}).Child(m.Plate("Plate", {0, 0, 0}, 3.8, 1.2, "panel", Rgba(0.12, 0.12, 0.16)));
    lock.Child(m.Text("Label", {0, 0, -0.05}, "LOCKED", 30, Rgba(1, 0.45, 0.4)));
    Node numberText = m.Text("Number", {-2.3, 1.6, -0.1}, number, 28, kWhite, kMiddleLeft);
    Node money = m.Text("Money", {-0.2, -1.0, -0.1}, "", 26, kGold, kMiddleLeft);
    json stars = json::array();
    // The references are needed for the component below and the nodes only afterwards, so the
    // stars are kept here in between.
    std::vector<Node> starNodes;
    for (int k = 0; k < 3; ++k) {
        // Stars at -1.2, 0 and 1.2, pushed from left to right, so the first reference is the
        // leftmost star.
        Node star = m.Sprite("Star" + std::to_string(k + 1), {-1.2 + 1.2 * k, -1.62, -0.1}, "star", 2.6, kGold);
        stars.push_back(Ref(star.id(), "Sprite2D"));
        starNodes.push_back(star);
    }
    entry.Add("UIItem").Add("LevelButton", {{"level", level},
                                            {"showInStart", false},
                                            {"noOpen", Ref(closed.id(), "MailAnimator")},
                                            {"open", Ref(opened.id(), "MailAnimator")},
                                            {"lockObj", Ref(lock.id())},
                                            {"stars", stars},
                                            {"leveltxt", Ref(numberText.id(), "TextMesh")},
                                            {"unlockColor", kWhite},
                                            {"lockColor", Rgba(0.5, 0.5, 0.55)},
                                            {"photos", json::array({Ref(photo.id(), "Sprite2D")})},
                                            {"moneyText", Ref(money.id(), "TextMesh")},
                                            {"selectedFrame", json::array({Ref(selected.id())})}});
    entry.Child(selected).Child(closed).Child(opened).Child(lock).Child(numberText).Child(money);
    entry.Child(m.Sprite("Coin", {-0.6, -1.0, -0.1}, "coin", 0.55));
    for (const Node& star : starNodes) entry.Child(star);
    return entry;
}

void WriteLevelSelectScene() {
    Menu m;
    Node select(m.ids, "LevelSelectCtrl");
    // Pages of ten envelopes side by side; the dots page through them.
    constexpr int kLevels = 40, kPerPage = 10, kPages = kLevels / kPerPage;
    // A little wider than the 35.6 units visible at 16:9, so the neighbouring page stays out of
    // view when one page is centred.
    constexpr double kPage = 36;
    Node list(m.ids, "Levels");
    list.At({0, 1.6, 0});
    // Behind the cards, with a click item of its own so that the gaps between them can be grabbed
    // as well; the scroll area is given this item as its background.
    Node background = m.Rect("ListBackground", {0, 0, 1}, kPage, 9.4, Rgba(0.1, 0.12, 0.19));
    background.Add("UIItem");
    Node content(m.ids, "Content");
    json entries = json::array();
    for (int i = 0; i < kLevels; ++i) {
        const int page = i / kPerPage, slot = i % kPerPage;
        // Two rows of five per page. Level 17 has i = 16, so page 1 and slot 6: x = 36 + (1 - 2) *
        // 6.2 = 29.8, in the lower row at y = -2.3. The outer columns lie 12.4 from the page's
        // centre, and with half a selected frame they end at 15.35, inside the page's 18.
        Node entry = LevelEntry(m, i + 1, {page * kPage + (slot % 5 - 2) * 6.2, slot < 5 ? 2.3 : -2.3, 0});
        // Pushed in level order, so index i of the controller's list is level i + 1.
        entries.push_back(Ref(entry.id(), "LevelButton"));
        content.Child(entry);
    }
    list.Add("UIScrollableArea", {{"contentContainer", Ref(content.id())},
                                  {"contentLength", kPage * (kPages + 1)},
                                  {"visibleAreaLength", kPage},
                                  {"axis", 0},
                                  {"backgroundButton", Ref(background.id(), "UIItem")}});
    // Only 'content' is handed to the scroll area as the part that moves; the background stays
    // where it is.
    list.Child(background).Child(content);
    Node dots(m.ids, "Dots");
    dots.At({0, -3.4, 0});
    json dotRefs = json::array();
    for (int p = 0; p < kPages; ++p) {
        // A grey place per page, centred as a row: four pages give -2.25, -0.75, 0.75 and 2.25. It
        // stands 0.02 behind the gold dot, so it is seen where that dot is hidden or small.
        dots.Child(m.Sprite("Place" + std::to_string(p + 1), {-1.5 * (kPages - 1) / 2 + 1.5 * p, 0, 0.02}, "white", 0.4, kGrey));
        Node dot = m.Sprite("Dot" + std::to_string(p + 1), {-1.5 * (kPages - 1) / 2 + 1.5 * p, 0, 0}, "star", 1.1, kGold);
        // One dot per page in page order; the grey places are not part of the list.
        dotRefs.push_back(Ref(dot.id()));
        dots.Child(dot);
    }
    dots.Add("DotScrollBar", {{"dots", dotRefs},
                              {"targetScrollableArea", Ref(list.id(), "UIScrollableArea")},
                              {"lerpSpeed", 8},
                              {"moveSpeed", 0.5},
                              {"moveSpeedMinValue", 0.02}});

    // The chosen level's card: its first criminal and the reward.
    Node paper = m.Plate("TargetPaper", {0, -5.2, 0}, 11, 2.3, "panel", Rgba(0.95, 0.9, 0.78));
    Node photo = m.Sprite("Photo", {-4, 0, -0.05}, "p0", 1.6);
    // Empty in the file, as is the photo's final picture: both are passed to the TargetPaper
    // component by reference.
    Node reward = m.Text("Reward", {0.2, -0.2, -0.05}, "", 40, kGold, kMiddleLeft);
    paper.Child(m.Text("Caption", {-2.6, 0.55, -0.05}, "TARGET", 24, kGrey, kMiddleLeft)).Child(photo).Child(reward);
    paper.Child(m.Sprite("Coin", {-0.5, -0.2, -0.05}, "coin", 0.8));
    paper.Add("TargetPaper", {{"photo", Ref(photo.id(), "Sprite2D")}, {"money", Ref(reward.id(), "TextMesh")}});
    // The card starts hidden and is shown by this name, after a level has been chosen.
    PopTween(paper, "TargetPaper");

    // Last again, because it needs the complete list of entries, the card and the dots.
    select.Add("LevelSelectCtrl", {{"levelButtonList", entries},
                                   {"lockLevelCount", 0},
                                   {"targetpaper", Ref(paper.id(), "TargetPaper")},
                                   {"dotBar", Ref(dots.id(), "DotScrollBar")}});
    Node play = m.Button("PlayButton", {12, -7.6, 0}, "PLAY", 7, kGreen, select.id(), "OnPlay", 2.2);
    Node back = m.Button("BackButton", {-12, -7.6, 0}, "BACK", 6, kGrey, select.id(), "OnBack");
    Node shop = m.Button("ShopButton", {-5, -7.6, 0}, "SHOP", 5, kGold, select.id(), "OnShop");
    Write("scenes/LevelSelect.json", {m.Camera(), m.Audio(), m.Music(), select, m.Text("Title", {0, 8.4, 0}, "SELECT MISSION", 56, kGold),
                                      list, dots, paper, play, back, shop, CoinCounter(m), ItemCounts(m)});
}

// The dialog: a shade that keeps clicks off the menu behind it, and the body that pops in. Its
// objects stand just behind the point 1 unit in front of the camera where it is placed.
void WriteDialogTemplate() {
    Menu m;
    Node dialog(m.ids, "Dialog");
    // 80 x 40 units cover the view with room to spare. It lies 0.1 behind the body and its click
    // item takes what the dialog does not, so the menu's buttons stay out of reach.
    Node shade = m.Rect("Shade", {0, 0, 0.5}, 80, 40, Rgba(0, 0, 0, 0.55));
    shade.Add("UIItem");
    Node body(m.ids, "Body");
    // A node apart from the shade, as this is the part the dialog scales. The shade would
    // otherwise shrink with it and uncover the menu during the animation.
    body.At({0, 0, 0.4});
    Node panel = m.Plate("Panel", {0, 0, 0}, 18, 9, "panel", kWhite);
    // A click on the panel beside the buttons is caught as well and is handed to the dialog as
    // 'otherButton'.
    panel.Add("UIItem");
    // Its character size is the one each dialog asks for; the font size gives it sharp lines.
    Node info(m.ids, "Info");
    info.At({0, 1.3, -0.05}).Add("TextMesh", {{"text", ""}, {"fontSize", 36}, {"characterSize", 0.3},
                                              {"anchor", kMiddleCenter}, {"alignment", 1}, {"color", kWhite}});
    // Unlike Menu::Button it names no target or method: the dialog gets the click items themselves
    // and decides what an answer does.
    auto answer = [&m](const std::string& name, double x, const std::string& label, json color) {
        Node n = m.Plate(name, {x, -2.4, -0.05}, 6, 1.9, "panelbutton", std::move(color));
        n.Add("UIItem");
        n.Child(m.Text("Label", {0, 0, -0.05}, label, 34, kInk));
        return n;
    };
    Node yes = answer("Yes", -4, "YES", kGreen);
    Node no = answer("No", 4, "NO", kGrey);
    // OK spans -3 to 3, while YES ends at -1 and NO begins at 1, so it overlaps both. A dialog
    // shows either the pair or this one.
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
    // A single root without camera or sounds, as it is meant to be placed into a scene that
    // already has them. It goes to resources/ and not to scenes/.
    Write("resources/Dialog.json", {dialog});
}

}  // namespace

int main(int argc, char** argv) {
    // The exit code tells the cases apart: 2 for a wrong call, before a file is touched, 1 when at
    // least one file could not be written, 0 when all were.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    gAssets = argv[1];
    // The writers share nothing but the path and the success flag, so their order is free, and a
    // failure in one does not stop the next.
    WriteCoverScene();
    WriteHelpScene();
    WriteSettingScene();
    WriteShopScene();
    WriteCarSelectScene();
    WriteLevelSelectScene();
    WriteDialogTemplate();
    return gOk ? 0 : 1;
}
