// The development scenes of the promotion and video test panels, "PromotTest" and "MediaTest":
// canvas controls bound to the panels' operations, and the second panel's players.

#include <cstdio>
#include <string>
#include <vector>

#include "scene_json.h"

namespace {

using namespace scenejson;

// Set once by main before any scene is built; Write puts it in front of each output path.
std::string gAssets;
// Stays true until a file write fails and is never set back to true; main turns it into the exit
// code.
bool gOk = true;

// Shared palette. kInk is the dark text for the light plates of buttons, inputs and drop-down
// elements, while kWhite is the default for labels that sit straight on the dark camera
// background.
const json kInk = Rgba(0.08, 0.1, 0.14), kWhite = Rgba(1, 1, 1);
const json kBlue = Rgba(0.55, 0.75, 1), kGreen = Rgba(0.6, 0.9, 0.6), kGrey = Rgba(0.82, 0.85, 0.9);

// Base of the visible controls: x and y give the centre offset from the parent, with y growing
// upwards, and w and h give the size. The caller adds the components that make the rectangle draw
// or react.
Node Rect(Ids& ids, const std::string& name, double x, double y, double w, double h) {
    Node n(ids, name);
    n.Add("RectTransform", {{"sizeDelta", json::array({w, h})}, {"anchoredPosition", json::array({x, y})}});
    return n;
}

// Text never takes the pointer (raycastTarget is false), so a click on a caption reaches the plate
// beneath it. Without that, the middle of a button would be covered by its own label.
Node Label(Ids& ids, const std::string& name, double x, double y, double w, double h, const std::string& text, int size,
           json color = kWhite, int alignment = 4) {
    Node n = Rect(ids, name, x, y, w, h);
    n.Add("Text", {{"text", text}, {"fontSize", size}, {"alignment", alignment}, {"color", std::move(color)}, {"raycastTarget", false}});
    return n;
}

// Describes one method call on a component of the given object, for use in an onClick array. An
// empty argument leaves the key out altogether, so "" means a call without argument: the Play
// button's entry has no "argument", while "MoreGames Show (now)" carries the text "true".
json Call(int object, const std::string& component, const std::string& method, const std::string& argument = "") {
    json c{{"object", Ref(object)}, {"component", component}, {"method", method}};
    if (!argument.empty()) c["argument"] = argument;
    return c;
}

// calls must be a JSON array of Call results; an empty array gives a button with no action in the
// scene data. The label is 8 units narrower than the plate, so the default width of 220 leaves 212
// for text, 4 free on each side.
Node Button(Ids& ids, const std::string& name, double x, double y, const std::string& label, json calls,
            json color = kBlue, double w = 220) {
    Node n = Rect(ids, name, x, y, w, 50);
    n.Add("Image", {{"color", std::move(color)}}).Add("Button", {{"onClick", std::move(calls)}});
    n.Child(Label(ids, "Label", 0, 0, w - 8, 50, label, 18, kInk));
    return n;
}

// The text is written twice, into the InputField and into the Text child that displays it, so both
// start out equal. readOnly also switches on multiLine: a field is either a one-line entry or a
// multi-line output area.
Node Input(Ids& ids, const std::string& name, double x, double y, double w, double h, const std::string& text, int size = 18,
           bool readOnly = false, int alignment = 3) {
    Node n = Rect(ids, name, x, y, w, h);
    // Built before the InputField is added, because textComponent needs this node's id.
    Node shown = Label(ids, "Text", 0, 0, w - 12, h - 6, text, size, kInk, alignment);
    n.Add("Image", {{"color", Rgba(0.95, 0.96, 0.98)}})
        .Add("InputField", {{"text", text}, {"readOnly", readOnly}, {"multiLine", readOnly}, {"textComponent", Ref(shown.id(), "Text")}});
    n.Child(shown);
    return n;
}

// Layout within the 220 wide row, measured from its centre: the box spans -105 to -65 and the
// label -55 to 105, which leaves 5 units free at either end. The tick is a child of the box and is
// the graphic tied to the on state; the box is the one tinted on interaction.
Node Toggle(Ids& ids, const std::string& name, double x, double y, const std::string& label, bool on) {
    Node toggle = Rect(ids, name, x, y, 220, 50);
    Node box = Rect(ids, "Background", -85, 0, 40, 40);
    Node check = Rect(ids, "Checkmark", 0, 0, 26, 26);
    box.Add("Image", {{"color", Rgba(0.9, 0.92, 0.96)}});
    check.Add("Image", {{"color", Rgba(0.15, 0.55, 0.25)}, {"raycastTarget", false}});
    box.Child(check);
    // A faint plate under the whole row takes the click, label included.
    toggle.Add("Image", {{"color", Rgba(1, 1, 1, 0.06)}}).Add("Toggle", {{"isOn", on}, {"graphic", Ref(check.id(), "Image")}, {"targetGraphic", Ref(box.id(), "Image")}});
    toggle.Child(box).Child(Label(ids, "Label", 25, 0, 160, 50, label, 18, kWhite, 3));
    return toggle;
}

// One entry of a drop-down (and its select box): a plate, its text and a tick.
Node DropElement(Ids& ids, const std::string& name, double y, double w, double h, json color) {
    // No Button is added here, since the click has to call the drop-down's root, which this
    // function does not know; DropDown adds it afterwards. The text starts empty and is reachable
    // through elementText.
    Node n = Rect(ids, name, 0, y, w, h);
    Node text = Label(ids, "Label", 0, 0, w - 30, h, "", 16, kInk, 3);
    // Placed from the right edge: at w = 220 the centre is 96, so the tick covers 89 to 103 of a
    // plate that ends at 110.
    Node tick = Rect(ids, "Tick", w / 2 - 14, 0, 14, 14);
    tick.Add("Image", {{"color", Rgba(0.15, 0.55, 0.25)}, {"raycastTarget", false}});
    n.Add("Image", {{"color", std::move(color)}});
    n.Add("Lumisk.Widget.DropDownItemElement",
          {{"checkImage", Ref(tick.id(), "Image")}, {"elementText", Ref(text.id(), "Text")}});
    n.Child(text).Child(tick);
    return n;
}

// A drop-down list whose select box unfolds its entries downwards.
Node DropDown(Ids& ids, const std::string& name, double x, double y, const std::string& caption,
              const std::vector<std::string>& items = {}) {
    // Fixed size of the select box, from which the other positions follow. The caption sits at y
    // 32 and covers 20 to 44, directly on top of the box, whose upper edge is at 20.
    const double w = 220, h = 40;
    Node root = Rect(ids, name, x, y, w, h);
    Node background = Rect(ids, "Background", 0, 0, 10, 10);
    background.Add("Image", {{"color", Rgba(0, 0, 0, 0.25)}});
    Node select = DropElement(ids, "SelectBox", 0, w, h, kGrey);
    // Lies outside the box on its right: centre 124, covering 116 to 132 against the box edge at
    // 110. Callers have to leave that room beside the control.
    Node arrow = Rect(ids, "Arrow", w / 2 + 14, 0, 16, 16);
    arrow.Add("Image", {{"color", kWhite}, {"raycastTarget", false}});
    // Anchored at -20, the lower edge of the select box, which is where the unfolded list begins.
    Node entries = Rect(ids, "Entries", 0, -h / 2, w, 10);
    // The template that itemPrefab points to. It lives in the scene as a child of Entries, and the
    // fold Button added to it below is part of that template.
    Node entry = DropElement(ids, "Entry", 0, w, 34, kWhite);
    json fields{{"selectValue", Ref(select.id(), "Lumisk.Widget.DropDownItemElement")},
                {"itemPrefab", Ref(entry.id(), "Lumisk.Widget.DropDownItemElement")},
                {"itemButtonRoot", Ref(entries.id(), "RectTransform")},
                {"menuBgMask", Ref(background.id(), "RectTransform")},
                {"foldArrowFlag", Ref(arrow.id(), "RectTransform")},
                {"itemList", items}};
    root.Add("Lumisk.Widget.DropDownItem", fields);
    // The select box's click unfolds or folds the list; a chosen entry or a click beside the list folds it.
    const json fold = json::array({Call(root.id(), "Lumisk.Widget.DropDownItem", "ToggleFold")});
    select.Add("Button", {{"onClick", fold}});
    entry.Add("Button", {{"onClick", fold}});
    background.Add("Button", {{"onClick", fold}});
    entries.Child(entry);
    // Child order is drawing order: the background comes first so that it lies under the select
    // box and does not take its clicks, and the entries come last so that they cover the rest of
    // the control.
    root.Child(background).Child(Label(ids, "Caption", 0, 32, w, 24, caption, 15, kWhite, 3)).Child(select).Child(arrow).Child(entries);
    return root;
}

// Stretches over the whole screen through its anchors and scales from a 1280 by 720 reference,
// weighing width and height equally. The positions in both panels are therefore offsets from the
// centre, with about 640 to each side and 360 up and down.
Node CanvasRoot(Ids& ids, const std::string& name) {
    Node canvas(ids, name);
    canvas.Add("RectTransform", {{"anchorMin", json::array({0, 0})}, {"anchorMax", json::array({1, 1})}, {"sizeDelta", json::array({0, 0})}})
        .Add("Canvas", {{"renderMode", 0}})
        .Add("CanvasScaler", {{"uiScaleMode", 1}, {"referenceResolution", json::array({1280, 720})}, {"matchWidthOrHeight", 0.5}});
    return canvas;
}

Node Camera(Ids& ids) {
    Node camera(ids, "Main Camera");
    camera.Tag("MainCamera").At({0, 0, -10}).Add("Camera", {{"clearFlags", 2}, {"clearColor", Rgba(0.12, 0.13, 0.18)}});
    return camera;
}

// UI clicks are dispatched through an event system, so each scene needs this object; without it
// the buttons and toggles would not react.
Node Events(Ids& ids) {
    Node events(ids, "EventSystem");
    events.Add("EventSystem");
    return events;
}

// Takes the objects from the generated scene and wraps them in a new document marked as
// development. For "PromotTest" the path is the assets directory followed by
// /scenes/PromotTest.json.
void Write(const std::string& scene, const std::vector<Node>& roots) {
    json file = SceneFile(roots);
    json out{{"development", true}, {"objects", file["objects"]}};
    // WriteFile stands on the left of && on purpose: with gOk first, one failure would
    // short-circuit and the next scene would not be written at all.
    gOk = WriteFile(gAssets + "/scenes/" + scene + ".json", out) && gOk;
}

// demo and paths are created bare, because the buttons need their ids for onClick, while their own
// components need the ids of the controls. That circle is broken by adding those components at the
// end, after the controls exist and before Write.
void WritePromotTest() {
    Ids ids(2101);
    Node services(ids, "Services");
    services.Add("SDKManagerStarter");
    Node demo(ids, "PromotSystemDemo");
    Node paths(ids, "LogApplicationPath");
    Node banner(ids, "BannerAd");
    banner.Add("SDKBannerAdComponent", {{"promotBannerOption", 1}});
    // Component names used both in the calls and in the Add calls further down; sharing one
    // constant keeps the two from drifting apart.
    const std::string D = "PromotSystem.PromotSystemDemo", L = "LogApplicationPath";

    Node canvas = CanvasRoot(ids, "Canvas");
    // The four drop-downs stand 80 apart: a box ends 20 below its centre and the next caption
    // starts 36 below it, leaving 16. They join the canvas from the lowest to the highest, so the
    // list of an upper one also covers those beneath it. Three of them start with an empty
    // itemList.
    Node platform = DropDown(ids, "PlatformDropDown", -500, 180, "platform");
    Node bundle = DropDown(ids, "BundleDropDown", -500, 100, "bundle", {"com.lumisk.policechase", "com.example.othergame"});
    Node size = DropDown(ids, "BannerTypeDropDown", -500, 20, "banner type");
    Node position = DropDown(ids, "BannerPositionDropDown", -500, -60, "banner position");
    Node bundleInput = Input(ids, "BundleInput", -250, 180, 220, 40, "");
    Node addBundle = Button(ids, "AddBundleButton", -250, 120, "Add Bundle", json::array({Call(demo.id(), D, "AddBundle")}));
    Node cull = Toggle(ids, "CullInstallToggle", -250, 60, "cull installed", true);
    Node init = Button(ids, "InitButton", -250, 0, "Init Hub", json::array({Call(demo.id(), D, "Init")}));
    Node head = Input(ids, "StartHeadInput", 0, 180, 220, 40, "mailto:");
    Node email = Input(ids, "EmailInput", 0, 120, 220, 40, "support@example.com");
    Node send = Button(ids, "SendEmailButton", 0, 60, "Send Email", json::array({Call(demo.id(), D, "SendEmail")}));
    Node house = Button(ids, "InterstitialButton", 0, 0, "House Interstitial", json::array({Call(demo.id(), D, "ShowInterstitialAds")}));
    Node listInit = Button(ids, "MoreGamesInitButton", 250, 180, "MoreGames Init",
                           json::array({Call(demo.id(), D, "MoreGamesList_InitWithCheckTimeout")}), kGreen);
    Node listDelay = Button(ids, "MoreGamesDelayButton", 250, 120, "MoreGames Show (wait)",
                            json::array({Call(demo.id(), D, "MoreGameList_ShowWithDelay")}), kGreen);
    Node listNow = Button(ids, "MoreGamesNowButton", 250, 60, "MoreGames Show (now)",
                          json::array({Call(demo.id(), D, "MoreGameList_ShowAndCheck", "true")}), kGreen);
    Node showBanner = Button(ids, "ShowBannerButton", 250, 0, "Show Banner", json::array({Call(demo.id(), D, "ShowBannerAd")}));
    Node hideBanner = Button(ids, "HideBannerButton", 250, -60, "Hide Banner", json::array({Call(demo.id(), D, "HideBannerAd")}));
    // From here on the buttons address the paths object instead of demo.
    Node logPaths = Button(ids, "PathsButton", 500, 180, "Log Paths", json::array({Call(paths.id(), L, "LogApplicationPathInfo")}), kGrey);
    Node cacheItems = Button(ids, "CacheItemsButton", 500, 120, "Cache Items", json::array({Call(paths.id(), L, "TryToCacheItem")}), kGrey);
    Node openCache = Button(ids, "OpenCacheButton", 500, 60, "Open Cache Folder", json::array({Call(paths.id(), L, "OpenCacheFolder")}), kGrey);
    Node reload = Button(ids, "ReloadButton", 500, 0, "Reload", json::array({Call(paths.id(), L, "Reload")}), kGrey);
    Node quit = Button(ids, "QuitButton", 500, -60, "Quit", json::array({Call(paths.id(), L, "Quit")}), kGrey);
    // Read-only output area, referenced as infoText by the paths component. It covers y -330 to
    // -130, so controls above it must end higher than -130.
    Node console = Input(ids, "Console", 0, -230, 1240, 200, "", 13, true, 0);
    // Fits the strip between the button column, which ends at -85, and the console at -130. Its
    // right edge, 560 + 60 = 620, lines up with the console's.
    Node clock = Label(ids, "Clock", 560, -110, 120, 30, "", 16, kWhite, 5);
    // Later controls draw above earlier ones: the drop-downs last, so an unfolded list covers the rest.
    for (Node* n : {&bundleInput, &addBundle, &cull, &init, &head, &email, &send, &house, &listInit, &listDelay, &listNow,
                    &showBanner, &hideBanner, &logPaths, &cacheItems, &openCache, &reload, &quit, &console, &clock, &position,
                    &size, &bundle, &platform})
        canvas.Child(*n);

    // Connects the component to the finished controls. Each Ref names a component type as well as
    // an id, so it must match what the helper put on that node. The keys go into the scene exactly
    // as spelled here.
    demo.Add(D, {{"startHead", Ref(head.id(), "InputField")},
                 {"targetEmail", Ref(email.id(), "InputField")},
                 {"bundleDrowDown", Ref(bundle.id(), "Lumisk.Widget.DropDownItem")},
                 {"bundleInput", Ref(bundleInput.id(), "InputField")},
                 {"platform", Ref(platform.id(), "Lumisk.Widget.DropDownItem")},
                 {"bannerType", Ref(size.id(), "Lumisk.Widget.DropDownItem")},
                 {"bannerPosition", Ref(position.id(), "Lumisk.Widget.DropDownItem")},
                 {"bannerAdItem", Ref(banner.id(), "SDKBannerAdComponent")},
                 {"CullInstallFlagToggle", Ref(cull.id(), "Toggle")}});
    paths.Add(L, {{"timeFormat", "{0}"},
                  {"timeText", Ref(clock.id(), "Text")},
                  {"infoText", Ref(console.id(), "InputField")},
                  {"ItemPaths", json::array({"sample.mp4", "promot_note.txt"})}});
    // Buttons, inputs and drop-downs reach the file through canvas; a control that is not added as
    // its child would be missing while references to it remained.
    Write("PromotTest", {Camera(ids), services, demo, paths, banner, canvas, Events(ids)});
}

// Follows the same order as the other panel: a bare demo object first, then controls that call it,
// then its component with references back to them.
void WriteMediaTest() {
    Ids ids(2301);
    Node demo(ids, "MedaiPlayerTestDemo");
    const std::string M = "MedaiPlayerTestDemo";
    Node canvas = CanvasRoot(ids, "Canvas");
    json buttons = json::array();
    std::vector<Node> fileButtons;
    // Eight buttons in a column, 50 high at a spacing of 60, from y 250 for index 0 down to 250 -
    // 420 = -170 for index 7. They get no onClick calls; the demo component receives them through
    // the buttons array, whose order matches the labels.
    for (int i = 0; i < 8; ++i) {
        Node b = Button(ids, "FileButton" + std::to_string(i), -510, 250 - 60 * i, std::to_string(i), json::array(), kGrey);
        buttons.push_back(Ref(b.id(), "Button"));
        fileButtons.push_back(b);
    }
    Node folder = Input(ids, "FolderInput", -160, 250, 420, 40, "", 14);
    Node scan = Button(ids, "ScanButton", -250, 190, "Scan Folder", json::array({Call(demo.id(), M, "ScanVideoFile")}));
    Node stream = Button(ids, "StreamFolderButton", -250, 130, "Streaming Assets", json::array({Call(demo.id(), M, "ChangeToStreamFolder")}));
    Node cache = Button(ids, "CacheFolderButton", -250, 70, "Cache Folder", json::array({Call(demo.id(), M, "ChangeToCacheDir")}));
    // Starts with the same name as currentVideoName below; change both together to keep the field
    // and the component in agreement.
    Node file = Input(ids, "FileInput", -160, 10, 420, 40, "sample.mp4", 14);
    Node load = Button(ids, "LoadButton", -250, -50, "Load Video", json::array({Call(demo.id(), M, "LoadVideo")}), kGreen);
    Node mute = Toggle(ids, "MuteToggle", -250, -110, "mute", false);
    Node muteInfo = Label(ids, "MuteInfo", -250, -160, 220, 30, "", 16);

    // The player under test: its raw image, engine player and sound.
    Node screen = Rect(ids, "VideoScreen", 250, 130, 480, 270);
    // The four components share one node, so PromotVideoPlayer refers to its own neighbours by
    // type. Nothing plays on load, as playOnAwake is off.
    screen.Add("RawImage", {{"color", kWhite}, {"raycastTarget", false}})
        .Add("VideoPlayer", {{"playOnAwake", false}, {"isLooping", true}})
        .Add("AudioSource")
        .Add("PromotVideoPlayer", {{"videoRawImage", Ref(screen.id(), "RawImage")}, {"videoCtrl", Ref(screen.id(), "VideoPlayer")}});

    const double y0 = -60;
    std::vector<Node> controls;
    // One row of the control table. An empty argument makes Call omit the key.
    struct Control {
        const char* name;
        const char* label;
        const char* method;
        const char* argument;
    };
    const Control row[] = {{"PlayButton", "Play", "Play", ""},          {"PauseButton", "Pause", "Pause", ""},
                           {"StopButton", "Stop", "Stop", ""},          {"NextSpeedButton", "Next Speed", "NextSpeed", ""},
                           {"NormalSpeedButton", "Speed 1", "NormalSpeed", ""}, {"LoopButton", "Loop On/Off", "ToggleInverseLoop", ""}};
    // The bound must equal the number of rows in the table. Index modulo 3 gives the column and
    // integer division by 3 the line: i = 4, "Speed 1", lands at x = 80 + 170 = 250 and y = -60 -
    // 60 = -120. Buttons are 160 wide at a spacing of 170, which leaves a gap of 10, and the
    // middle column lies under the centre of the video.
    for (int i = 0; i < 6; ++i) {
        const Control& c = row[i];
        controls.push_back(Button(ids, c.name, 80 + 170 * (i % 3), y0 - 60 * (i / 3), c.label,
                                  json::array({Call(demo.id(), M, c.method, c.argument)}), kBlue, 160));
    }
    // Its top edge is at -240 + 35 = -205, so a third line of control buttons, ending at -180 - 25
    // = -205, would just touch it.
    Node state = Label(ids, "StateLine", 250, -240, 760, 70, "", 15, kWhite, 0);

    for (Node& b : fileButtons) canvas.Child(b);
    for (Node* n : {&folder, &scan, &stream, &cache, &file, &load, &mute, &muteInfo, &screen, &state}) canvas.Child(*n);
    for (Node& c : controls) canvas.Child(c);
    // videoPlayer and scrMedia point to the same node but to different components: the wrapper
    // under test and the engine player it drives.
    demo.Add(M, {{"folderInputField", Ref(folder.id(), "InputField")},
                 {"buttons", buttons},
                 {"infoText", Ref(muteInfo.id(), "Text")},
                 {"videoSoundMute", Ref(mute.id(), "Toggle")},
                 {"videoFileInputField", Ref(file.id(), "InputField")},
                 {"currentVideoName", "sample.mp4"},
                 {"videoPlayer", Ref(screen.id(), "PromotVideoPlayer")},
                 {"scrMedia", Ref(screen.id(), "VideoPlayer")},
                 {"stateInfoText", Ref(state.id(), "Text")}});
    Write("MediaTest", {Camera(ids), demo, canvas, Events(ids)});
}

}  // namespace

// Exit codes: 2 for a wrong argument count, 1 if at least one scene could not be written, 0
// otherwise. Both scenes are attempted in any case, so a result of 1 may still leave one new file
// behind.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    gAssets = argv[1];
    WritePromotTest();
    WriteMediaTest();
    return gOk ? 0 : 1;
}
