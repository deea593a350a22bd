// Writes the chase level's content: the city scene, the game scene, the spawn point, traffic,
// criminal and police car templates, the effects the cars spawn, the forty level templates and
// their materials.
// Usage: make_city ASSETS_DIR, built on request by the main build (it links the engine):
//   cmake --build build --target make_city && build/make_city assets
//
// The car bodies come from the engine's vehicle builder, so the templates drive exactly like the
// cars the tests build.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "city_layout.h"
#include "engine/core/core.h"
#include "game_hud.h"
#include "engine/runtime/headless_session.h"
#include "engine/scene/object_tree.h"
#include "engine/vehicle/vehicle_builder.h"
#include "scene_json.h"

using city::V3;
using scenejson::Ids;
using scenejson::json;
using scenejson::Node;
using scenejson::Ref;
using scenejson::Vec;

namespace {

std::string gAssets;
bool gOk = true;

constexpr int kStopDestroy = 2;  // ParticleSystem::StopAction::Destroy
constexpr int kWorldSpace = 1;   // ParticleSystem::SimulationSpace::World
constexpr int kSphere = 1;       // ParticleSystem::ShapeModule::Shape::Sphere

void Write(const std::string& relative, const json& content) {
    gOk = scenejson::WriteFile(gAssets + "/" + relative, content) && gOk;
}

// --- materials

struct Paint {
    const char* name;
    double r, g, b;
    bool unlit = false;
};
const Paint kPaints[] = {
    {"Asphalt", 0.2, 0.2, 0.22},       {"Pavement", 0.58, 0.57, 0.54},   {"Grass", 0.33, 0.47, 0.28},
    {"LaneMark", 0.95, 0.86, 0.35},    {"Building1", 0.78, 0.7, 0.6},    {"Building2", 0.56, 0.62, 0.7},
    {"Building3", 0.84, 0.82, 0.78},   {"Building4", 0.66, 0.52, 0.46},  {"WindowBand", 0.2, 0.27, 0.38},
    {"TreeLeaf", 0.2, 0.48, 0.22},     {"TreeTrunk", 0.42, 0.3, 0.2},    {"PoliceWhite", 0.95, 0.95, 0.97},
    {"PoliceBlue", 0.1, 0.2, 0.62},    {"Tyre", 0.07, 0.07, 0.08},       {"Glass", 0.25, 0.35, 0.48},
    {"SirenRed", 1, 0.1, 0.1, true},   {"SirenBlue", 0.15, 0.35, 1, true}, {"CriminalRed", 0.72, 0.08, 0.1},
    {"CriminalBlack", 0.16, 0.16, 0.17}, {"CriminalPurple", 0.45, 0.15, 0.55}, {"TrafficYellow", 0.95, 0.78, 0.2},
    {"TrafficGreen", 0.2, 0.58, 0.32}, {"TrafficOrange", 0.92, 0.46, 0.12}, {"TrafficSilver", 0.72, 0.74, 0.78},
    {"Headlight", 1, 1, 0.85, true},   {"Barrier", 0.9, 0.4, 0.1},       {"HudPlate", 0.08, 0.1, 0.14, true},
    {"Charred", 0.13, 0.11, 0.1},      {"Soot", 0.05, 0.05, 0.055},    {"HydrantRed", 0.78, 0.12, 0.1},
    // Day and night partners: a lamp's head unlit by day and glowing at night, windows lit at night.
    {"LampHeadDay", 0.78, 0.78, 0.72}, {"LampHeadNight", 1, 0.93, 0.62, true}, {"WindowNight", 0.95, 0.82, 0.42, true},
};

// Materials that show a picture or let the scene through.
struct TexturedPaint {
    const char* name;
    const char* shader;
    json color;
    const char* texture;
    double offset[2], scale[2];
};
// The blob-shadow cell of the HUD atlas (16 x 16 pixels at 112, 16 of 128 x 64, uv from the bottom).
const TexturedPaint kTexturedPaints[] = {
    {"OilSlick", "Unlit/Transparent", scenejson::Rgba(1, 1, 1, 1), "hud_sprites", {0.875, 0.5}, {0.125, 0.25}},
    {"SignScroll", "Unlit/Texture", scenejson::Rgba(1, 0.85, 0.3, 1), "fade", {0, 0}, {3, 1}},
    {"LampGlow", "Unlit/Texture", scenejson::Rgba(1, 0.95, 0.7, 1), "fade", {0, 0}, {1, 1}},
};

void WriteMaterials() {
    for (const Paint& p : kPaints)
        Write(std::string("materials/") + p.name + ".json",
              json{{"shader", p.unlit ? "Unlit/Color" : "Diffuse"}, {"colors", {{"_Color", scenejson::Rgba(p.r, p.g, p.b)}}}});
    for (const TexturedPaint& p : kTexturedPaints)
        Write(std::string("materials/") + p.name + ".json",
              json{{"shader", p.shader},
                   {"colors", {{"_Color", p.color}}},
                   {"textures", {{"_MainTex", {{"texture", p.texture},
                                               {"offset", {p.offset[0], p.offset[1]}},
                                               {"scale", {p.scale[0], p.scale[1]}}}}}}});
    // The criminal's ring and the EMP's core glow through the scene a little.
    Write("materials/CriminalRing.json",
          json{{"shader", "Unlit/Transparent"}, {"colors", {{"_Color", scenejson::Rgba(1, 0.15, 0.1, 0.75)}}}});
    Write("materials/EmpCore.json",
          json{{"shader", "Unlit/Transparent"}, {"colors", {{"_Color", scenejson::Rgba(0.3, 0.7, 1, 0.8)}}}});
}

// --- meshes: the dented car bodies and the ring under a criminal, as OBJ text

struct ObjWriter {
    std::vector<V3> v;
    std::vector<std::vector<int>> f;  // 1-based

    int Vertex(V3 p) {
        v.push_back(p);
        return static_cast<int>(v.size());
    }
    // A face whose front looks along 'outward' (the file is right-handed, counter-clockwise fronts).
    void Face(std::vector<int> corners, V3 outward) {
        V3 a = v[corners[0] - 1], b = v[corners[1] - 1], c = v[corners[2] - 1];
        V3 e1 = b - a, e2 = c - a;
        V3 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
        if (n.x * outward.x + n.y * outward.y + n.z * outward.z < 0) std::reverse(corners.begin(), corners.end());
        f.push_back(std::move(corners));
    }
    std::string Text() const {
        std::string out;
        char line[128];
        for (V3 p : v) {
            std::snprintf(line, sizeof line, "v %.4f %.4f %.4f\n", p.x, p.y, p.z);
            out += line;
        }
        for (const auto& face : f) {
            out += "f";
            for (int i : face) out += " " + std::to_string(i);
            out += "\n";
        }
        return out;
    }
};

void WriteText(const std::string& relative, const std::string& text) {
    std::string path = gAssets + "/" + relative;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path);
    if (out) out << text;
    bool ok = static_cast<bool>(out);
    std::cout << path << ": " << (ok ? "written" : "FAILED") << '\n';
    gOk = ok && gOk;
}

// A unit cube with its corners pushed in by 'dent' (corner index: x + 2y + 4z, 0 low, 1 high).
std::string DentedCube(const V3 (&dent)[8]) {
    ObjWriter w;
    int c[8];
    for (int i = 0; i < 8; ++i) {
        V3 p{(i & 1) ? 0.5 : -0.5, (i & 2) ? 0.5 : -0.5, (i & 4) ? 0.5 : -0.5};
        c[i] = w.Vertex(p + dent[i]);
    }
    w.Face({c[0], c[1], c[3], c[2]}, {0, 0, -1});
    w.Face({c[4], c[5], c[7], c[6]}, {0, 0, 1});
    w.Face({c[0], c[2], c[6], c[4]}, {-1, 0, 0});
    w.Face({c[1], c[3], c[7], c[5]}, {1, 0, 0});
    w.Face({c[0], c[1], c[5], c[4]}, {0, -1, 0});
    w.Face({c[2], c[3], c[7], c[6]}, {0, 1, 0});
    return w.Text();
}

// A flat ring on xz facing up, radius 1 outside.
std::string Ring(double inner, int segments) {
    ObjWriter w;
    std::vector<int> outer, in;
    for (int k = 0; k < segments; ++k) {
        double a = 2 * 3.14159265358979 * k / segments;
        outer.push_back(w.Vertex({std::cos(a), 0, std::sin(a)}));
        in.push_back(w.Vertex({inner * std::cos(a), 0, inner * std::sin(a)}));
    }
    for (int k = 0; k < segments; ++k) {
        int n = (k + 1) % segments;
        w.Face({outer[k], outer[n], in[n], in[k]}, {0, 1, 0});
    }
    return w.Text();
}

// Body meshes at growing damage: first the nose crumples, then a flank, then the roof line.
void WriteMeshes() {
    V3 nose[8] = {};
    nose[6] = {0.04, -0.12, -0.05};
    nose[7] = {-0.06, -0.1, -0.04};
    V3 flank[8];
    std::copy(std::begin(nose), std::end(nose), flank);
    flank[3] = {-0.1, -0.05, 0};
    flank[5] = {-0.08, 0.02, 0};
    flank[7] = {-0.12, -0.14, -0.06};
    V3 roof[8];
    std::copy(std::begin(flank), std::end(flank), roof);
    roof[2] = {0.06, -0.2, 0.05};
    roof[3] = {-0.12, -0.22, 0.05};
    roof[6] = {0.08, -0.2, -0.08};
    roof[0] = {0.04, 0.05, 0.04};
    WriteText("meshes/CarBodyDent1.obj", DentedCube(nose));
    WriteText("meshes/CarBodyDent2.obj", DentedCube(flank));
    WriteText("meshes/CarBodyDent3.obj", DentedCube(roof));
    WriteText("meshes/CriminalRing.obj", Ring(0.82, 40));
}

// --- shapes

Node Mesh(Ids& ids, const std::string& name, const std::string& mesh, V3 centre, V3 scale, const std::string& material) {
    Node n(ids, name);
    n.At(centre).Scale(scale).Add("MeshFilter", {{"mesh", mesh}}).Add("MeshRenderer", {{"materials", {material}}});
    return n;
}

// A visible box (unit cube scaled to 'size'), with a box collider when 'solid'.
Node Box(Ids& ids, const std::string& name, V3 centre, V3 size, const std::string& material, bool solid = false) {
    Node n = Mesh(ids, name, "Cube", centre, size, material);
    if (solid) n.Add("BoxCollider", json::object());
    return n;
}

// Small deterministic noise for building heights and colours.
double Hash(int a, int b) {
    unsigned h = static_cast<unsigned>(a * 73856093) ^ static_cast<unsigned>(b * 19349663);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 1000) / 1000.0;
}

// --- the city scene: ground, road pieces, buildings, props

constexpr double kHalfCity = 175;

void AddBlock(Ids& ids, Node& parent, double x0, double z0, double x1, double z1, int& counter) {
    // Pavement, then a 2 x 2 lot of buildings set back from the kerb.
    V3 centre{(x0 + x1) / 2, 0.01, (z0 + z1) / 2};
    parent.Child(Box(ids, "Pavement_" + std::to_string(counter), centre, {x1 - x0, 0.02, z1 - z0}, "Pavement"));
    const double margin = 5, gap = 6;
    double w = (x1 - x0 - 2 * margin - gap) / 2, d = (z1 - z0 - 2 * margin - gap) / 2;
    if (w < 6 || d < 6) return;
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            int n = counter * 4 + a * 2 + b;
            double h = 10 + 34 * Hash(n, 7);
            double bw = w * (0.75 + 0.25 * Hash(n, 3)), bd = d * (0.75 + 0.25 * Hash(n, 5));
            V3 c{x0 + margin + w / 2 + a * (w + gap), h / 2, z0 + margin + d / 2 + b * (d + gap)};
            std::string paint = "Building" + std::to_string(1 + static_cast<int>(Hash(n, 11) * 4) % 4);
            Node building = Box(ids, "Building_" + std::to_string(n), c, {bw, h, bd}, paint, true);
            building.Layer("Default");
            // Window bands read as floors from the chase camera.
            for (double y = 4; y < h - 2; y += 5)
                building.Child(Box(ids, "Windows", {0, (y - h / 2) / h, 0}, {1.02, 1.6 / h, 1.02}, "WindowBand"));
            parent.Child(building);
        }
    ++counter;
}

Node Tree(Ids& ids, V3 at, int n) {
    Node t(ids, "Tree_" + std::to_string(n));
    t.At(at);
    t.Child(Mesh(ids, "Trunk", "Cylinder", {0, 1.5, 0}, {0.4, 1.5, 0.4}, "TreeTrunk"));
    t.Child(Mesh(ids, "Crown", "Sphere", {0, 4, 0}, {3, 3, 3}, "TreeLeaf"));
    return t;
}

// --- street props: hydrants, bins and cones that fly off when hit, lamps in a row, signs

// A point beside a street: 'along' from the street's middle, 'out' from its centre line on side +1
// or -1 (the pavement's middle by default).
V3 Pavement(const city::Layout& layout, const city::Layout::Street& s, double along, int side,
            double out = city::kStreetWidth / 2 + 2.5) {
    V3 a = layout.junctions[s.a].centre, b = layout.junctions[s.b].centre;
    V3 d = (b - a) * (1 / city::kSpacing);
    return (a + b) * 0.5 + d * along + city::RightOf(d) * (side * out);
}

// Street props stand still (kinematic) until a car knocks them.
Node Hydrant(Ids& ids, V3 at, int n) {
    Node water(ids, "Water");
    water.At({0, 0.9, 0}).Euler({-90, 0, 0})
        .Add("ParticleSystem", {{"main", {{"playOnAwake", false}, {"startLifetime", 1.2}, {"startSpeed", 9},
                                          {"startSize", 0.35}, {"startColor", scenejson::Rgba(0.75, 0.85, 1, 0.7)},
                                          {"gravityModifier", 1}, {"maxParticles", 120}, {"simulationSpace", kWorldSpace}}},
                                {"emission", {{"rateOverTime", 70}}},
                                {"shape", {{"angle", 10}, {"radius", 0.1}}}})
        .Add("ParticlSet", {{"sortingOrder", 1}});
    Node h(ids, "Hydrant_" + std::to_string(n));
    h.At(at)
        .Add("Rigidbody", {{"mass", 60}, {"isKinematic", true}})
        .Add("BoxCollider", {{"center", Vec({0, 0.45, 0})}, {"size", Vec({0.45, 0.9, 0.45})}})
        .Add("HydrantCtrl", {{"par", Ref(water.id(), "ParticleSystem")}});
    h.Child(Mesh(ids, "Barrel", "Cylinder", {0, 0.4, 0}, {0.36, 0.4, 0.36}, "HydrantRed"));
    h.Child(Mesh(ids, "Cap", "Sphere", {0, 0.82, 0}, {0.4, 0.3, 0.4}, "HydrantRed"));
    h.Child(Mesh(ids, "Nozzles", "Cylinder", {0, 0.55, 0}, {0.16, 0.3, 0.16}, "HydrantRed").Euler({0, 0, 90}));
    h.Child(water);
    return h;
}

Node StreetItem(Ids& ids, const std::string& name, V3 at, double mass, V3 size, const std::string& mesh,
                const std::string& paint) {
    Node item(ids, name);
    item.At(at)
        .Add("Rigidbody", {{"mass", mass}, {"isKinematic", true}})
        .Add("BoxCollider", {{"center", Vec({0, size.y / 2, 0})}, {"size", Vec(size)}})
        .Add("ItemBody");
    V3 shape = mesh == "Cube" ? size : V3{size.x, size.y / 2, size.z};  // the cylinder is two units tall
    item.Child(Mesh(ids, "Shape", mesh, {0, size.y / 2, 0}, shape, paint));
    return item;
}

Node Lamp(Ids& ids, int n) {
    Node lamp(ids, "Lamp_" + std::to_string(n));
    lamp.Child(Mesh(ids, "Post", "Cylinder", {0, 3, 0}, {0.16, 3, 0.16}, "TrafficSilver"));
    lamp.Child(Box(ids, "Arm", {0, 6, 0.6}, {0.12, 0.12, 1.4}, "TrafficSilver"));
    lamp.Child(Box(ids, "Head", {0, 5.9, 1.2}, {0.45, 0.2, 0.8}, "LampHeadDay"));
    // Off by day: the day and night tool switches it.
    Node bulb(ids, "Bulb");
    bulb.At({0, 5.6, 1.2}).Active(false).Add("Light", {{"type", 2}, {"color", scenejson::Rgba(1, 0.9, 0.65)}, {"intensity", 1.5}});
    lamp.Child(bulb);
    return lamp;
}

// A row of lamps along a pavement, laid out by the grid: its children sit 20 apart, centred.
Node LampRow(Ids& ids, V3 at, double heading, int count, int& lamps) {
    Node row(ids, "Lamps_" + std::to_string(lamps));
    row.At(at).Euler({0, heading, 0});
    row.Add("GridSetPosition", {{"targetRoot", Ref(row.id())}, {"centerPosition", true}, {"offset", Vec({20, 0, 0})},
                                {"columnCount", count}, {"rowCount", 1}, {"ignoreHeight", true}});
    for (int k = 0; k < count; ++k) row.Child(Lamp(ids, lamps++));
    return row;
}

// A sign whose three lights blink one after another (each frame object shows one light).
Node BlinkSign(Ids& ids, V3 at, double heading) {
    Node sign(ids, "BlinkSign");
    sign.At(at).Euler({0, heading, 0});
    sign.Child(Mesh(ids, "Post", "Cylinder", {0, 1.5, 0}, {0.14, 1.5, 0.14}, "TrafficSilver"));
    sign.Child(Box(ids, "Board", {0, 3.3, 0}, {2.6, 0.9, 0.15}, "HudPlate"));
    Node frames(ids, "Frames");
    frames.At({0, 3.3, -0.1});
    const char* lights[] = {"SirenRed", "Headlight", "SirenBlue"};
    json refs = json::array();
    for (int k = 0; k < 3; ++k) {
        Node frame(ids, "Frame" + std::to_string(k));
        frame.At({-0.8 + 0.8 * k, 0, 0});
        frame.Child(Box(ids, "Light", {0, 0, 0}, {0.6, 0.6, 0.05}, lights[k]));
        refs.push_back(Ref(frame.id()));
        frames.Child(frame);
    }
    sign.Add("FrameImageAnimation", {{"ignoreTimeScale", false}, {"frameInterval", 0.4}, {"framesParent", Ref(frames.id())},
                                     {"frames", refs}});
    sign.Child(frames);
    return sign;
}

// A billboard whose chevrons march sideways, and a light strip beside it whose glow rolls upwards.
Node Billboard(Ids& ids, V3 at, double heading) {
    Node board(ids, "Billboard");
    board.At(at).Euler({0, heading, 0});
    for (double x : {-3.0, 3.0}) board.Child(Mesh(ids, "Leg", "Cylinder", {x, 2.5, 0}, {0.25, 2.5, 0.25}, "TrafficSilver"));
    Node face = Box(ids, "Face", {0, 6.5, 0}, {8, 3, 0.3}, "SignScroll");
    face.Add("ScrollingUVs", {{"materialIndex", 0}, {"uvAnimationRate", {0.4, 0}}, {"textureName", "_MainTex"},
                              {"ScrollBump", false}});
    board.Child(face);
    Node strip = Box(ids, "LightStrip", {4.6, 6.5, 0}, {0.4, 3, 0.4}, "LampGlow");
    strip.Add("LightRool", {{"value", 0}, {"speed", 0.5}});
    board.Child(strip);
    return board;
}

void AddStreetProps(Ids& ids, Node& props, const city::Layout& layout) {
    int hydrants = 0, bins = 0, cones = 0, lamps = 0;
    json loaderList = json::array();
    for (std::size_t k = 0; k < layout.streets.size(); ++k) {
        const auto& s = layout.streets[k];
        const int side = k % 2 ? 1 : -1;
        if (k % 3 == 0) {
            Node h = Hydrant(ids, Pavement(layout, s, 18, side), hydrants++);
            if (hydrants == 1) loaderList.push_back(Ref(h.id()));
            props.Child(h);
        } else {
            for (double along : {-20.0, -18.8}) {
                Node bin = StreetItem(ids, "Bin_" + std::to_string(bins++), Pavement(layout, s, along, side), 25,
                                      {0.7, 1.1, 0.7}, "Cylinder", "TrafficGreen");
                if (bins == 1) loaderList.push_back(Ref(bin.id()));
                props.Child(bin);
            }
        }
        if (k % 4 == 1)
            for (double along : {25.0, 27.0, 29.0}) {
                // On the kerb's edge, where a car running wide meets them.
                Node cone = StreetItem(ids, "Cone_" + std::to_string(cones++),
                                       Pavement(layout, s, along, -side, city::kStreetWidth / 2 + 0.6), 4,
                                       {0.4, 0.75, 0.4}, "Cylinder", "Barrier");
                if (cones == 1) loaderList.push_back(Ref(cone.id()));
                props.Child(cone);
            }
    }
    // Lamps along both pavements of the middle east-west street, west of the centre.
    props.Child(LampRow(ids, {-50, 0, -city::kStreetWidth / 2 - 1.5}, 0, 4, lamps));
    props.Child(LampRow(ids, {-50, 0, city::kStreetWidth / 2 + 1.5}, 180, 4, lamps));
    props.Child(BlinkSign(ids, {city::kStreetWidth / 2 + 3, 0, 30}, -90));
    props.Child(Billboard(ids, {40, 0, city::kStreetWidth / 2 + 3.5}, 0));
    props.Add("CityPrefabLoader", {{"prefabList", loaderList}});
    // Copies of the obstacles on the layer the criminals' rays and collisions know.
    Node obstacles(ids, "Obstacles");
    obstacles.Add("ObstaclesMainCs");
    props.Child(obstacles);
}

// The street props as templates, for the template replacement tool: a cone, a bin and a barrier.
void WriteStreetPropTemplates() {
    struct Prop {
        const char* name;
        double mass;
        V3 size;
        const char* mesh;
        const char* paint;
    };
    const Prop props[] = {{"Cone", 4, {0.4, 0.75, 0.4}, "Cylinder", "Barrier"},
                          {"Bin", 25, {0.7, 1.1, 0.7}, "Cylinder", "TrafficGreen"},
                          {"Barrier", 40, {1.6, 1.0, 0.3}, "Cube", "Barrier"}};
    for (const Prop& p : props) {
        Ids ids;
        Write(std::string("resources/") + p.name + ".json",
              scenejson::SceneFile({StreetItem(ids, p.name, {0, 0, 0}, p.mass, p.size, p.mesh, p.paint)}));
    }
}

// A flock circling above the city: the centre turns, carrying the swarm round; the swarm bobs and
// copies its bird, and every bird flutters on its own waves.
Node BirdFlock(Ids& ids) {
    Node bird(ids, "Bird");
    auto state = [](const char* name, double length, bool loop, json transitions) {
        return json{{"name", name}, {"length", length}, {"loop", loop}, {"transitions", std::move(transitions)}};
    };
    auto when = [](const char* to, const char* condition, int value = 0) {
        return json{{"to", to}, {"condition", condition}, {"parameter", "AnimNum"}, {"value", value}};
    };
    bird.Add("Animator", {{"states", {state("NewAnim", 1, true,
                                            {when("Flap", "Equals", 1), when("Glide", "Equals", 2), when("Glide", "End")}),
                                      state("Flap", 0.6, false, {when("NewAnim", "End")}),
                                      state("Glide", 2, false, {when("NewAnim", "End")})}},
                          {"parameters", {{{"name", "AnimNum"}, {"isTrigger", false}, {"defaultValue", 0}}}}});
    bird.Add("Bird", {{"animCount", 2}, {"speedX", 70}, {"speedY", 110}, {"speedZ", 50}, {"amplitudeX", 0.8},
                      {"amplitudeY", 0.5}, {"amplitudeZ", 0.8}, {"anim", Ref(bird.id(), "Animator")}});
    bird.Child(Box(ids, "Body", {0, 0, 0}, {0.25, 0.18, 0.6}, "Soot"));
    bird.Child(Box(ids, "Wings", {0, 0.05, 0.05}, {1.3, 0.04, 0.28}, "Soot"));
    Node swarm(ids, "Swarm");
    swarm.At({70, 0, 0}).Add("Swarm", {{"bird", Ref(bird.id())}, {"birdsCount", 7}, {"swarmRadius", 6},
                                        {"birdsDistance", 1.5}, {"amplitude", 2}, {"speed", 40}});
    swarm.Child(bird);
    Node centre(ids, "BirdFlock");
    centre.At({0, 38, 0}).Add("SwarmCenter", {{"speed", 12}});
    centre.Child(swarm);
    return centre;
}

void WriteCityScene(const city::Layout& layout) {
    Ids ids;
    Node root(ids, "CityBuildings");
    root.Add("CityBuildingScene");
    root.Child(Box(ids, "Ground", {0, -0.55, 0}, {2 * kHalfCity, 1, 2 * kHalfCity}, "Grass", true));

    // Road pieces lie with their length along local x (streets along z are turned), so the road
    // loop can share one material per length. The navigation mesh is built over them alone.
    Node roads(ids, "RoadPieces");
    roads.Add("NavMeshSurface", {{"layerMask", -1}, {"namePrefix", "scp_road_part"}, {"agentRadius", 1},
                                 {"agentHeight", 1.5}, {"agentMaxClimb", 0.4}, {"agentMaxSlope", 45},
                                 {"cellSize", 0.5}});
    int piece = 0;
    const double halfStreet = city::kStreetWidth / 2;
    auto roadPiece = [&](V3 centre, double length, bool alongZ) {
        Node n = Box(ids, "scp_road_part_0_" + std::to_string(piece++), centre + V3{0, -0.05, 0},
                     {length, 0.1, city::kStreetWidth}, "Asphalt", true);
        if (alongZ) n.Euler({0, 90, 0});
        n.Add("RoadLoopControl", {{"scaleMaterialList", {"Asphalt"}}, {"rendererList", {Ref(n.id(), "MeshRenderer")}}});
        roads.Child(n);
    };
    for (const city::Junction& j : layout.junctions) roadPiece(j.centre, city::kStreetWidth, false);
    for (const auto& s : layout.streets) {
        V3 a = layout.junctions[s.a].centre, b = layout.junctions[s.b].centre;
        V3 d = (b - a) * (1 / city::kSpacing);
        V3 mid = (a + b) * 0.5;
        double length = city::kSpacing - city::kStreetWidth;
        roadPiece(mid, length, std::abs(d.x) < 0.5);
        V3 mark = std::abs(d.x) > 0.5 ? V3{length, 0.02, 0.3} : V3{0.3, 0.02, length};
        roads.Child(Box(ids, "CentreLine", mid + V3{0, 0.01, 0}, mark, "LaneMark"));
    }
    root.Child(roads);

    Node blocks(ids, "Blocks");
    int counter = 0;
    std::vector<double> lines;  // street centre lines, with the city edge beyond the last
    for (int i = 0; i < city::kGrid; ++i) lines.push_back((i - (city::kGrid - 1) / 2.0) * city::kSpacing);
    std::vector<double> edges{-kHalfCity + halfStreet};
    for (double l : lines) edges.push_back(l);
    edges.push_back(kHalfCity - halfStreet);
    for (std::size_t a = 0; a + 1 < edges.size(); ++a)
        for (std::size_t b = 0; b + 1 < edges.size(); ++b)
            AddBlock(ids, blocks, edges[a] + halfStreet, edges[b] + halfStreet, edges[a + 1] - halfStreet,
                     edges[b + 1] - halfStreet, counter);
    root.Child(blocks);

    Node props(ids, "Props");
    int tree = 0;
    for (double x : lines)
        for (double z : lines)
            for (V3 corner : {V3{1, 0, 1}, V3{-1, 0, -1}})
                props.Child(Tree(ids, V3{x, 0, z} + corner * (halfStreet + 2.5), tree++));
    for (int k = 0; k < 6; ++k)
        props.Child(Box(ids, "Barrier_" + std::to_string(k), {-kHalfCity + 20 + k * 4.0, 0.5, kHalfCity - 6}, {3, 1, 0.5},
                        "Barrier", true).Tag("Obstacle"));
    AddStreetProps(ids, props, layout);
    root.Child(props);
    root.Child(BirdFlock(ids));

    Write("scenes/Demo3_Mobile2_CityBuildings.json", scenejson::SceneFile({root}));
}

// --- templates

const unsigned kCarLayers = (1u << 8) | (1u << 9) | (1u << 10);  // Police, Criminal, NPC

void WriteSpawnPointTemplate() {
    Ids ids;
    Node point(ids, "CarMakerPoint");
    point.Layer("Ignore Raycast")
        .Add("CarMakerPoint")
        .Add("BoxCollider", {{"isTrigger", true}, {"center", Vec({0, 1.5, 0})}, {"size", Vec({4, 3, 7})}});
    Write("resources/CarMakerPoint.json", scenejson::SceneFile({point}));
}

Node Wheel(Ids& ids, const std::string& name, V3 at, double radius) {
    return Mesh(ids, name, "Cylinder", at, {radius * 2, 0.13, radius * 2}, "Tyre").Euler({0, 0, 90});
}

struct TrafficKind {
    const char* name;
    const char* paint;
    double speed;
    V3 size;  // width, body height, length
};

void WriteTrafficTemplates() {
    const TrafficKind kinds[] = {{"Traffic1", "TrafficYellow", 10, {1.9, 0.8, 4.2}},
                                 {"Traffic2", "TrafficGreen", 9, {1.9, 0.9, 4.4}},
                                 {"Traffic3", "TrafficOrange", 11, {1.8, 0.75, 4.0}},
                                 {"Traffic4", "TrafficSilver", 8, {2.1, 1.3, 5.0}}};
    for (const TrafficKind& k : kinds) {
        Ids ids;
        Node car(ids, k.name);
        // The box reaches from just above the road to the cabin roof; the pivot is on the road.
        constexpr double kWheelClear = 0.02;
        const double top = 0.35 + k.size.y + 0.6;
        Node body = Box(ids, "Body", {0, 0.35 + k.size.y / 2, 0}, k.size, k.paint);
        body.Add("IsInCamera");
        Node cabin = Box(ids, "Cabin", {0, 0.35 + k.size.y + 0.3, -0.2}, {k.size.x * 0.9, 0.6, k.size.z * 0.5}, "Glass");
        Node detect(ids, "Detect");
        detect.Layer("Ignore Raycast").Add("SphereCollider", {{"isTrigger", true}, {"radius", 5}}).Add("NPCDetect");
        car.Layer("NPC")
            .Add("Rigidbody", {{"mass", 1000}, {"angularDrag", 2}, {"isKinematic", true}})
            .Add("BoxCollider", {{"center", Vec({0, (kWheelClear + top) / 2, 0})}, {"size", Vec({k.size.x, top - kWheelClear, k.size.z})}})
            .Add("NpcCarAI", {{"raycastLayers", kCarLayers},
                              {"tightRayDistance", 8},
                              {"speed", k.speed},
                              {"oldSpeed", k.speed},
                              {"motoDir", 1},
                              {"targetRange", 1.5},
                              {"scale", 0.05},
                              {"fireP", "CarFire"},
                              {"expoP", "CarExplosion"},
                              {"breakBody", "CarWreck"},
                              {"detect", Ref(detect.id(), "NPCDetect")},
                              {"isInCamera", Ref(body.id(), "IsInCamera")}});
        car.Child(body).Child(cabin).Child(detect);
        double wx = k.size.x / 2, wz = k.size.z * 0.32;
        car.Child(Wheel(ids, "Wheel_FL", {-wx, 0.35, wz}, 0.35)).Child(Wheel(ids, "Wheel_FR", {wx, 0.35, wz}, 0.35));
        car.Child(Wheel(ids, "Wheel_RL", {-wx, 0.35, -wz}, 0.35)).Child(Wheel(ids, "Wheel_RR", {wx, 0.35, -wz}, 0.35));
        car.Child(Box(ids, "HeadlightL", {-wx * 0.6, 0.6, k.size.z / 2 + 0.01}, {0.4, 0.2, 0.05}, "Headlight"));
        car.Child(Box(ids, "HeadlightR", {wx * 0.6, 0.6, k.size.z / 2 + 0.01}, {0.4, 0.2, 0.05}, "Headlight"));
        Write(std::string("resources/") + k.name + ".json", scenejson::SceneFile({car}));
    }
}

// The ids of the parts hung on a built car start clear of the builder's.
constexpr int kFirstDressId = 1001;

// A car from the vehicle builder as template JSON, every object on 'layer'.
json BuiltCar(const engine::VehicleBuildOptions& options, const std::string& layer) {
    engine::GameObject* car = engine::BuildVehicle(options);
    if (!car) {
        gOk = false;
        return json::object();
    }
    json tree = json::parse(engine::ObjectTree::Serialize(car).dump());
    engine::DestroyImmediate(car);
    std::vector<json*> stack{&tree};
    while (!stack.empty()) {
        json* n = stack.back();
        stack.pop_back();
        (*n)["layer"] = layer;
        if (n->contains("children"))
            for (json& c : (*n)["children"]) stack.push_back(&c);
    }
    return tree;
}

// The id of the built car's direct child of that name, 0 when there is none.
int ChildId(const json& car, const std::string& name) {
    for (const json& child : car["children"])
        if (child.value("name", "") == name) return child.value("id", 0);
    return 0;
}

// Visual parts hung on a built car: body, cabin, wheels on the wheel objects. Returns the body's id.
// The wheel visuals do not follow the wheel colliders, so each tyre spins by its wheel's rpm and
// carries a spoke that shows it.
int DressCar(json& car, Ids& ids, const engine::VehicleBuildOptions& o, const std::string& paint,
             const std::string& trim, const std::string& layer) {
    auto add = [&](Node n) {
        n.Layer(layer);
        car["children"].push_back(n.Json());
    };
    V3 size{o.bodySize.x, o.bodySize.y, o.bodySize.z};
    Node body = Box(ids, "Body", {0, 0, 0}, size, paint);
    const int bodyId = body.id();
    add(body);
    add(Box(ids, "Cabin", {0, size.y / 2 + 0.28, -0.25}, {size.x * 0.88, 0.56, size.z * 0.5}, "Glass"));
    add(Box(ids, "Trim", {0, 0.02, 0}, {size.x + 0.02, 0.18, size.z * 0.8}, trim));
    add(Box(ids, "HeadlightL", {-size.x * 0.3, 0.1, size.z / 2 + 0.01}, {0.4, 0.18, 0.05}, "Headlight"));
    add(Box(ids, "HeadlightR", {size.x * 0.3, 0.1, size.z / 2 + 0.01}, {0.4, 0.18, 0.05}, "Headlight"));
    for (json& child : car["children"]) {
        std::string n = child.value("name", "");
        if (n.rfind("Wheel_", 0) != 0) continue;
        Node w = Wheel(ids, "Tyre", {0, 0, 0}, o.wheelRadius);
        // The tyre's local y is the axle (the cylinder lies on its side); -y rolls it forwards.
        w.Layer(layer).Add("WheelRotationControl", {{"wheelCollider", Ref(child.value("id", 0))},
                                                    {"speedScale", 0.1},
                                                    {"rotationDirection", Vec({0, -1, 0})}});
        w.Child(Box(ids, "Spoke", {0, 0, 0}, {0.9, 2.1, 0.14}, "TrafficSilver").Layer(layer));
        child["children"].push_back(w.Json());
    }
    return bodyId;
}

// A blob shadow under a car: the Shadow object keeps the car's heading, the sprite on its child
// lies flat on the road. 'rest' is the car's height standing on its springs.
Node CarShadow(Ids& ids, const engine::VehicleBuildOptions& o, const std::string& layer) {
    Node sprite(ids, "ShadowSprite");
    sprite.Layer(layer).Euler({90, 0, 0}).Add("Sprite2D", {{"collection", "hud"},
                                                         {"sprite", "shadow"},
                                                         {"color", scenejson::Rgba(0, 0, 0, 1)},
                                                         {"scale", Vec({o.bodySize.x * 2.8, o.bodySize.z * 2.4, 1})}});
    Node shadow(ids, "Shadow");
    shadow.Layer(layer).Add("Shadow", {{"oldy", 0.04},
                                       {"zeroy", engine::VehicleRestHeight(o)},
                                       {"shadow", Ref(sprite.id(), "Sprite2D")}});
    shadow.Child(sprite);
    return shadow;
}

engine::VehicleBuildOptions CarOptions(const std::string& name, float mass, float length) {
    engine::VehicleBuildOptions o;
    o.name = name;
    o.mass = mass;
    o.bodySize = {1.8f, 0.8f, length};
    o.wheelBase = length * 0.62f;
    return o;
}

// The player's car brakes harder than the wheels alone when the driver pulls against the travel,
// turns a little more at speed, and keeps its low centre of mass on the builder's "COM" marker.
void AddHandlingAids(json& car) {
    const int self = car.value("id", 0);
    int com = 0;
    for (const json& child : car["children"])
        if (child.value("name", "") == "COM") com = child.value("id", 0);
    if (!self || !com) {
        std::fprintf(stderr, "%s: the built car lacks its id or its COM marker\n", car.value("name", "").c_str());
        gOk = false;
        return;
    }
    json vehicle = Ref(self, "VehicleController");
    car["components"].push_back({{"type", "AdditionVehicleBrake"},
                                 {"fields", {{"allowAdditionBrake", true}, {"additionVelocityDownSpeed", 6},
                                             {"vehicle", vehicle}}}});
    car["components"].push_back({{"type", "AdditionVehicleSteerAngle"},
                                 {"fields", {{"vehicle", vehicle}, {"allowAdditionSteer", true},
                                             {"velocitySpeedRange", {40, 120}},
                                             {"additionRotationSpeedRange", {0, 30}}}}});
    car["components"].push_back({{"type", "SetCenterOfMass"},
                                 {"fields", {{"rigid", Ref(self, "Rigidbody")}, {"COM", Ref(com, "Transform")}}}});
}

void WritePoliceCars() {
    struct Kind {
        const char* name;
        float mass, length, hp, maxSpeed;
    };
    const Kind kinds[] = {{"Car1", 1200, 4.2f, 100, 25}, {"Car2", 1300, 4.4f, 130, 27},
                          {"Car3", 1400, 4.6f, 160, 29}, {"Car4", 1500, 4.8f, 200, 31}};
    for (const Kind& k : kinds) {
        engine::VehicleBuildOptions o = CarOptions(k.name, k.mass, k.length);
        json car = BuiltCar(o, "Police");
        Ids ids(kFirstDressId);
        DressCar(car, ids, o, "PoliceWhite", "PoliceBlue", "Police");
        Node lightBar(ids, "LightBar");
        lightBar.Layer("Police").At({0, o.bodySize.y / 2 + 0.62, -0.2}).Active(false);
        lightBar.Child(Box(ids, "Red", {-0.35, 0, 0}, {0.6, 0.15, 0.3}, "SirenRed").Layer("Police"));
        lightBar.Child(Box(ids, "Blue", {0.35, 0, 0}, {0.6, 0.15, 0.3}, "SirenBlue").Layer("Police"));
        // The flare over the bar pulses from red to blue while the siren is on.
        Node flare(ids, "Flare");
        flare.Layer("Police").At({0, 0.2, 0})
            .Add("LensFlare", {{"color", scenejson::Rgba(1, 0.15, 0.1, 1)}, {"brightness", 0.8}, {"fadeSpeed", 3}});
        flare.Add("PoliceFlare", {{"light", Ref(flare.id(), "LensFlare")}});
        lightBar.Child(flare);
        Node boost(ids, "BoostFlame");
        // The flame burns only while a boost sets its rate; the smoke waits for the loss.
        boost.Layer("Police").At({0, -0.1, -o.bodySize.z / 2 - 0.2}).Euler({0, 180, 0}).Add("ParticleSystem", {
            {"main", {{"startLifetime", 0.3}, {"startSpeed", 6}, {"startSize", 0.5},
                      {"startColor", scenejson::Rgba(1, 0.55, 0.1, 0.9)}, {"simulationSpace", 1}}},
            {"emission", {{"rateOverTime", 0}}},
            {"shape", {{"angle", 8}, {"radius", 0.15}}}});
        Node smoke(ids, "Smoke");
        smoke.Layer("Police").At({0, 0.4, o.bodySize.z / 2 - 0.5}).Euler({-90, 0, 0}).Add("ParticleSystem", {
            {"main", {{"playOnAwake", false}, {"startLifetime", 2}, {"startSpeed", 2}, {"startSize", 1.2},
                      {"startColor", scenejson::Rgba(0.3, 0.3, 0.3, 0.7)}, {"simulationSpace", 1}}},
            {"emission", {{"rateOverTime", 15}}}});
        car["children"].push_back(lightBar.Json());
        car["children"].push_back(boost.Json());
        car["children"].push_back(smoke.Json());
        car["children"].push_back(CarShadow(ids, o, "Police").Json());
        AddHandlingAids(car);
        car["components"].push_back({{"type", "PoliceCar"},
                                     {"fields",
                                      {{"HP", k.hp},
                                       {"MaxHP", k.hp},
                                       {"maxSpeed", k.maxSpeed},
                                       {"hitCarEffect", "HitSpark"},
                                       {"light", Ref(lightBar.id())},
                                       {"boostEffect", Ref(boost.id(), "ParticleSystem")},
                                       {"smoke", Ref(smoke.id(), "ParticleSystem")},
                                       {"oil", "Oil"},
                                       {"EMP", "EMP"}}}});
        Write(std::string("resources/") + k.name + ".json", json{{"objects", {car}}});
    }
}

// Criminal drivers' rays see traffic, walls and obstacles. The police car is left out on purpose:
// a criminal that swerved from every car beside it could never be rammed.
const int kCriminalRayLayers = (1 << 0) | (1 << 10) | (1 << 11);  // Default, NPC, EyeCamLayer

void WriteCriminalCars() {
    const char* paints[] = {"CriminalRed", "CriminalBlack", "CriminalPurple"};
    for (int i = 0; i < 3; ++i) {
        std::string name = "Criminal" + std::to_string(i + 1);
        engine::VehicleBuildOptions o = CarOptions(name, 1250.0f + 100.0f * i, 4.3f + 0.2f * i);
        json car = BuiltCar(o, "Criminal");
        // Slower than the police car, so a chase can end in rams; and slow enough to take the
        // corners of the grid.
        for (json& c : car["components"])
            if (c.value("type", "") == "VehicleController") c["fields"]["topSpeed"] = 17 + i;
        const int self = car.value("id", 0);
        const int com = ChildId(car, "COM");
        Ids ids(kFirstDressId);
        const int body = DressCar(car, ids, o, paints[i], "CriminalBlack", "Criminal");
        auto add = [&](Node& n) { car["children"].push_back(n.Layer("Criminal").Json()); };
        // The hit look sits on the body's renderer and swaps in the dented meshes as the damage grows.
        for (json& child : car["children"])
            if (child.value("id", 0) == body)
                child["components"].push_back(
                    {{"type", "ChangeColor"},
                     {"fields", {{"carHitMesh", {"CarBodyDent1", "CarBodyDent2", "CarBodyDent3"}}}}});

        Node smoke(ids, "Smoke");
        smoke.At({0, 0.4, o.bodySize.z / 2 - 0.6}).Euler({-90, 0, 0}).Add("ParticleSystem", {
            {"main", {{"playOnAwake", false}, {"startLifetime", 2.2}, {"startSpeed", 2}, {"startSize", 1.4},
                      {"startColor", scenejson::Rgba(0.18, 0.17, 0.17, 0.75)}, {"simulationSpace", kWorldSpace}}},
            {"emission", {{"rateOverTime", 14}}},
            {"shape", {{"angle", 12}, {"radius", 0.4}}}});
        add(smoke);
        // The bar is pinned over the car on the HUD, so it lives on the HUD camera's layer.
        Node bar(ids, "Bar");
        bar.Layer("UI").Scale({0, 0, 0}).Add("Sprite2D", {{"collection", "hud"}, {"sprite", "bar"}, {"scale", Vec({2.4, 0.8, 1})}});
        Node hp(ids, "HpBar");
        hp.Add("CarHpCtrl", {{"target", Ref(self)}, {"offset", Vec({0, 2.5, 0})}, {"hpsprite", Ref(bar.id(), "Sprite2D")},
                             {"showTime", 2}});
        hp.Child(bar);
        add(hp);
        // Low inside the body: a wreck keeps its wheels down.
        Node downCom(ids, "DOWNCOM");
        downCom.At({0, -0.55, 0});
        add(downCom);
        Node ring(ids, "Ring");
        ring.At({0, 0.1, 0}).Scale({3.2, 1, 3.2})
            .Add("MeshFilter", {{"mesh", "CriminalRing"}})
            .Add("MeshRenderer", {{"materials", {"CriminalRing"}}})
            .Add("CircleEffect", {{"target", Ref(self)}});
        add(ring);
        // The agent rides on the car (the driver puts it back on the car each step) and only gives
        // advice. At speed 1 its desired velocity is a direction, so its local x and z fall in -1..1:
        // the steering and throttle ranges the driver clamps them to.
        Node navigator(ids, "Navigator");
        navigator.Add("NavMeshAgent", {{"speed", 1}, {"acceleration", 8}, {"angularSpeed", 360},
                                       {"stoppingDistance", 0}, {"radius", 1}, {"height", 1.5},
                                       {"updatePosition", true}, {"updateRotation", false}, {"autoBraking", false}});
        add(navigator);
        Node shadow = CarShadow(ids, o, "Criminal");
        add(shadow);

        car["components"].push_back({{"type", "CriminalCar"},
                                     {"fields",
                                      {{"car", Ref(self, "CriminalAIDriver")},
                                       {"hitDelayTime", 1},
                                       {"smoke", Ref(smoke.id(), "ParticleSystem")},
                                       {"effect", Ref(body, "ChangeColor")},
                                       {"hpbar", Ref(hp.id(), "CarHpCtrl")},
                                       {"DOWNCOM", Ref(downCom.id())},
                                       {"circleEffect", Ref(ring.id())},
                                       {"hitCarEffect", "HitSpark"},
                                       {"ishitbynpc", true}}}});
        car["components"].push_back({{"type", "CriminalAIDriver"},
                                     {"fields",
                                      {{"wideRayDistance", 20},
                                       {"tightRayDistance", 20},
                                       {"longRayDistance", 20},
                                       {"sideRayDistance", 4},
                                       {"raycastLayers", kCriminalRayLayers},
                                       {"Wheel_FL", Ref(ChildId(car, "Wheel_FL"), "WheelCollider")},
                                       {"Wheel_FR", Ref(ChildId(car, "Wheel_FR"), "WheelCollider")},
                                       {"Wheel_RL", Ref(ChildId(car, "Wheel_RL"), "WheelCollider")},
                                       {"Wheel_RR", Ref(ChildId(car, "Wheel_RR"), "WheelCollider")},
                                       {"COM", Ref(com)},
                                       {"driftStiffness", 0.2},
                                       {"brakeZone", 1000},
                                       // Steering at speed brakes up to about half the brake torque.
                                       {"brakeRaycast", 1200},
                                       {"nextWaypointPassRadius", 20},
                                       {"navigator", Ref(navigator.id(), "NavMeshAgent")}}}});
        Write("resources/" + name + ".json", json{{"objects", {car}}});
    }
}

// The oil slick: a dark blot lying flat (the police car drops it turned to lie on the road) that
// grows to ten times its size. Its trigger reaches above and below the road so a car body passing
// over it enters; it keeps out of the criminals' rays.
void WriteOilTemplate() {
    Ids ids;
    Node oil(ids, "Oil");
    oil.Layer("Ignore Raycast")
        .Add("MeshFilter", {{"mesh", "Quad"}})
        .Add("MeshRenderer", {{"materials", {"OilSlick"}}})
        .Add("BoxCollider", {{"isTrigger", true}, {"size", Vec({0.8, 0.8, 0.3})}})
        .Add("OIL", {{"overTime", 5}});
    Write("resources/Oil.json", scenejson::SceneFile({oil}));
}

// The EMP rides on the police car: a small glowing core, a kinematic trigger sphere of its lock-on
// range (out of the criminals' rays), and the two reticle parts the HUD pins over the locked car.
void WriteEmpTemplate(const std::string& reticle, const std::string& reticle2) {
    Ids ids;
    Node emp(ids, "EMP");
    Node core = Mesh(ids, "Core", "Sphere", {0, 0.2, 0}, {0.5, 0.5, 0.5}, "EmpCore");
    core.Layer("Ignore Raycast");
    Node outer(ids, "Reticle");
    outer.Layer("UI").Scale({1.6, 1.6, 1.6}).Add("Sprite2D", {{"collection", "hud"}, {"sprite", reticle},
                                                             {"color", scenejson::Rgba(1, 0.25, 0.2, 1)},
                                                             {"scale", Vec({2.4, 2.4, 1})}});
    Node inner(ids, "Reticle2");
    inner.Layer("UI").Euler({0, 0, 135}).Add("Sprite2D", {{"collection", "hud"}, {"sprite", reticle2},
                                                          {"color", scenejson::Rgba(1, 0.85, 0.3, 1)},
                                                          {"scale", Vec({1.4, 1.4, 1})}});
    outer.Child(inner);
    emp.Layer("Ignore Raycast")
        .Add("Rigidbody", {{"isKinematic", true}, {"useGravity", false}})
        .Add("SphereCollider", {{"isTrigger", true}, {"radius", 25}})
        .Add("EMP", {{"lockTime", 5}, {"uitarget", Ref(outer.id())}, {"uitarget2", Ref(inner.id())}});
    emp.Child(core).Child(outer);
    Write("resources/EMP.json", scenejson::SceneFile({emp}));
}

// --- effects: particle templates the cars spawn, and the wreck a burnt-out traffic car leaves


// A particle system that fires its bursts once and plays no rate.
json OneShot(double duration, json main, json bursts, json shape) {
    main["duration"] = duration;
    main["loop"] = false;
    return json{{"main", std::move(main)}, {"emission", {{"rateOverTime", 0}, {"bursts", std::move(bursts)}}},
                {"shape", std::move(shape)}};
}

json Burst(double time, int count) { return json{{"time", time}, {"count", count}}; }

void WriteHitSpark() {
    Ids ids;
    Node spark(ids, "HitSpark");
    // Sparks stay where the cars met and fall; the car drives on.
    spark.Add("ParticleSystem",
              OneShot(0.1,
                      {{"startLifetime", 0.4}, {"startSpeed", 8}, {"startSize", 0.32},
                       {"startColor", scenejson::Rgba(1, 0.88, 0.45, 1)}, {"gravityModifier", 1.5},
                       {"maxParticles", 60}, {"simulationSpace", kWorldSpace}, {"stopAction", kStopDestroy}},
                      {Burst(0, 36)}, {{"shapeType", kSphere}, {"radius", 0.2}}));
    Write("resources/HitSpark.json", scenejson::SceneFile({spark}));
}

void WriteCarFire() {
    Ids ids;
    Node fire(ids, "CarFire");
    // Both rise along their forward axis, turned to point up; the fire dies with its car.
    Node flames(ids, "Flames");
    flames.Euler({-90, 0, 0}).Add("ParticleSystem", {
        {"main", {{"startLifetime", 0.6}, {"startSpeed", 2.5}, {"startSize", 0.9},
                  {"startColor", scenejson::Rgba(1, 0.5, 0.1, 0.85)}, {"maxParticles", 100}}},
        {"emission", {{"rateOverTime", 45}}},
        {"shape", {{"angle", 15}, {"radius", 0.55}}}});
    Node smoke(ids, "Smoke");
    smoke.At({0, 0.6, 0}).Euler({-90, 0, 0}).Add("ParticleSystem", {
        {"main", {{"startLifetime", 2.2}, {"startSpeed", 2.2}, {"startSize", 1.6},
                  {"startColor", scenejson::Rgba(0.16, 0.15, 0.15, 0.6)}, {"maxParticles", 100}}},
        {"emission", {{"rateOverTime", 12}}},
        {"shape", {{"angle", 12}, {"radius", 0.4}}}});
    fire.Child(flames).Child(smoke);
    Write("resources/CarFire.json", scenejson::SceneFile({fire}));
}

void WriteCarExplosion() {
    Ids ids;
    // The smoke lives longest, so it carries the stop action and takes the rest with it. The car
    // places the blast unturned, so the smoke rises by a lift rather than by a turned cone.
    Node explosion(ids, "CarExplosion");
    explosion.Add("ParticleSystem",
        OneShot(0.3,
                {{"startLifetime", 1.8}, {"startSpeed", 1.5}, {"startSize", 2.8},
                 {"startColor", scenejson::Rgba(0.2, 0.19, 0.18, 0.65)}, {"gravityModifier", -0.25},
                 {"maxParticles", 40}, {"stopAction", kStopDestroy}},
                {Burst(0.05, 24)}, {{"shapeType", kSphere}, {"radius", 1.2}}));
    // The blast stands at the road; the fire and debris burst from the car's middle above it.
    Node fireball(ids, "Fireball");
    fireball.At({0, 1.2, 0}).Add("ParticleSystem",
        OneShot(0.2,
                {{"startLifetime", 0.8}, {"startSpeed", 5}, {"startSize", 2.6},
                 {"startColor", scenejson::Rgba(1, 0.55, 0.15, 0.9)}, {"maxParticles", 80}},
                {Burst(0, 60)}, {{"shapeType", kSphere}, {"radius", 1}}));
    Node debris(ids, "Debris");
    debris.At({0, 1, 0}).Add("ParticleSystem",
        OneShot(0.2,
                {{"startLifetime", 1.1}, {"startSpeed", 12}, {"startSize", 0.25},
                 {"startColor", scenejson::Rgba(1, 0.85, 0.4, 1)}, {"gravityModifier", 2},
                 {"maxParticles", 50}, {"simulationSpace", kWorldSpace}},
                {Burst(0, 36)}, {{"shapeType", kSphere}, {"radius", 0.5}}));
    explosion.Child(fireball).Child(debris);
    Write("resources/CarExplosion.json", scenejson::SceneFile({explosion}));
}

// A burnt-out traffic car: the body and cabin charred black, the tyres left. It is thrown up by
// the blast and stays where it lands.
void WriteCarWreck() {
    Ids ids;
    const V3 size{1.9, 0.8, 4.3};
    const double top = 0.35 + size.y + 0.55;
    Node wreck(ids, "CarWreck");
    wreck.Layer("Default")
        .Add("Rigidbody", {{"mass", 900}, {"angularDrag", 2}})
        .Add("BoxCollider", {{"center", Vec({0, (0.02 + top) / 2, 0})}, {"size", Vec({size.x, top - 0.02, size.z})}});
    wreck.Child(Box(ids, "Body", {0, 0.35 + size.y / 2, 0}, size, "Charred").Layer("Default"));
    wreck.Child(Box(ids, "Cabin", {0, 0.35 + size.y + 0.27, -0.2}, {size.x * 0.88, 0.55, size.z * 0.5}, "Soot")
                    .Layer("Default"));
    double wx = size.x / 2, wz = size.z * 0.32;
    for (V3 at : {V3{-wx, 0.35, wz}, V3{wx, 0.35, wz}, V3{-wx, 0.35, -wz}, V3{wx, 0.35, -wz}})
        wreck.Child(Wheel(ids, "Wheel", at, 0.35).Layer("Default"));
    Write("resources/CarWreck.json", scenejson::SceneFile({wreck}));
}

void WriteEffectTemplates() {
    WriteHitSpark();
    WriteCarFire();
    WriteCarExplosion();
    WriteCarWreck();
}

// --- levels: one to three criminals, rising hit points, traffic and time pressure

void WriteLevels(const city::Layout& layout) {
    const int points = static_cast<int>(city::SpawnPoints(layout).size());
    const int perRoad = points / static_cast<int>(layout.roads.size());
    const int roads = static_cast<int>(layout.roads.size());
    const char* names[] = {"ALEX", "VIKTOR", "JANE", "MARCO", "RUBY", "OTTO", "LENA", "DRAKE"};
    const char* genders[] = {"male", "male", "female", "male", "female", "male", "female", "male"};
    for (int n = 1; n <= 40; ++n) {
        int criminals = n <= 12 ? 1 : (n <= 28 ? 2 : 3);
        int policeRoad = (n * 7) % roads;
        json list = json::array();
        for (int m = 0; m < criminals; ++m) {
            int road = (policeRoad + 1 + m * 5) % roads;
            int index = road * perRoad + (m + n) % perRoad;
            int who = (n + m * 3) % 8;
            const char* photos[] = {"p0", "p1", "p2", "p3"};  // the mugshots of the HUD's sprites
            list.push_back({{"addcar", "Criminal" + std::to_string(1 + (n + m) % 3)},
                            {"positionID", index},
                            // Level 1's 40 HP: about six rams from behind, fewer with an EMP.
                            {"hp", 34 + 6 * n + 20 * m},
                            {"pname", names[who]},
                            {"age", std::to_string(24 + (n * 7 + m * 11) % 30)},
                            {"level", std::to_string(std::min(10, 1 + n / 4))},
                            {"photoname", photos[who % 4]},
                            {"gender", genders[who]}});
        }
        Ids ids;
        Node level(ids, "Level" + std::to_string(n));
        level.Add("MissionCtrl", {{"bestTime", 60 + 40 * criminals - n / 2},
                                  {"bestAccidant", std::max(3, 20 - n / 3)},
                                  {"bestHp", std::max(0.3, 0.7 - 0.01 * n)},
                                  {"smallway", std::min(0.3, 0.01 * n)},
                                  {"policeCarPositionIndex", policeRoad * perRoad},
                                  {"money", 500 + 100 * n},
                                  {"maxCar", 8 + n / 3},
                                  {"chance", 0.3 + 0.005 * n},
                                  {"missionList", list}});
        Write("resources/Level" + std::to_string(n) + ".json", scenejson::SceneFile({level}));
    }
}

// --- the game scene: level controller, traffic manager with its roads and junctions, camera rig,
// sun and the HUD objects the level touches

void WriteGameScene(const city::Layout& layout) {
    Ids ids;
    std::vector<Node> roots;

    // Roads: one spline per direction, its control points as children.
    Node roadsRoot(ids, "Roads");
    std::vector<int> roadIds, endIds;
    for (const city::Road& r : layout.roads) {
        Node road(ids, r.name);
        road.Add("Spline");
        roadIds.push_back(road.id());
        for (std::size_t k = 0; k < r.points.size(); ++k) {
            Node p(ids, "CP" + std::to_string(k));
            p.At(r.points[k]).Add("RoadControlPoint");
            road.Child(p);
        }
        roadsRoot.Child(road);
    }

    // Junctions: a TrafficCube with one marker per road end on each side.
    Node junctionsRoot(ids, "Junctions");
    std::vector<int> cubeIds;
    for (std::size_t j = 0; j < layout.junctions.size(); ++j) {
        const city::Junction& junction = layout.junctions[j];
        Node cube(ids, junction.name);
        cube.At(junction.centre);
        cubeIds.push_back(cube.id());
        json sides = json::object();
        for (int side = 0; side < 4; ++side) {
            json list = json::array();
            for (const city::RoadEnd& end : layout.ends[j][static_cast<std::size_t>(side)]) {
                Node marker(ids, std::string(city::SideName(static_cast<city::Side>(side))) + "_" +
                                     (end.type == city::OUT ? "out_" : "in_") + layout.roads[static_cast<std::size_t>(end.road)].name);
                marker.At(end.position - junction.centre)
                    .Add("RoadData", {{"issmallway", layout.roads[static_cast<std::size_t>(end.road)].small},
                                      {"road", Ref(roadIds[static_cast<std::size_t>(end.road)], "Spline")},
                                      {"roadType", static_cast<int>(end.type)}});
                list.push_back(Ref(marker.id(), "RoadData"));
                cube.Child(marker);
            }
            sides[city::SideName(static_cast<city::Side>(side))] = list;
        }
        cube.Add("TrafficCube", sides);
        junctionsRoot.Child(cube);
    }

    Node carPoints(ids, "CarPoints");

    // Camera rig, inactive until the mission starts it.
    Node rig(ids, "CameraCtrl");
    Node targetCamera(ids, "TargetCamera");
    Node camera(ids, "Main Camera");
    camera.Tag("MainCamera").Add("Camera", {{"fieldOfView", 68}, {"nearClipPlane", 0.3}, {"farClipPlane", 450},
                                            {"cullingMask", ~((1 << 5) | (1 << 11))},
                                            {"clearColor", scenejson::Rgba(0.55, 0.7, 0.9, 1)}});
    targetCamera.Child(camera);
    auto preset = [](double distance, double height, double radius, bool detectView) {
        return json{{"distance", distance},   {"height", height},         {"heightDamping", 3},
                    {"rotationDamping", 3},   {"radius", radius},         {"dectCameraView", detectView},
                    {"dectLayer", 1},         {"cameraLerpSpeed", 40}};
    };
    // The rig's wide trigger stays out of the criminals' rays.
    rig.Active(false)
        .Layer("Ignore Raycast")
        .At({0, 10, -20})
        .Add("SmoothFollow", {{"distance", 9},
                              {"height", 4},
                              {"scamera", Ref(camera.id())},
                              {"nowalpha", 0},
                              {"cameraRotateSpeed", 3},
                              {"smallFollow", preset(9, 4, 70, true)},
                              {"largeFollow", preset(16, 8, 100, false)},
                              {"targetCamera", Ref(targetCamera.id())}})
        .Add("SphereCollider", {{"isTrigger", true}, {"radius", 100}})
        .Add("Rigidbody", {{"isKinematic", true}, {"useGravity", false}});
    rig.Child(targetCamera);

    // The HUD: on the "UI" layer far below the city, seen only by its own camera.
    Node run(ids, "GameRunCtrl");
    GameHud hud = BuildGameHud(ids, run.id());
    json runFields{{"mainCamera", Ref(rig.id(), "SmoothFollow")}, {"ui", Ref(hud.inGameUi, "InGameUI")}};
    // A part the HUD does not build is left out, so the controller keeps its default.
    const std::pair<const char*, int> hudParts[] = {{"boostButton", hud.boostButton},
                                                    {"oliButton", hud.oilButton},
                                                    {"empButton", hud.empButton},
                                                    {"itemBuyPanel", hud.itemBuyPanel},
                                                    {"itemButtonParentUITween", hud.itemButtonParent}};
    for (const auto& [field, id] : hudParts)
        if (id) runFields[field] = Ref(id);
    run.Add("GameRunCtrl", runFields);

    json roadRefs = json::array(), cubeRefs = json::array();
    for (int id : roadIds) roadRefs.push_back(Ref(id, "Spline"));
    for (int id : cubeIds) cubeRefs.push_back(Ref(id, "TrafficCube"));
    Node traffic(ids, "TrafficTest");
    traffic.Add("TrafficTest", {{"makeCarPoint", "CarMakerPoint"},
                                {"autoMakeCarCreatePoint", true},
                                {"carPointTargetParent", Ref(carPoints.id())},
                                {"roads", roadRefs},
                                {"trafficCubeList", cubeRefs},
                                {"maxOffsetBetweenRoadDataAndPoint", 1},
                                {"car", {"Traffic1", "Traffic2", "Traffic3", "Traffic4"}},
                                {"maxCars", 10},
                                {"chance", 0.3},
                                {"smallway", 0.1},
                                {"recalucationTrafficCube", true},
                                {"carInitUpOffset", 2},
                                {"resetCarPosition", 2},
                                {"resetCarUpRotation", 85}});

    // Every sound the level plays, by the names the code asks for.
    struct Sound {
        const char* name;
        double volume;
    };
    const Sound kSounds[] = {{"bgm", 0.45},        {"police", 0.5},      {"PoliceHit", 1},   {"Win", 1},
                             {"Boost", 0.9},       {"Oil", 0.9},         {"keyborad", 0.7},  {"policetalk1", 1},
                             {"policetalk2", 1},   {"click", 0.8},       {"killone", 1},     {"EmpBeep", 0.8},
                             {"EmpHit", 1},        {"EmpFail", 0.9},     {"wintext", 1},     {"start1", 1},
                             {"start2", 1},        {"start3", 1}};
    json sounds = json::array();
    for (const Sound& sound : kSounds) sounds.push_back({{"name", sound.name}, {"clip", sound.name}, {"volume", sound.volume}});
    Node audio(ids, "AudioController");
    audio.Add("AudioController", {{"sounds", sounds}});

    Node sun(ids, "Sun");
    sun.Euler({50, -35, 0}).Add("Light", {{"type", 1}, {"intensity", 1.1}});

    for (Node* n : {&audio, &run, &traffic, &roadsRoot, &junctionsRoot, &carPoints, &rig, &hud.root, &hud.mapCenterNode, &sun})
        roots.push_back(*n);
    Write("scenes/Demo3_Mobile2.json", scenejson::SceneFile(roots));
}

// 'wanted' when the HUD's sprite collection has it, else 'fallback'.
std::string HudSprite(const std::string& wanted, const std::string& fallback) {
    std::ifstream in(gAssets + "/sprites/hud.json");
    json collection = json::parse(in, nullptr, false);
    if (collection.is_object() && collection.contains("sprites"))
        for (const json& sprite : collection["sprites"])
            if (sprite.is_object() && sprite.value("name", "") == wanted) return wanted;
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    gAssets = argv[1];
    engine::HeadlessSession session("MakeCity");
    const city::Layout layout = city::MakeLayout();
    WriteMaterials();
    WriteCityScene(layout);
    WriteGameScene(layout);
    WriteSpawnPointTemplate();
    WriteTrafficTemplates();
    WritePoliceCars();
    WriteMeshes();
    WriteCriminalCars();
    WriteOilTemplate();
    WriteEmpTemplate(HudSprite("reticle", "knob"), HudSprite("reticle2", "knob"));
    WriteEffectTemplates();
    WriteLevels(layout);
    WriteStreetPropTemplates();
    return gOk ? 0 : 1;
}
