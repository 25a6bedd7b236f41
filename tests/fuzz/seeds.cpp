// fuzz_seeds FOLDER: writes one small, sound archive for each of the fuzzer's runs.

#include "tests/fuzz/runs.h"
#include "tests/harness.h"

namespace dulm {
namespace {

// Several names can share the bytes of one member.
struct Content {
    Blob bytes;
    std::vector<std::string> names;
};

// The first byte is the run's number, which the fuzz target reads back. Directory entries are made
// before their content is appended, so archive.size() is the offset where those bytes will start,
// the same for all names that share them. The directory goes last, once every offset is known.
Blob SeedArchive(Byte run, const std::vector<Content>& contents) {
    Blob archive{run};
    std::vector<art::DirectoryEntry> directory;
    for (const auto& [bytes, names] : contents) {
        for (const std::string& name : names) {
            directory.push_back({name, archive.size(), bytes.size()});
        }
        archive.insert(archive.end(), bytes.begin(), bytes.end());
    }
    art::PutDirectory(archive, directory);
    return archive;
}

// The order must follow fuzzRuns, since a list's place becomes the first byte of its seed. The
// array would accept too few lists and leave the rest empty, so a new run needs its list added
// here too.
std::array<std::vector<Content>, fuzzRuns.size()> SeedContents() {
    const Blob object =
        art::EncodeQob(art::Moved(art::Icosahedron(), [](art::Vec point) { return point * 90; }));
    const Blob picture = art::EncodePcx(140, Blob(140 * 40, 1), {});
    std::vector<std::string> slides;
    for (int slide = 0; slide < 15; ++slide) slides.push_back('g' + std::to_string(slide) + ".pcc");
    const Content box{ShippedMember("box2.qob"), {"box2.qob"}};
    return {{
        {{object, {"24.qob"}}},
        {{object, {"o1.qob", "o2.qob", "o3.qob"}},
         {object, {"o4.qob", "o5.qob", "o6.qob", "timeglas.qob"}}},
        {{object, {"wave001.qob", "wave004.qob"}}},
        {{object, {"statbend.qob"}}, {picture, {"statdulm.pcc"}}},
        {{object, {"wave000.qob", "wave001.qob", "wave002.qob", "b1.qob", "b2.qob"}},
         {object, {"wave003.qob", "wave004.qob", "b3.qob", "b4.qob"}},
         {picture, {"light.pcx"}}},
        {box, {picture, slides}},
        {{object, {"box2.qob", "ship2.qob", "sirk5.qob"}},
         {picture, slides},
         {ShippedMember("last2.bin"), {"last2.bin"}}},
    }};
}

}  // namespace
}  // namespace dulm

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    dulm::Byte run = 0;
    for (const auto& contents : dulm::SeedContents()) {
        const std::string path = std::string{argv[1]} + "/seed" + std::to_string(run);
        // run goes up only after the path has used it, so seed0 starts with byte 0 and plays the
        // first run.
        if (!dulm::art::WriteFile(path, dulm::SeedArchive(run++, contents))) return 1;
    }
}
