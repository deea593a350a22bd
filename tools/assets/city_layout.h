#pragma once
// The road network of the chase city: a grid of junctions joined by two-way streets, each
// direction its own road. The city scene (road pieces, buildings) and the game scene (road
// splines, junctions) are both drawn from this one layout so they always match.

#include <cmath>
#include <string>
#include <vector>

namespace city {

struct V3 {
    double x = 0, y = 0, z = 0;
    V3 operator+(V3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(V3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(double s) const { return {x * s, y * s, z * s}; }
    double Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Right of a horizontal direction in the left-handed, y-up world.
inline V3 RightOf(V3 d) { return {d.z, 0, -d.x}; }

enum class Side { Up, Down, Right, Left };  // +z, -z, +x, -x
enum RoadType { IN = 0, OUT = 1, INANDOUT = 2 };

inline Side SideOf(V3 d) {
    if (std::abs(d.z) >= std::abs(d.x)) return d.z > 0 ? Side::Up : Side::Down;
    return d.x > 0 ? Side::Right : Side::Left;
}
inline const char* SideName(Side s) {
    switch (s) {
        case Side::Up: return "up";
        case Side::Down: return "down";
        case Side::Right: return "right";
        case Side::Left: return "left";
    }
    return "up";
}

constexpr int kGrid = 3;                // junctions per row and column
constexpr double kSpacing = 100;        // between junction centres
constexpr double kStreetWidth = 16;     // asphalt width of a street and of a junction square
constexpr double kLaneOffset = 3.5;     // lane centre from the street's centre line
constexpr double kEndSetback = 14;      // road ends from the junction centre: room for the turn
constexpr int kSegmentsPerRoad = 2;

struct Junction {
    std::string name;
    V3 centre;
};

struct RoadEnd {
    int road;
    RoadType type;
    V3 position;
};

struct Road {
    std::string name;
    int from = 0, to = 0;
    V3 direction;
    std::vector<V3> points;  // control points, in driving order
    bool small = false;      // the lane between the centre and the top middle junction
};

struct Layout {
    std::vector<Junction> junctions;
    std::vector<Road> roads;
    // Per junction, per side (Side order): the road ends that meet it there.
    std::vector<std::vector<std::vector<RoadEnd>>> ends;

    // Streets once each (one per pair of neighbouring junctions), for the road pieces.
    struct Street {
        int a, b;
    };
    std::vector<Street> streets;
};

inline Layout MakeLayout() {
    Layout l;
    auto index = [](int i, int j) { return j * kGrid + i; };
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i)
            l.junctions.push_back({"Junction_" + std::to_string(i) + "_" + std::to_string(j),
                                   {(i - (kGrid - 1) / 2.0) * kSpacing, 0, (j - (kGrid - 1) / 2.0) * kSpacing}});
    l.ends.assign(l.junctions.size(), std::vector<std::vector<RoadEnd>>(4));
    auto addRoad = [&](int a, int b, bool small) {
        Road r;
        r.from = a;
        r.to = b;
        V3 d = (l.junctions[b].centre - l.junctions[a].centre) * (1 / kSpacing);
        r.direction = d;
        r.small = small;
        V3 start = l.junctions[a].centre + d * kEndSetback + RightOf(d) * kLaneOffset;
        V3 end = l.junctions[b].centre - d * kEndSetback + RightOf(d) * kLaneOffset;
        for (int k = 0; k <= kSegmentsPerRoad; ++k) r.points.push_back(start + (end - start) * (double(k) / kSegmentsPerRoad));
        r.name = "Road_" + l.junctions[a].name.substr(9) + "_to_" + l.junctions[b].name.substr(9);
        int id = static_cast<int>(l.roads.size());
        l.ends[a][static_cast<int>(SideOf(d))].push_back({id, OUT, start});
        l.ends[b][static_cast<int>(SideOf(d * -1))].push_back({id, IN, end});
        l.roads.push_back(r);
    };
    const int centre = index(kGrid / 2, kGrid / 2), topMiddle = index(kGrid / 2, kGrid - 1);
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            int a = index(i, j);
            if (i + 1 < kGrid) {
                int b = index(i + 1, j);
                l.streets.push_back({a, b});
                addRoad(a, b, false);
                addRoad(b, a, false);
            }
            if (j + 1 < kGrid) {
                int b = index(i, j + 1);
                bool small = (a == centre && b == topMiddle);
                l.streets.push_back({a, b});
                addRoad(a, b, small);
                addRoad(b, a, small);
            }
        }
    return l;
}

// Spawn points the traffic manager lays: every 30 units along each segment, from its start.
inline std::vector<V3> SpawnPoints(const Layout& l) {
    std::vector<V3> out;
    for (const Road& r : l.roads)
        for (std::size_t k = 0; k + 1 < r.points.size(); ++k) {
            V3 seg = r.points[k + 1] - r.points[k];
            double len = seg.Length();
            for (int n = 0; n * 30.0 < len; ++n) out.push_back(r.points[k] + seg * (n * 30.0 / len));
        }
    return out;
}

}  // namespace city
