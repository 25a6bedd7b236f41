// The mesh builder. Nearly every object is made of skins stretched over rings of points.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "artwork/kit/maths.h"

namespace dulm::art {

using Triangle = std::array<int, 3>;  // clockwise, seen from outside

struct Mesh {
    std::vector<Vec> points;
    std::vector<Triangle> faces;
};

enum class Ends {
    pointed,  // the first and the last ring are single points
    joined,   // the last ring meets the first
    open,
};

// `place(ring, angle)` gives the points, `sides` to a ring. Each side between two rings becomes two
// consecutive faces. The skin is turned right side out, whichever way the rings run.
Mesh Skin(int rings, int sides, Ends ends, const std::function<Vec(int ring, double angle)>& place);

// One ring of a turned shape.
struct Station {
    double radius = 0;
    double z = 0;
};

// Turned about the z axis, with a point at either end of the profile.
Mesh Lathe(const std::vector<Station>& profile, int sides);

// Twenty faces around the unit sphere. The poles lie on the z axis.
Mesh Icosahedron();

// Every face becomes four. The new points follow the old, in the middles of their edges.
Mesh Subdivided(const Mesh& mesh);

// The point at that angle and distance from a curve, in the plane across it. The angle counts from
// `up`, which must not run along the curve.
Vec AroundCurve(const std::function<Vec(double)>& curve, double t, Vec up, double angle,
                double radius);

Mesh Moved(Mesh mesh,
           const std::function<Vec(Vec)>& move);  // a mirror image is turned right side out
void Append(Mesh& mesh, const Mesh& piece);

// Unit normals, each the mean of the faces around its point.
std::vector<Vec> SmoothNormals(const Mesh& mesh);

}  // namespace dulm::art
