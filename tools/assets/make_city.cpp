// Writes the chase level's content: the city scene, the game scene, the spawn point, traffic,
// criminal and police car templates, the effects the cars spawn, the forty level templates and
// their materials.
// Usage: make_city ASSETS_DIR, built on request by the main build (it links the engine):
//   cmake --build build --target make_city && build/make_city assets
//
// The car bodies come from the engine's vehicle builder, so the templates drive exactly like the
// cars the tests build.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "city_layout.h"
#include "engine/core/core.h"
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
    {"Charred", 0.13, 0.11, 0.1},      {"Soot", 0.05, 0.05, 0.055},
};

void WriteMaterials() {
    for (const Paint& p : kPaints)
        Write(std::string("materials/") + p.name + ".json",
              json{{"shader", p.unlit ? "Unlit/Color" : "Diffuse"}, {"colors", {{"_Color", scenejson::Rgba(p.r, p.g, p.b)}}}});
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

void WriteCityScene(const city::Layout& layout) {
    Ids ids;
    Node root(ids, "CityBuildings");
    root.Add("CityBuildingScene");
    root.Child(Box(ids, "Ground", {0, -0.55, 0}, {2 * kHalfCity, 1, 2 * kHalfCity}, "Grass", true));

    Node roads(ids, "RoadPieces");
    int piece = 0;
    const double halfStreet = city::kStreetWidth / 2;
    for (const city::Junction& j : layout.junctions)
        roads.Child(Box(ids, "scp_road_part_0_" + std::to_string(piece++), j.centre + V3{0, -0.05, 0},
                        {city::kStreetWidth, 0.1, city::kStreetWidth}, "Asphalt", true));
    for (const auto& s : layout.streets) {
        V3 a = layout.junctions[s.a].centre, b = layout.junctions[s.b].centre;
        V3 d = (b - a) * (1 / city::kSpacing);
        V3 mid = (a + b) * 0.5;
        double length = city::kSpacing - city::kStreetWidth;
        V3 size = std::abs(d.x) > 0.5 ? V3{length, 0.1, city::kStreetWidth} : V3{city::kStreetWidth, 0.1, length};
        roads.Child(Box(ids, "scp_road_part_0_" + std::to_string(piece++), mid + V3{0, -0.05, 0}, size, "Asphalt", true));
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
                        "Barrier", true));
    root.Child(props);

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

// Visual parts hung on a built car: body, cabin, wheels on the wheel objects.
void DressCar(json& car, Ids& ids, const engine::VehicleBuildOptions& o, const std::string& paint,
              const std::string& trim, const std::string& layer) {
    auto add = [&](Node n) {
        n.Layer(layer);
        car["children"].push_back(n.Json());
    };
    V3 size{o.bodySize.x, o.bodySize.y, o.bodySize.z};
    add(Box(ids, "Body", {0, 0, 0}, size, paint));
    add(Box(ids, "Cabin", {0, size.y / 2 + 0.28, -0.25}, {size.x * 0.88, 0.56, size.z * 0.5}, "Glass"));
    add(Box(ids, "Trim", {0, 0.02, 0}, {size.x + 0.02, 0.18, size.z * 0.8}, trim));
    add(Box(ids, "HeadlightL", {-size.x * 0.3, 0.1, size.z / 2 + 0.01}, {0.4, 0.18, 0.05}, "Headlight"));
    add(Box(ids, "HeadlightR", {size.x * 0.3, 0.1, size.z / 2 + 0.01}, {0.4, 0.18, 0.05}, "Headlight"));
    for (json& child : car["children"]) {
        std::string n = child.value("name", "");
        if (n.rfind("Wheel_", 0) != 0) continue;
        Node w = Wheel(ids, "Tyre", {0, 0, 0}, o.wheelRadius);
        w.Layer(layer);
        child["children"].push_back(w.Json());
    }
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
        AddHandlingAids(car);
        car["components"].push_back({{"type", "PoliceCar"},
                                     {"fields",
                                      {{"HP", k.hp},
                                       {"MaxHP", k.hp},
                                       {"maxSpeed", k.maxSpeed},
                                       {"hitCarEffect", "HitSpark"},
                                       {"light", Ref(lightBar.id())},
                                       {"boostEffect", Ref(boost.id(), "ParticleSystem")},
                                       {"smoke", Ref(smoke.id(), "ParticleSystem")}}}});
        Write(std::string("resources/") + k.name + ".json", json{{"objects", {car}}});
    }
}

void WriteCriminalCars() {
    const char* paints[] = {"CriminalRed", "CriminalBlack", "CriminalPurple"};
    for (int i = 0; i < 3; ++i) {
        std::string name = "Criminal" + std::to_string(i + 1);
        engine::VehicleBuildOptions o = CarOptions(name, 1250.0f + 100.0f * i, 4.3f + 0.2f * i);
        json car = BuiltCar(o, "Criminal");
        Ids ids(kFirstDressId);
        DressCar(car, ids, o, paints[i], "CriminalBlack", "Criminal");
        car["components"].push_back({{"type", "CriminalCar"}, {"fields", json::object()}});
        car["components"].push_back({{"type", "CriminalAIDriver"}, {"fields", json::object()}});
        Write("resources/" + name + ".json", json{{"objects", {car}}});
    }
}

// --- effects: particle templates the cars spawn, and the wreck a burnt-out traffic car leaves

constexpr int kStopDestroy = 2;  // ParticleSystem::StopAction::Destroy
constexpr int kWorldSpace = 1;   // ParticleSystem::SimulationSpace::World
constexpr int kSphere = 1;       // ParticleSystem::ShapeModule::Shape::Sphere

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
                            {"hp", 60 + 6 * n + 20 * m},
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
                                            {"cullingMask", ~(1 << 5)},
                                            {"clearColor", scenejson::Rgba(0.55, 0.7, 0.9, 1)}});
    targetCamera.Child(camera);
    auto preset = [](double distance, double height, double radius, bool detectView) {
        return json{{"distance", distance},   {"height", height},         {"heightDamping", 3},
                    {"rotationDamping", 3},   {"radius", radius},         {"dectCameraView", detectView},
                    {"dectLayer", 1},         {"cameraLerpSpeed", 40}};
    };
    rig.Active(false)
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

    // HUD: the parts the level controller and the traffic manager reach, on the "UI" layer far below
    // the city, seen only by its own orthographic camera drawn over the chase camera's picture. The
    // HUD items stand 100 units in front of that camera.
    Node hud(ids, "InGameUI");
    hud.Layer("UI").At({0, -1000, 0});
    Node hudCamera(ids, "HUDCamera");
    hudCamera.Layer("UI").Add("Camera", {{"orthographic", true}, {"orthographicSize", 5}, {"nearClipPlane", 1},
                                         {"farClipPlane", 200}, {"depth", 1}, {"clearFlags", 3},
                                         {"cullingMask", 1 << 5}});
    // The criminal's card: a dark plate with the mugshot on the left and the typed text beside it.
    // Closed until the mission opens it.
    Node card(ids, "Card");
    Node photo(ids, "Photo");
    photo.Layer("UI").At({-1.9, 0.2, -0.01}).Add("Sprite2D", {{"collection", "hud"}, {"sprite", "p0"}, {"scale", Vec({2, 2, 1})}});
    Node cardText(ids, "CardText");
    cardText.Layer("UI").At({-0.6, 1.25, -0.01}).Add("TextMesh", {{"text", ""}, {"fontSize", 32}, {"characterSize", 0.08},
                                                                  {"anchor", 0}, {"color", scenejson::Rgba(1, 1, 1)}});
    card.Layer("UI").At({-5, 1.6, 100}).Scale({0, 0, 0})
        .Add("Card", {{"txt", Ref(cardText.id(), "TextMesh")}, {"photos", Ref(photo.id(), "Sprite2D")}});
    card.Child(Box(ids, "Plate", {0, 0.2, 0}, {6, 2.6, 0.01}, "HudPlate").Layer("UI")).Child(photo).Child(cardText);
    // The play HUD: the level timer at the top, on a small plate so it reads against the sky.
    Node inUI(ids, "InUI");
    Node timer(ids, "Time");
    timer.Layer("UI").At({0, 4.45, -0.01}).Add("TextMesh", {{"text", "0s"}, {"fontSize", 40}, {"characterSize", 0.1},
                                                            {"anchor", 1}, {"color", scenejson::Rgba(1, 1, 1)}});
    inUI.Layer("UI").At({0, 0, 100});
    inUI.Child(Box(ids, "TimePlate", {0, 4.2, 0}, {2.2, 0.7, 0.01}, "HudPlate").Layer("UI")).Child(timer);
    Node pause(ids, "Pause");
    pause.Layer("UI").At({0, 0, 100});
    hud.Add("InGameUI", {{"card", Ref(card.id(), "Card")}, {"inUI", Ref(inUI.id())}, {"pause", Ref(pause.id())},
                         {"timeTxt", Ref(timer.id(), "TextMesh")}});
    hud.Child(hudCamera).Child(card).Child(inUI).Child(pause);

    Node run(ids, "GameRunCtrl");
    run.Add("GameRunCtrl", {{"mainCamera", Ref(rig.id(), "SmoothFollow")}, {"ui", Ref(hud.id(), "InGameUI")}});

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
                             {"policetalk2", 1},   {"click", 0.8}};
    json sounds = json::array();
    for (const Sound& sound : kSounds) sounds.push_back({{"name", sound.name}, {"clip", sound.name}, {"volume", sound.volume}});
    Node audio(ids, "AudioController");
    audio.Add("AudioController", {{"sounds", sounds}});

    Node sun(ids, "Sun");
    sun.Euler({50, -35, 0}).Add("Light", {{"type", 1}, {"intensity", 1.1}});

    for (Node* n : {&audio, &run, &traffic, &roadsRoot, &junctionsRoot, &carPoints, &rig, &hud, &sun}) roots.push_back(*n);
    Write("scenes/Demo3_Mobile2.json", scenejson::SceneFile(roots));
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
    WriteCriminalCars();
    WriteEffectTemplates();
    WriteLevels(layout);
    return gOk ? 0 : 1;
}
