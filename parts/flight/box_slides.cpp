#include "parts/flight/box_slides.h"

#include "engine/object_loader.h"
#include "engine/renderer.h"
#include "parts/flight/texture_mapper.h"
#include "platform/console.h"
#include "stored/slides_palette.h"
#include "support/palette_fade.h"

namespace dulm::flight {
namespace {

constexpr DacColor backgroundColour{0, 0, 10};
constexpr int slideCount = 15;
constexpr int blankSlides = 8;  // after the last, before they begin again

// Each picture side is one of these faces and the face after it.
constexpr std::array pictureFaces{33, 57};
constexpr int noFace = 0;

constexpr int dropTick = 1400;
constexpr int endTick = 1600;
constexpr int endPosition = 9;

struct Scene {
    Engine engine{boxBuild};
    TextureMapper mapper;
    std::vector<TextureBlock> pictures;

    int slideTicks = 0;
    int slideDrop = 0;
    int texturedFace = noFace;  // the picture side that was drawn last
    int previousFace = -1;      // so that the first pass counts as a change
    int pictureIndex = -2;      // no picture while it is negative
    bool quitRequested = false;
};

struct PictureQuad {
    Point2D topLeft;
    Point2D topRight;
    Point2D bottomRight;
    Point2D bottomLeft;
};

void LoadBoxScene(Machine& pc, Scene& scene) {
    // The program's optional argument "a" asks for mode 13h before any set-up. Set-up takes no time
    // on this machine, so every run gets just that from InitTextureMapper.
    scene.mapper = InitTextureMapper(pc.vga);
    LoadObject(pc, scene.engine, "box2.qob");
    for (int slide = 0; slide < slideCount; ++slide) {
        scene.pictures.push_back(LoadTexturePicture(pc, 'g' + std::to_string(slide) + ".pcc"));
    }
}

void SlidesTick(Scene& scene) {
    if (++scene.slideTicks > dropTick) ++scene.slideDrop;
}

void PoseBox(Scene& scene) {
    ObjectRecord& box = scene.engine.objectTable[1];
    box.angleX = WrapDegrees(2 * scene.slideTicks);
    box.angleZ = WrapDegrees(scene.slideTicks / 24 + 60);
    box.scale = 100;
    box.position = MakePoint(0, scene.slideDrop, 0);
}

void AdvanceSlideshow(Scene& scene) {
    for (const FaceNode& node : scene.engine.tree.sortedNodes) {
        if (std::ranges::count(pictureFaces, node.face) > 0) scene.texturedFace = node.face;
    }
    if (scene.texturedFace != scene.previousFace) ++scene.pictureIndex;
    if (scene.pictureIndex == slideCount) scene.pictureIndex = -blankSlides;
    scene.previousFace = scene.texturedFace;
}

PictureQuad PictureSide(const Engine& engine, int face) {
    const auto place = [&](int vertex) {
        const Point16 position = engine.projectedVertices[vertex].position;
        return Point2D{position.x, position.y};
    };
    const Face first = engine.faceTable[face];
    // An object may end in the middle of a side. The missing face is then an empty one.
    const Face second =
        face + 1 < std::ssize(engine.faceTable) ? engine.faceTable[face + 1] : Face{};
    return {place(first.corner2), place(first.corner3), place(second.corner3),
            place(first.corner1)};
}

Point2D Midpoint(Point2D a, Point2D b) {
    return {Wrap16(Wrap16(a.x + b.x) / 2), Wrap16(Wrap16(a.y + b.y) / 2)};
}

void DrawPictureQuad(TextureMapper& mapper, const PictureQuad& quad, const TextureBlock& picture) {
    using enum CornerSet;
    constexpr int leftHalf = 0;
    constexpr int rightHalf = halfPictureWidth;
    const Point2D top = Midpoint(quad.topLeft, quad.topRight);
    const Point2D bottom = Midpoint(quad.bottomLeft, quad.bottomRight);
    DrawTexturedTriangle(mapper, bottom, top, quad.topLeft, leftHalf, upperRight, picture);
    DrawTexturedTriangle(mapper, quad.bottomLeft, quad.topLeft, bottom, leftHalf, lowerLeft,
                         picture);
    DrawTexturedTriangle(mapper, bottom, top, quad.bottomRight, rightHalf, lowerLeft, picture);
    DrawTexturedTriangle(mapper, quad.bottomRight, quad.topRight, top, rightHalf, upperRight,
                         picture);
}

// The picture stays on its side until the other one is drawn, even while that side is turned away.
void DrawSlide(Scene& scene) {
    if (scene.texturedFace == noFace || scene.pictureIndex < 0) return;
    DrawPictureQuad(scene.mapper, PictureSide(scene.engine, scene.texturedFace),
                    scene.pictures[scene.pictureIndex]);
}

bool Finished(const Scene& scene, const SyncRecord& sync) {
    return scene.quitRequested || sync.stopFlag || sync.syncPosition == endPosition ||
           scene.slideTicks >= endTick;
}

}  // namespace

void RunBoxSlides(Machine& pc, SyncTimer& timer) {
    Scene scene;
    LoadBoxScene(pc, scene);
    ScalePalette(pc.vga, ReadPalette(stored::slidesPalette), {1, 255}, fullLevel);
    SetDacColor(pc.vga, 0, backgroundColour);

    InstallTimer(timer);
    SetTickRoutine(timer, [&] { SlidesTick(scene); });
    do {
        if (PollKeyCode(pc) == Key::escape) scene.quitRequested = true;
        PoseBox(scene);
        RenderObjects(scene.engine, scene.mapper.textureBuffer);
        AdvanceSlideshow(scene);
        DrawSlide(scene);
        PresentTextureFrame(scene.mapper, pc.vga);
        FinishPass(pc);
    } while (!Finished(scene, *timer.syncPtr));
    RemoveTimer(timer);
}

}  // namespace dulm::flight
