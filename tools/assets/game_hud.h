#pragma once
// The game scene's HUD: the play controls, the criminal's card, the mini map and the pause, item,
// win and lose panels, all on the "UI" layer far below the city and seen by their own camera.
// Laid out for a 16:9 screen: the HUD camera shows 10 units from bottom to top, ~17.8 across.

#include <iostream>
#include <string>

#include "scene_json.h"

struct GameHud {
    scenejson::Node root;           // "InGameUI", a scene root
    scenejson::Node mapCenterNode;  // "MapCenter", a world point: a scene root of its own
    int inGameUi = 0;
    int boostButton = 0, oilButton = 0, empButton = 0;
    int itemBuyPanel = 0, itemButtonParent = 0;
    int mapCenter = 0;
};

namespace gamehud {

using city::V3;
using scenejson::Ids;
using scenejson::json;
using scenejson::Node;
using scenejson::Ref;
using scenejson::Rgba;
using scenejson::Vec;

// The HUD camera's view: half its height (the orthographic size) and half its width at 16:9.
constexpr double kHalfHeight = 5, kHalfWidth = kHalfHeight * 16 / 9;
// HUD items stand this far in front of the HUD camera (the depth InGameUI pins scene elements at).
constexpr double kDepth = 100;
// Nearer the camera is drawn over: panels over the play HUD, the level-start mask over all.
constexpr double kBackdropDepth = 95, kPanelDepth = 90, kCaptionDepth = 88, kItemPanelDepth = 85, kMaskDepth = 40;
constexpr double kPixelsPerUnit = 32;  // of the "hud" sprite collection

// The mini map: its window on the screen, and the scale of the city on it. The map's moving parts
// stand far above the HUD's view, where a camera of their own draws them into the window, which
// clips them; the frame drawn over that window rounds it.
constexpr double kMapX = -7.25, kMapY = 3.3, kMapHalf = 1.5;
constexpr double kMapHeight = 40;    // height of the map's parts above the HUD's centre
constexpr double kMapScale = 40;     // world metres per HUD unit
constexpr double kMapRange = 1.3;    // markers beyond this sit on the rim
constexpr double kMapFrameSize = 3.2;

// Tween codes as the scene stores them.
constexpr int kUpdateUnscaled = 3;  // LegacyUpdateType::TimeScaleIndependent
constexpr int kLegacyOutBack = 26, kLegacyOutQuad = 5;
constexpr int kEaseOutBack = 27;  // engine::Ease
constexpr int kWidgetPosition = 0, kWidgetScale = 1, kWidgetColor = 4;  // Lumisk.Widget.UITweenType
enum Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

const json kWhite = Rgba(1, 1, 1), kGold = Rgba(1, 0.82, 0.25), kDim = Rgba(0.75, 0.8, 0.88);

class Builder {
public:
    Builder(Ids& ids, int hudRoot, int gameRunCtrl) : ids_(ids), hudRoot_(hudRoot), run_(gameRunCtrl) {}

    Node Ui(const std::string& name, V3 at) {
        Node n(ids_, name);
        n.Layer("UI").At(at);
        return n;
    }
    Node Sprite(const std::string& name, V3 at, const std::string& sprite, double scale = 1, json color = kWhite) {
        Node n = Ui(name, at);
        n.Add("Sprite2D", SpriteFields(sprite, scale, std::move(color)));
        return n;
    }
    static json SpriteFields(const std::string& sprite, double scale, json color) {
        return {{"collection", "hud"}, {"sprite", sprite}, {"color", std::move(color)}, {"scale", Vec({scale, scale, 1})}};
    }
    // A plain rectangle of w x h units: backdrops, masks, touch zones.
    Node Rect(const std::string& name, V3 at, double w, double h, json color) {
        Node n = Ui(name, at);
        const double cell = 8 / kPixelsPerUnit;
        n.Add("Sprite2D", {{"collection", "hud"}, {"sprite", "white"}, {"color", std::move(color)}, {"scale", Vec({w / cell, h / cell, 1})}});
        return n;
    }
    // A rounded plate of w x h units that keeps its corners.
    Node Plate(const std::string& name, V3 at, double w, double h, const std::string& sprite = "panel", json color = kWhite) {
        Node n = Ui(name, at);
        n.Add("SlicedSprite", {{"collection", "hud"},
                               {"sprite", sprite},
                               {"color", std::move(color)},
                               {"dimensions", json::array({w * kPixelsPerUnit, h * kPixelsPerUnit})},
                               {"anchor", json::array({0.5, 0.5})}});
        return n;
    }
    // Text 'px' screen pixels tall at 720 lines.
    Node Text(const std::string& name, V3 at, const std::string& text, int px, Anchor anchor = MiddleCenter, json color = kWhite,
              int alignment = 1) {
        Node n = Ui(name, at);
        n.Add("TextMesh", {{"text", text},
                           {"fontSize", px},
                           {"characterSize", 10 * 2 * kHalfHeight / 720},
                           {"anchor", static_cast<int>(anchor)},
                           {"alignment", alignment},
                           {"color", std::move(color)}});
        return n;
    }
    // A labelled panel button that sends 'method' to the level controller when clicked.
    Node Button(const std::string& name, V3 at, const std::string& label, double w, json color, const std::string& method) {
        Node n = Plate(name, at, w, 0.95, "panelbutton", std::move(color));
        n.Add("UIItem", ClickTo(run_, method));
        n.Child(Text("Label", {0, 0, -0.02}, label, 30, MiddleCenter, Rgba(0.08, 0.1, 0.14)));
        return n;
    }
    json ClickTo(int target, const std::string& method) const {
        json item{{"sendMessageOnClickMethodName", method}};
        if (target) item["sendMessageTarget"] = Ref(target);
        return item;
    }
    json PressTo(const std::string& down, const std::string& up) const {
        return {{"sendMessageTarget", Ref(hudRoot_)}, {"sendMessageOnDownMethodName", down}, {"sendMessageOnUpMethodName", up}};
    }
    // A full-screen shade behind a panel, faded in and out with the panel's tweens.
    Node Backdrop(const std::string& name, const std::string& tween, double alpha) {
        Node n = Rect(name, {0, 0, kBackdropDepth}, 4 * kHalfWidth, 4 * kHalfHeight, Rgba(0, 0, 0, 0));
        n.Add("UISpriteColorTween", {{"tweenName", tween}, {"tweenShowTime", 0.25}, {"tweenHideTime", 0.2},
                                     {"updateType", kUpdateUnscaled}, {"hideAtFirst", true},
                                     {"showColor", Rgba(0, 0, 0, alpha)}, {"hideColor", Rgba(0, 0, 0, 0)}});
        return n;
    }
    // A panel that pops open by scale under the tween name, on real time (it opens in pauses).
    static json PopTween(const std::string& tween) {
        return {{"tweenName", tween}, {"tweenShowTime", 0.35}, {"tweenHideTime", 0.2}, {"ShowEaseType", kLegacyOutBack},
                {"HideEaseType", kLegacyOutQuad}, {"updateType", kUpdateUnscaled}, {"hideAtFirst", true},
                {"showScale", Vec({1, 1, 1})}, {"hideScale", Vec({0, 0, 0})}};
    }
    // Moves the win panel's lower content up by one row when the row above it is left out.
    static json RowGapTween(const std::string& tween) {
        return {{"tweenName", tween}, {"tweenShowTime", 0.3}, {"tweenHideTime", 0.3}, {"updateType", kUpdateUnscaled},
                {"hideAtFirst", true}, {"isLocal", true}, {"showPosition", Vec({0, 0.8, 0})}, {"hidePosition", Vec({0, 0, 0})}};
    }

    Ids& ids() { return ids_; }
    int run() const { return run_; }

private:
    Ids& ids_;
    int hudRoot_;
    int run_;
};

inline Node ItemButtonNode(Builder& b, const std::string& name, const std::string& item, const std::string& icon, double x,
                           int& id) {
    constexpr double kSize = 1.35;
    Node button = b.Sprite(name, {x, 0, 0}, "itembutton", kSize / 1.5);
    id = button.id();
    Node picture = b.Sprite("Icon", {0, 0.05, -0.01}, icon, 0.95);
    // The shade stands on the button's foot; its height in pixels is the cool-down left. Its full
    // size is what the button reads when it is made.
    Node shade = b.Ui("Shade", {0, -kSize / 2 + 0.04, -0.02});
    const double shadePixels = (kSize - 0.08) * kPixelsPerUnit;
    shade.Add("TiledSprite", {{"collection", "hud"}, {"sprite", "shade"}, {"dimensions", json::array({shadePixels, shadePixels})},
                              {"anchor", json::array({0.5, 0})}});
    Node count = b.Text("Count", {kSize / 2 - 0.08, -kSize / 2 + 0.06, -0.03}, "x0", 24, LowerRight);
    Node unlimited = b.Sprite("Unlimited", {kSize / 2 - 0.42, -kSize / 2 + 0.22, -0.03}, "unlimited", 0.7);
    unlimited.Active(false);
    button.Add("UIItem", json::object())
        .Add("ItemButton", {{"itemname", item},
                            {"mask", Ref(shade.id(), "TiledSprite")},
                            {"numbertext", Ref(count.id(), "TextMesh")},
                            {"unlimitFlag", Ref(unlimited.id())},
                            {"cdTime", 5}});
    button.Child(picture).Child(shade).Child(count).Child(unlimited);
    return button;
}

}  // namespace gamehud

// 'gameRunCtrl' is the object carrying the level controller, which the panel buttons (pause,
// continue, restart, next, menu, the item panel's close) send their clicks to by name.
inline GameHud BuildGameHud(scenejson::Ids& ids, int gameRunCtrl = 0) {
    using namespace gamehud;
    if (!gameRunCtrl)
        std::cerr << "game HUD: no level controller object given; the panel buttons send their clicks nowhere\n";

    Node hud(ids, "InGameUI");
    hud.Layer("UI").At({0, -1000, 0});
    Builder b(ids, hud.id(), gameRunCtrl);
    // The city's centre, where the centre of the map picture lies.
    Node mapCenter(ids, "MapCenter");
    mapCenter.At({0, 0, 0});
    int boostButton = 0, oilButton = 0, empButton = 0;

    Node hudCamera = b.Ui("HUDCamera", {0, 0, 0});
    hudCamera.Add("Camera", {{"orthographic", true}, {"orthographicSize", kHalfHeight}, {"nearClipPlane", 1},
                             {"farClipPlane", 200}, {"depth", 1}, {"clearFlags", 3}, {"cullingMask", 1 << 5}});
    // Drawn before the HUD camera, so the map frame covers its window's corners; its lower depth
    // also leaves the HUD camera the one that takes the touches. It clears nothing but depth, so a
    // collapsed HUD leaves no trace of the map.
    Node mapCamera = b.Ui("MiniMapCamera", {0, kMapHeight, 0});
    mapCamera.Add("Camera", {{"orthographic", true},
                             {"orthographicSize", kMapHalf},
                             {"nearClipPlane", 1},
                             {"farClipPlane", 200},
                             {"depth", 0.5},
                             {"clearFlags", 3},
                             {"cullingMask", 1 << 5},
                             {"rect", json::array({(kMapX - kMapHalf + kHalfWidth) / (2 * kHalfWidth),
                                                   (kMapY - kMapHalf + kHalfHeight) / (2 * kHalfHeight),
                                                   kMapHalf / kHalfWidth, kMapHalf / kHalfHeight})}});

    // The criminal's card: a dark plate with the mugshot on the left and the typed text beside it.
    // Closed until the mission opens it.
    Node card(ids, "Card");
    Node photo(ids, "Photo");
    photo.Layer("UI").At({-1.9, 0.2, -0.01}).Add("Sprite2D", {{"collection", "hud"}, {"sprite", "p0"}, {"scale", Vec({2, 2, 1})}});
    Node cardText(ids, "CardText");
    cardText.Layer("UI").At({-0.6, 1.25, -0.01}).Add("TextMesh", {{"text", ""}, {"fontSize", 32}, {"characterSize", 0.08},
                                                                  {"anchor", 0}, {"color", Rgba(1, 1, 1)}});
    Node cardPlate(ids, "Plate");
    cardPlate.Layer("UI").At({0, 0.2, 0}).Scale({6, 2.6, 0.01})
        .Add("MeshFilter", {{"mesh", "Cube"}}).Add("MeshRenderer", {{"materials", {"HudPlate"}}});
    card.Layer("UI").At({-5, 1.6, kDepth}).Scale({0, 0, 0})
        .Add("Card", {{"txt", Ref(cardText.id(), "TextMesh")}, {"photos", Ref(photo.id(), "Sprite2D")}});
    card.Child(cardPlate).Child(photo).Child(cardText);

    // ---- the play HUD, collapsed during the intro, pauses and the result panels
    Node inUI = b.Ui("InUI", {0, 0, kDepth});
    Node timePlate = b.Plate("TimePlate", {0, 4.3, 0}, 2.2, 0.75);
    Node timer = b.Text("Time", {0, 4.3, -0.01}, "0s", 36);

    // Mini map: the frame on the HUD; the turning frame, the picture and the markers far above.
    Node miniMap = b.Ui("MiniMap", {kMapX, kMapY, 0});
    Node frame = b.Sprite("Frame", {0, 0, -0.05}, "mapframe", kMapFrameSize / 3);
    Node mapParent = b.Ui("MapParent", {-kMapX, kMapHeight - kMapY, 0});
    Node map = b.Sprite("Map", {0, 0, 0}, "map", 1 / kMapScale);
    Node player = b.Sprite("Player", {0, 0, -0.1}, "mappolice", 0.9);
    Node marker = b.Sprite("CriminalMarker", {0, 0, -0.1}, "mapplayer", 0.8);
    marker.Active(false);
    map.Child(player).Child(marker);
    mapParent.Child(map);
    miniMap.Add("MiniMap", {{"mapcenter", Ref(mapCenter.id())},
                            {"mapscale", kMapScale},
                            {"mapRange", kMapRange},
                            {"player", Ref(player.id())},
                            {"map", Ref(map.id())},
                            {"mapParent", Ref(mapParent.id())},
                            {"othersptite", Ref(marker.id())}});
    miniMap.Child(frame).Child(mapParent);

    // Joystick: its object's invisible plate is the touch zone, larger than the pad so a thumb
    // finds it.
    Node stick = b.Rect("CarDir", {-6.3, -2.65, 0}, 4.6, 4.2, Rgba(1, 1, 1, 0));
    Node stickBase = b.Sprite("Base", {0, 0, -0.01}, "joybase", 1.3);
    Node arrow = b.Sprite("Arrow", {0, 0, -0.02}, "arrow", 2.4, Rgba(0.55, 0.8, 1, 0.9));
    Node knob = b.Sprite("Knob", {0, 0, -0.15}, "knob", 1.1, Rgba(1, 1, 1, 0.5));
    stick.Add("UIItem", json::object())
        .Add("CarUICtrl", {{"range", 1.1},
                           {"touchPoint", Ref(knob.id(), "Sprite2D")},
                           {"touchDir", Ref(arrow.id(), "Sprite2D")},
                           {"touchzone", Ref(stick.id(), "UIItem")},
                           {"uicamera", Ref(hudCamera.id(), "Camera")}});
    stick.Child(stickBase).Child(arrow).Child(knob);

    // Pedals on the right, steering buttons on the left; which show depends on the control scheme.
    Node gas = b.Sprite("GasButton", {7.75, -3.3, 0}, "gaspedal", 1.15);
    gas.Add("UIItem", b.PressTo("DownGas", "UpGas"));
    Node brake = b.Sprite("BrakeButton", {5.85, -3.75, 0}, "brakepedal", 1);
    brake.Add("UIItem", b.PressTo("DownBreak", "UpBreak"));
    Node left = b.Sprite("LeftButton", {-7.55, -3.6, 0}, "steer", 1.1);
    left.Add("UIItem", b.PressTo("DownLeft", "UpLeft"));
    // The steering button's arrow points left; the right one is its mirror.
    Node right = b.Ui("RightButton", {-5.6, -3.6, 0});
    json mirrored = Builder::SpriteFields("steer", 1.1, kWhite);
    mirrored["flipX"] = true;
    right.Add("Sprite2D", mirrored).Add("UIItem", b.PressTo("DownRight", "UpRight"));

    // The light and siren switch (the level controller listens to its toggle).
    Node light = b.Sprite("LightButton", {6.7, 4.3, 0}, "roundbutton", 0.7);
    Node sirenOn = b.Sprite("On", {0, 0, -0.01}, "siren", 0.75, Rgba(1, 0.4, 0.3));
    Node sirenOff = b.Sprite("Off", {0, 0, -0.01}, "siren", 0.75, Rgba(0.45, 0.48, 0.52));
    light.Add("UIItem", json::object())
        .Add("UIToggleButton", {{"uiItem", Ref(light.id(), "UIItem")},
                                {"onStateObject", Ref(sirenOn.id())},
                                {"offStateObject", Ref(sirenOff.id())},
                                {"isOn", true}});
    light.Child(sirenOn).Child(sirenOff);

    // Item buttons (the level controller listens to their clicks). Their row sits where the
    // scheme leaves room: bottom right beside the joystick, bottom left with tilt steering
    // (pedals on the right), bottom centre with both pedals and steering buttons.
    const V3 itemsJoystick{5.9, -3.8, 0}, itemsTilt{-6.1, -3.8, 0}, itemsButtons{0, -3.8, 0};
    Node items = b.Ui("ItemButtons", itemsTilt);
    items.Add("Lumisk.Widget.UITween", {{"tweenType", kWidgetPosition},
                                        {"tweenName", "ItemButtons"},
                                        {"isTransfromPosition", true},
                                        {"showStartPosition", Vec(itemsJoystick)},
                                        {"showTargetPosition", Vec(itemsTilt)},
                                        {"hidePosition", Vec(itemsButtons)}});
    items.Child(ItemButtonNode(b, "BoostButton", "Boost", "boost", -1.55, boostButton))
        .Child(ItemButtonNode(b, "OilButton", "Oil", "oil", 0, oilButton))
        .Child(ItemButtonNode(b, "EmpButton", "Emp", "emp", 1.55, empButton));

    inUI.Child(timePlate).Child(timer).Child(miniMap).Child(stick).Child(gas).Child(brake).Child(left).Child(right)
        .Child(light).Child(items);

    // The pause button group.
    Node pause = b.Ui("Pause", {0, 0, kDepth});
    Node pauseButton = b.Sprite("PauseButton", {8.15, 4.3, 0}, "roundbutton", 0.7);
    pauseButton.Add("UIItem", b.ClickTo(gameRunCtrl, "Pause"));
    pauseButton.Child(b.Sprite("Icon", {0, 0, -0.01}, "pause", 0.6));
    pause.Child(pauseButton);

    // ---- the pause panel
    Node pauseShade = b.Backdrop("PauseBackdrop", "Pause", 0.55);
    Node pausePanel = b.Ui("PausePanel", {0, 0, kPanelDepth});
    pausePanel.Add("UIScaleTween", Builder::PopTween("Pause"));
    pausePanel.Child(b.Plate("Plate", {0, 0, 0}, 6, 5.6))
        .Child(b.Text("Title", {0, 2.05, -0.02}, "PAUSED", 44, MiddleCenter, kGold))
        .Child(b.Button("ContinueButton", {0, 0.8, -0.01}, "CONTINUE", 4.4, Rgba(0.45, 0.85, 0.5), "Continue"))
        .Child(b.Button("RestartButton", {0, -0.4, -0.01}, "RESTART", 4.4, Rgba(1, 0.8, 0.35), "PlayAgain"))
        .Child(b.Button("MenuButton", {0, -1.6, -0.01}, "MENU", 4.4, Rgba(0.75, 0.8, 0.9), "MainMenu"));

    // ---- the lose caption, typed over the crash, and the lose panel that follows it
    Node loseShade = b.Backdrop("LoseBackdrop", "GameOver", 0.6);
    Node caption = b.Text("LoseInfo", {0, 3.45, kCaptionDepth}, "", 54, MiddleCenter, Rgba(1, 0.4, 0.32));
    caption.Add("LoseInfo", {{"txt", Ref(caption.id(), "TextMesh")}});
    Node losePanel = b.Ui("LosePanel", {0, 0, kPanelDepth});
    losePanel.Add("UIScaleTween", Builder::PopTween("GameOver"));
    Node detail = b.Text("DetailInfo", {0, 1.15, -0.02}, "The criminals got away.\nYour police car is a wreck.", 30,
                         UpperCenter, kDim);
    losePanel.Child(b.Plate("Plate", {0, 0, 0}, 8, 5.4))
        .Child(b.Text("Title", {0, 1.9, -0.02}, "MISSION FAILED", 46, MiddleCenter, Rgba(1, 0.4, 0.32)))
        .Child(detail)
        .Child(b.Button("RestartButton", {-1.75, -1.7, -0.01}, "RESTART", 3.1, Rgba(1, 0.8, 0.35), "PlayAgain"))
        .Child(b.Button("MenuButton", {1.75, -1.7, -0.01}, "MENU", 3.1, Rgba(0.75, 0.8, 0.9), "MainMenu"));
    Node keyboard = b.Ui("KeyboardSound", {0, 0, 0});
    keyboard.Add("AudioSource", {{"clip", "keyborad"}, {"volume", 0.7}, {"loop", true}});

    // ---- the win panel
    Node winShade = b.Backdrop("WinBackdrop", "GameWin", 0.6);
    Node win = b.Ui("WinPanel", {0, 0, kPanelDepth});
    win.Add("UIScaleTween", Builder::PopTween("GameWin"));
    const double lineX = -3.9, starX = 3.6, rowRight = 3.9;
    json lines = json::array(), stars = json::array();
    Node content = b.Ui("Content", {0, 0, -0.01});
    for (int k = 0; k < 3; ++k) {
        const double y = 2.55 - 0.75 * k;
        Node line = b.Text("Line" + std::to_string(k + 1), {lineX, y, 0}, " ", 32, MiddleLeft, kWhite, 0);
        Node star = b.Sprite("Star" + std::to_string(k + 1), {starX, y, 0}, "star", 0.8, Rgba(0.32, 0.33, 0.36));
        lines.push_back(Ref(line.id(), "TextMesh"));
        stars.push_back(Ref(star.id(), "Sprite2D"));
        content.Child(line).Child(star);
    }
    Node moneyRow = b.Ui("MoneyRow", {0, 0.25, 0});
    Node reward = b.Text("Reward", {rowRight, 0, 0}, "+0", 34, MiddleRight, kGold);
    moneyRow.Child(b.Text("Label", {lineX, 0, 0}, "FIRST ARREST BONUS", 28, MiddleLeft, kDim, 0))
        .Child(b.Sprite("Coin", {1.3, 0, 0}, "coin", 1.3))
        .Child(reward);
    Node lowerA = b.Ui("BelowMoney", {0, 0, 0});
    lowerA.Add("UIPositionTween", Builder::RowGapTween("WinPosition1"));
    Node starRow = b.Ui("StarBonusRow", {0, -0.55, 0});
    Node starCount = b.Text("Count", {0.2, 0, 0}, "x0", 30, MiddleRight, kWhite);
    Node starRatio = b.Text("Ratio", {1.9, 0, 0}, "x15000", 30, MiddleRight, kDim);
    Node starTotal = b.Text("Bonus", {rowRight, 0, 0}, "+0", 34, MiddleRight, kGold);
    starRow.Child(b.Text("Label", {lineX, 0, 0}, "STAR BONUS", 28, MiddleLeft, kDim, 0))
        .Child(b.Sprite("Star", {-0.85, 0, 0}, "star", 0.55))
        .Child(starCount)
        .Child(starRatio)
        .Child(starTotal);
    Node lowerB = b.Ui("BelowStarBonus", {0, 0, 0});
    lowerB.Add("UIPositionTween", Builder::RowGapTween("WinPosition2"));
    Node total = b.Text("Total", {rowRight, -1.45, 0}, "0", 42, MiddleRight, kGold);
    lowerB.Child(b.Plate("Rule", {0, -1.0, 0.005}, 8.2, 0.08, "white", Rgba(0.55, 0.62, 0.72, 0.6)))
        .Child(b.Text("Label", {lineX, -1.45, 0}, "TOTAL", 34, MiddleLeft, kWhite, 0))
        .Child(total);
    // The way on, shown once the rating step is over.
    json rateOver = json::array();
    struct WinButton {
        const char* name;
        const char* label;
        double x;
        json color;
        const char* method;
    };
    const WinButton winButtons[] = {{"MenuButton", "MENU", -2.9, Rgba(0.75, 0.8, 0.9), "MainMenu"},
                                    {"RestartButton", "RESTART", 0, Rgba(1, 0.8, 0.35), "PlayAgain"},
                                    {"NextButton", "NEXT", 2.9, Rgba(0.45, 0.85, 0.5), "NextLevel"}};
    for (const WinButton& w : winButtons) {
        Node button = b.Button(w.name, {w.x, -2.75, 0}, w.label, 2.6, w.color, w.method);
        button.Scale({0, 0, 0}).Add("TweenScale2", {{"autoPlay", false}, {"isLoop", false}, {"isRelactive", false}});
        rateOver.push_back(Ref(button.id(), "TweenScale2"));
        lowerB.Child(button);
    }
    lowerA.Child(starRow).Child(lowerB);
    content.Child(moneyRow).Child(lowerA);
    // The video offer beside the panel: a watched video pays the first-arrest bonus once more.
    Node offer = b.Ui("WatchAdOffer", {6.55, 0.25, -0.02});
    Node watch = b.Plate("Available", {0, 0, 0}, 3.0, 1.15, "panelbutton", Rgba(1, 0.8, 0.35));
    watch.Add("UIItem", b.ClickTo(offer.id(), "OnClickWatchVideo"));
    watch.Child(b.Text("Label", {0, 0.17, -0.02}, "WATCH VIDEO", 26, MiddleCenter, Rgba(0.08, 0.1, 0.14)))
        .Child(b.Text("Bonus", {0, -0.22, -0.02}, "BONUS x2", 22, MiddleCenter, Rgba(0.08, 0.1, 0.14)));
    Node noVideo = b.Plate("NoVideo", {0, 0, 0}, 3.0, 1.15, "panelbutton", Rgba(0.45, 0.48, 0.54));
    noVideo.Child(b.Text("Label", {0, 0, -0.02}, "NO VIDEO", 26, MiddleCenter, Rgba(0.15, 0.17, 0.2)));
    offer.Scale({0, 0, 0})
        .Add("Lumisk.Widget.UITween", {{"tweenType", kWidgetScale},
                                       {"tweenName", "WatchAdOffer"},
                                       {"showTime", 0.3},
                                       {"hideTime", 0.2},
                                       {"showEase", kEaseOutBack},
                                       {"showStartScale", Vec({0, 0, 0})},
                                       {"showTargetScale", Vec({1, 1, 1})},
                                       {"hideScale", Vec({0, 0, 0})}})
        .Add("WatchAdButtonWithTwoStates",
             {{"analyticsKeyWord", "WinPanelVideo"},
              {"availableObject", Ref(watch.id())},
              {"noAvailableObject", Ref(noVideo.id())},
              {"OnReward", json::array({{{"object", Ref(offer.id())},
                                         {"component", "ShownCoinsReward"},
                                         {"method", "CoinRewardWithAnim"},
                                         {"argument", "1"}}})}})
        .Add("ShownCoinsReward", {{"TargetText", Ref(reward.id(), "TextMesh")}});
    offer.Child(watch).Child(noVideo);
    Node stamp = b.Sprite("Stamp", {3.5, 3.65, -0.1}, "stamp", 0.75, Rgba(1, 1, 1, 0.95));
    stamp.Euler({0, 0, -16}).Scale({0, 0, 0});
    win.Add("WinMenu", {{"levelinfotxt", lines},
                        {"rewardtxt", Ref(reward.id(), "TextMesh")},
                        {"stars", stars},
                        {"hit", Ref(stamp.id())},
                        {"starBonusParent", Ref(starRow.id())},
                        {"starGradeCounttxt", Ref(starCount.id(), "TextMesh")},
                        {"starGradeRatiotxt", Ref(starRatio.id(), "TextMesh")},
                        {"starGradeTotalBonustxt", Ref(starTotal.id(), "TextMesh")},
                        {"totalBouns", Ref(total.id(), "TextMesh")},
                        {"rateOverObj", rateOver},
                        {"watchAdRewardTween", Ref(offer.id(), "Lumisk.Widget.UITween")}});
    win.Child(b.Plate("Plate", {0, 0, 0}, 9.6, 8.4))
        .Child(b.Text("Title", {0, 3.65, -0.02}, "CASE CLOSED", 48, MiddleCenter, kGold))
        .Child(content)
        .Child(stamp)
        .Child(offer);

    // ---- the item panel, offered when an item runs out; both its buttons close it
    Node itemPanel = b.Ui("ItemBuyPanel", {0, 0, kItemPanelDepth});
    itemPanel.Scale({0, 0, 0}).Add("Lumisk.Widget.UITween", {{"tweenType", kWidgetScale},
                                                             {"tweenName", "ItemBuyPanel"},
                                                             {"showTime", 0.3},
                                                             {"hideTime", 0.2},
                                                             {"showEase", kEaseOutBack},
                                                             {"showStartScale", Vec({0.6, 0.6, 1})},
                                                             {"showTargetScale", Vec({1, 1, 1})},
                                                             {"hideScale", Vec({0, 0, 0})}});
    Node closeX = b.Button("CloseButton", {3.3, 1.6, -0.01}, "X", 0.8, Rgba(0.95, 0.45, 0.4), "CloseItemBuyPanel");
    itemPanel.Child(b.Plate("Plate", {0, 0, 0}, 7.8, 4.3))
        .Child(b.Text("Title", {0, 1.5, -0.02}, "OUT OF ITEMS", 42, MiddleCenter, kGold))
        .Child(b.Text("Info", {0, 0.35, -0.02}, "Get more boosts, oil slicks and EMPs\nin the garage shop.", 26, MiddleCenter, kDim))
        .Child(b.Button("OkButton", {0, -1.2, -0.01}, "OK", 3, Rgba(0.45, 0.85, 0.5), "CloseItemBuyPanel"))
        .Child(closeX);

    // ---- the level-start mask: black, fading out, then switched off
    Node mask = b.Rect("BlackMask", {0, 0, kMaskDepth}, 4 * kHalfWidth, 4 * kHalfHeight, Rgba(0, 0, 0, 1));
    mask.Active(false).Add("Lumisk.Widget.UITween", {{"tweenType", kWidgetColor},
                                                     {"tweenName", "BlackMask"},
                                                     {"isSprite", true},
                                                     {"showTime", 1.2},
                                                     {"showStartColor", Rgba(0, 0, 0, 1)},
                                                     {"showTargetColor", Rgba(0, 0, 0, 0)},
                                                     {"hideColor", Rgba(0, 0, 0, 1)},
                                                     {"rootTarget", Ref(mask.id())},
                                                     {"showActive", false},
                                                     {"hideActive", true}});

    hud.Add("InGameUI", {{"carDir", Ref(stick.id(), "CarUICtrl")},
                         {"winmenu", Ref(win.id(), "WinMenu")},
                         {"uicamera", Ref(hudCamera.id(), "Camera")},
                         {"card", Ref(card.id(), "Card")},
                         {"inUI", Ref(inUI.id())},
                         {"pause", Ref(pause.id())},
                         {"loseinfo", Ref(caption.id(), "LoseInfo")},
                         {"overDetailInfo", Ref(detail.id(), "TextMesh")},
                         {"overDetailInfoDuration", 1.6},
                         {"overDetailInfoDelay", 0.3},
                         {"minimap", Ref(miniMap.id(), "MiniMap")},
                         {"gasButton", Ref(gas.id())},
                         {"breakButton", Ref(brake.id())},
                         {"leftButton", Ref(left.id())},
                         {"rightButton", Ref(right.id())},
                         {"timeTxt", Ref(timer.id(), "TextMesh")},
                         {"lightButton", Ref(light.id(), "UIToggleButton")},
                         {"keyboardSound", Ref(keyboard.id(), "AudioSource")},
                         {"blackMask", Ref(mask.id(), "Lumisk.Widget.UITween")}});
    hud.Child(hudCamera).Child(mapCamera).Child(card).Child(inUI).Child(pause).Child(pauseShade).Child(pausePanel)
        .Child(loseShade).Child(caption).Child(losePanel).Child(keyboard).Child(winShade).Child(win).Child(itemPanel)
        .Child(mask);

    GameHud out{hud, mapCenter};
    out.inGameUi = hud.id();
    out.boostButton = boostButton;
    out.oilButton = oilButton;
    out.empButton = empButton;
    out.itemBuyPanel = itemPanel.id();
    out.itemButtonParent = items.id();
    out.mapCenter = mapCenter.id();
    return out;
}
