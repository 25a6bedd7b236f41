/*
 * Builds triangle meshes from rings of points and reworks them. Skin is the base: Lathe and
 * Icosahedron only tell it where points go, and it ends by checking the winding of the whole mesh,
 * as Moved does after its change. Subdivided and Append keep the winding they are given. Corners
 * are indices into the mesh's own points, so a step that joins or adds points must keep those
 * numbers valid.
 */
#include "artwork/kit/mesh.h"

#include <map>

namespace dulm::art {
namespace {

// Points outward, and is twice as long as the face is large.
Vec FaceNormal(const Mesh& mesh, Triangle face) {
    const Vec first = mesh.points[face[0]];
    return Cross(mesh.points[face[1]] - first, mesh.points[face[2]] - first);
}

// A mesh that is inside out encloses a negative volume.
void TurnRightSideOut(Mesh& mesh) {
    // Each term is six times the signed volume between a face and the origin. For an open skin the
    // sum depends on where the skin lies. A sum of zero also flips the faces.
    double volume = 0;
    for (const Triangle& face : mesh.faces) {
        volume += Dot(FaceNormal(mesh, face), mesh.points[face[0]]);
    }
    if (volume > 0) return;
    for (Triangle& face : mesh.faces) std::swap(face[1], face[2]);
}

void AddFace(Mesh& mesh, int a, int b, int c) {
    if (a != b && b != c && c != a) mesh.faces.push_back({a, b, c});
}

}  // namespace

Mesh Skin(int rings, int sides, Ends ends, const std::function<Vec(int, double)>& place) {
    Mesh mesh;
    std::vector<std::vector<int>> numbers(rings);
    for (int ring = 0; ring < rings; ++ring) {
        const bool isTip = ends == Ends::pointed && (ring == 0 || ring == rings - 1);
        for (int side = 0; side < sides; ++side) {
            // All sides of a tip share one point, and AddFace drops the faces that collapse there.
            // Four rings of 5 sides give 12 points and 30 - 10 = 20 faces.
            if (side == 0 || !isTip) mesh.points.push_back(place(ring, turn * side / sides));
            numbers[ring].push_back(static_cast<int>(mesh.points.size()) - 1);
        }
    }
    for (int ring = 0; ring < (ends == Ends::joined ? rings : rings - 1); ++ring) {
        const std::vector<int>& from = numbers[ring];
        const std::vector<int>& to = numbers[(ring + 1) % rings];
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            AddFace(mesh, from[side], from[next], to[next]);
            AddFace(mesh, from[side], to[next], to[side]);
        }
    }
    TurnRightSideOut(mesh);
    return mesh;
}

Mesh Lathe(const std::vector<Station>& profile, int sides) {
    // A tip is placed at angle 0 only, so the first and last radius must be 0 to lie on the axis.
    return Skin(static_cast<int>(profile.size()), sides, Ends::pointed,
                [&](int ring, double angle) {
                    return Around(angle, profile[ring].radius, profile[ring].z);
                });
}

Mesh Icosahedron() {
    return Skin(4, 5, Ends::pointed, [](int ring, double angle) {
        constexpr Station profile[] = {{0, 1}, {2, 1}, {2, -1}, {0, -1}};
        // Turning each ring back by 36 degrees makes Skin's diagonal span 36 degrees between the
        // middle rings. Turned forward, it would span 108.
        return Unit(Around(angle - ring * turn / 10, profile[ring].radius, profile[ring].z));
    });
}

Mesh Subdivided(const Mesh& mesh) {
    Mesh finer{.points = mesh.points};
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        // Two faces run along their common edge in opposite directions. Sorting its ends gives
        // both the same key, so they share one middle.
        const auto [entry, isNew] = middles.emplace(std::minmax(a, b), finer.points.size());
        if (isNew) finer.points.push_back(Mix(mesh.points[a], mesh.points[b], 0.5));
        return entry->second;
    };
    for (const auto& [a, b, c] : mesh.faces) {
        const int ab = middle(a, b);
        const int bc = middle(b, c);
        const int ca = middle(c, a);
        finer.faces.insert(finer.faces.end(),
                           {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    return finer;
}

Vec AroundCurve(const std::function<Vec(double)>& curve, double t, Vec up, double angle,
                double radius) {
    constexpr double nudge = 1e-3;
    const Vec along = Unit(curve(t + nudge) - curve(t - nudge));
    const Vec sideways = Unit(Cross(along, up));
    const Vec offset = Around(angle, radius);
    return curve(t) + Cross(sideways, along) * offset.x + sideways * offset.y;
}

Mesh Moved(Mesh mesh, const std::function<Vec(Vec)>& move) {
    for (Vec& point : mesh.points) point = move(point);
    TurnRightSideOut(mesh);
    return mesh;
}

void Append(Mesh& mesh, const Mesh& piece) {
    const int base = static_cast<int>(mesh.points.size());
    mesh.points.insert(mesh.points.end(), piece.points.begin(), piece.points.end());
    for (const auto& [a, b, c] : piece.faces) mesh.faces.push_back({a + base, b + base, c + base});
}

std::vector<Vec> SmoothNormals(const Mesh& mesh) {
    std::vector<Vec> normals(mesh.points.size());
    for (const Triangle& face : mesh.faces) {
        // The normals are added at full length, so large faces count for more. Each point needs a
        // face, as a zero sum has no direction.
        for (const int corner : face) normals[corner] = normals[corner] + FaceNormal(mesh, face);
    }
    for (Vec& normal : normals) normal = Unit(normal);
    return normals;
}

}  // namespace dulm::art
