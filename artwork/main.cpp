// generate ROOT: writes the three archives and every stored block into the source tree at ROOT.
#include <iostream>

#include "artwork/artwork.h"

namespace dulm::art {
namespace {

Blob FirstArchive() {
    // The five phases of the ripple are split between two archives: 1 and 4 go here, 0, 2 and 3
    // into the second.
    std::vector<NamedBlob> members{
        {"wave001.qob", Ripple(1)},
        {"wave004.qob", Ripple(4)},
        {"statbend.qob", Sculpture()},
    };
    for (int slide = 0; slide < 15; ++slide) {
        members.push_back({'g' + std::to_string(slide) + ".pcc", Slide(slide)});
    }
    return EncodeArchive(members);
}

// The picture is passed in because AllFiles also needs the palette that came with it.
Blob SecondArchive(const Blob& lightPicture) {
    std::vector<NamedBlob> members{
        {"wave000.qob", Ripple(0)},  {"wave002.qob", Ripple(2)}, {"wave003.qob", Ripple(3)},
        {"light.pcx", lightPicture}, {"24.qob", Knot()},         {"timeglas.qob", Hourglass()},
        {"box2.qob", Box()},         {"ship2.qob", Ship()},      {"sirk5.qob", Gate()},
    };
    for (int pose = 0; pose < 4; ++pose) {
        // Poses count from 0 but their names from 1, so pose 0 becomes b1.qob and pose 3 becomes
        // b4.qob. The morph shapes below use one number for both.
        members.push_back({'b' + std::to_string(pose + 1) + ".qob", Glider(pose)});
    }
    for (int shape = 1; shape <= 6; ++shape) {
        members.push_back({'o' + std::to_string(shape) + ".qob", MorphShape(shape)});
    }
    return EncodeArchive(members);
}

std::vector<NamedBlob> AllFiles() {
    // Each picture is made once and its two halves are stored apart, the pcx in an archive and the
    // palette in a block of its own. Taking both from the same call keeps them matched.
    const PictureFiles title = TitlePicture();
    const PictureFiles light = LightPicture();
    // The names are relative to ROOT and use forward slashes; main puts the root in front of them.
    return {
        {"data/dulm.dta", FirstArchive()},
        {"data/dulm2.dta", SecondArchive(light.pcx)},
        {"data/dulm3.dta",
         EncodeArchive({{"last2.bin", FlightScript()}, {"statdulm.pcc", title.pcx}})},
        {"support/data/stone_texture.bin", StoneTexture()},
        {"parts/cavern/data/camera_path.bin", CameraPath()},
        {"parts/cavern/data/cavern_height_map.bin", CavernHeightMap()},
        {"parts/cavern/data/cavern_palette.bin", CavernPalette()},
        {"parts/credits/data/caption_pictures.bin", CaptionPictures()},
        {"parts/flight/data/flight_palette.bin", FlightPalette()},
        {"parts/flight/data/slides_palette.bin", SlidesPalette()},
        {"parts/glint/data/end_picture_palette.bin", title.palette},
        {"parts/glint/data/glint_palette.bin", GlintPalette()},
        {"parts/landscape/data/landscape_height_map.bin", LandscapeHeightMap()},
        {"parts/landscape/data/landscape_palette.bin", LandscapePalette()},
        {"parts/landscape/data/light_picture_palette.bin", light.palette},
        {"parts/landscape/data/wave_effect_palette.bin", WaveEffectPalette()},
        {"parts/porthole/data/hole_table.bin", HoleTable()},
    };
}

}  // namespace
}  // namespace dulm::art

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generate ROOT\n";
        return 2;
    }
    // Everything is generated in memory before the first file is written. A failed write ends the
    // run with status 1 and leaves the earlier files in place, so the tree may then hold a mixture
    // of new and old data. Wrong usage gives 2, and reaching the end of main gives 0.
    for (const auto& [name, bytes] : dulm::art::AllFiles()) {
        if (!dulm::art::WriteFile(std::filesystem::path{argv[1]} / name, bytes)) {
            std::cerr << "generate: cannot write " << name << '\n';
            return 1;
        }
    }
}
