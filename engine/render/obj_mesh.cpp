// Wavefront OBJ text to a Mesh.
#include <map>
#include <sstream>
#include <tuple>

#include "engine/render/mesh.h"

namespace engine::Meshes {
namespace {
// One 1-based (or negative, counted from the end) index, resolved to 0-based; -1 when absent.
bool ResolveIndex(const std::string& text, std::size_t count, int* out) {
    // An absent part counts as success, because "7//3" is a legal corner; ParseObj itself insists
    // on the position.
    if (text.empty()) {
        *out = -1;
        return true;
    }
    std::size_t used = 0;
    long value = 0;
    try {
        // std::stol throws when there are no digits or the number does not fit a long; both count
        // as a bad index.
        value = std::stol(text, &used);
    } catch (...) {
        return false;
    }
    // Text left over after the number, as in "3x", is refused, and so is 0, since indices start at
    // 1.
    if (used != text.size() || value == 0) return false;
    // With 8 entries, "1" gives 0, "-1" gives 7 and "-8" gives 0, while "9" and "-9" fall outside
    // and fail.
    long resolved = value > 0 ? value - 1 : static_cast<long>(count) + value;
    if (resolved < 0 || resolved >= static_cast<long>(count)) return false;
    *out = static_cast<int>(resolved);
    return true;
}
}  // namespace

// Reads line by line, gathering positions, uvs and normals in their own lists and building mesh
// vertices only when a face uses them. An index can therefore refer only to entries above its
// face.
std::shared_ptr<Mesh> ParseObj(const std::string& text, const std::string& name, std::string* error) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    // A corner is (position, uv, normal); equal corners share a vertex.
    std::map<std::tuple<int, int, int>, int> corners;
    // Whether some corner named a uv or a normal; if none did, that array holds only placeholders
    // at the end.
    bool anyNormal = false, anyUv = false;

    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) -> std::shared_ptr<Mesh> {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return nullptr;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        // Extraction skips whitespace, including the carriage return left by Windows line ends.
        std::istringstream in(line);
        std::string tag;
        if (!(in >> tag)) continue;
        if (tag == "v" || tag == "vn") {
            float x, y, z;
            if (!(in >> x >> y >> z)) return fail("\"" + tag + "\" needs three numbers");
            // Right-handed files: mirror x into the left-handed world.
            (tag == "v" ? positions : normals).push_back({-x, y, z});
        } else if (tag == "vt") {
            float u, v;
            if (!(in >> u >> v)) return fail("\"vt\" needs two numbers");
            uvs.push_back({u, v});
        } else if (tag == "f") {
            // Mesh vertex indices of the corners in file order. A quad with vertices 0, 1, 2, 3
            // becomes triangles 0, 2, 1 and 0, 3, 2; the fan from the first corner suits convex
            // polygons.
            std::vector<int> face;
            std::string corner;
            while (in >> corner) {
                std::string parts[3];
                std::size_t slash1 = corner.find('/');
                // "7/2/3" fills all three parts, "7//3" leaves the uv empty, and a plain "7" has
                // no slash, so substr takes the whole text.
                parts[0] = corner.substr(0, slash1);
                if (slash1 != std::string::npos) {
                    std::size_t slash2 = corner.find('/', slash1 + 1);
                    parts[1] = corner.substr(slash1 + 1, slash2 == std::string::npos ? std::string::npos : slash2 - slash1 - 1);
                    if (slash2 != std::string::npos) parts[2] = corner.substr(slash2 + 1);
                }
                int p = -1, t = -1, n = -1;
                if (parts[0].empty() || !ResolveIndex(parts[0], positions.size(), &p) ||
                    !ResolveIndex(parts[1], uvs.size(), &t) || !ResolveIndex(parts[2], normals.size(), &n))
                    return fail("face corner \"" + corner + "\" refers to nothing defined before it");
                auto key = std::make_tuple(p, t, n);
                // The candidate index is the vertex about to be added. If the key exists, emplace
                // changes nothing and 'it' gives the earlier vertex.
                auto [it, added] = corners.emplace(key, static_cast<int>(mesh->vertices.size()));
                if (added) {
                    mesh->vertices.push_back(positions[static_cast<std::size_t>(p)]);
                    // Placeholders keep uv and normals as long as vertices, which IsValid demands
                    // of a non-empty array.
                    mesh->uv.push_back(t >= 0 ? uvs[static_cast<std::size_t>(t)] : Vector2{});
                    mesh->normals.push_back(n >= 0 ? normals[static_cast<std::size_t>(n)] : Vector3{});
                    anyUv |= t >= 0;
                    anyNormal |= n >= 0;
                }
                face.push_back(it->second);
            }
            if (face.size() < 3) return fail("a face needs at least three corners");
            // The mirror turns the file's counter-clockwise fronts to the back: reverse each fan triangle.
            for (std::size_t i = 1; i + 1 < face.size(); ++i)
                mesh->triangles.insert(mesh->triangles.end(), {face[0], face[i + 1], face[i]});
        }
        // Groups, objects, material libraries and smoothing marks draw no differently here.
    }
    if (mesh->triangles.empty()) {
        lineNo = 0;
        return fail("no faces");
    }
    if (!anyUv) mesh->uv.clear();
    if (anyNormal) {
        for (Vector3& n : mesh->normals) n = n.Normalized();
    } else {
        // Without file normals, corners with equal position and uv share a vertex, and the shading
        // is smoothed across them.
        mesh->RecalculateNormals();
    }
    mesh->RecalculateBounds();
    if (error) error->clear();
    return mesh;
}

}  // namespace engine::Meshes
