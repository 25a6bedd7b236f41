/*
 * Checks that archives and PCX pictures are read up to their limits and refused just beyond them.
 * The archives are built in memory, some then damaged with Patched, and placed in a TestPc under
 * the name a.dta. A refused archive must end the program with a message, whereas a refused picture
 * merely yields no value.
 */
#include <gtest/gtest.h>

#include "support/archive_loader.h"
#include "tests/harness.h"

namespace dulm {
namespace {

const std::string corrupted = "zORVA loader: a.dta corrupted...\n";
const std::string notFound = "zORVA loader: file one not found in a.dta...\n";

// The count is at byte 3, the entry's offset at 17, its size at 21 and the trailer at 25.
Blob SmallArchive() {
    return art::EncodeArchive({{"one", {1, 2, 3}}});
}

// Four bytes are overwritten, so a patch at byte 3 also reaches the three bytes after it. The
// offset must leave room for them, because the copy does not check.
Blob Patched(Blob blob, int offset, int value) {
    Blob dword;
    art::PutDword(dword, value);
    std::ranges::copy(dword, blob.begin() + offset);
    return blob;
}

Blob WholeMember(Machine& pc, const std::string& name) {
    FileRange member = OpenArchiveEntry(pc, "a.dta", name);
    return ReadNextBytes(member, 1000);
}

TEST(Archive, FindsTheLastEntryOfExactlyThatName) {
    TestPc pc;
    // The later of the two entries named "one" wins, and neither "ONE" nor "one.qob" counts as a
    // match.
    pc.files["a.dta"] = art::EncodeArchive(
        {{"one", {1}}, {"twelve_chars", {2}}, {"one", {3, 4}}, {"ONE", {5}}, {"one.qob", {6}}});
    EXPECT_EQ(WholeMember(pc, "one"), (Blob{3, 4}));
    // The longer name still finds its entry, so only the first twelve characters count.
    EXPECT_EQ(WholeMember(pc, "twelve_chars_and_more"), Blob{2});
}

TEST(Archive, EveryFailureIsOneLineInTextModeAndExitCode1) {
    // An offset of -1 marks an entry as absent, but -2 is damage. The small archive is 29 bytes
    // long, so a size of 30 from offset 0 ends one byte too late.
    const std::tuple<const char*, std::optional<Blob>, std::string> cases[] = {
        {"no file", std::nullopt, "zORVA loader: file a.dta not found (Have you renamed it???2\n"},
        {"no entries", art::EncodeArchive({}), notFound},
        {"offset -1", Patched(SmallArchive(), 17, -1), notFound},
        {"empty file", Blob{}, corrupted},
        {"only a trailer", Blob(4), corrupted},
        {"directory before the file", Patched(SmallArchive(), 25, -5), corrupted},
        {"directory after the file", Patched(SmallArchive(), 25, 1000), corrupted},
        {"directory cut short", Patched(SmallArchive(), 3, 2), corrupted},
        {"21 entries", art::EncodeArchive({21, {"one", {1}}}), corrupted},
        {"member before the file", Patched(SmallArchive(), 17, -2), corrupted},
        {"member far after the file", Patched(SmallArchive(), 17, 0x7FFF'FFFF), corrupted},
        {"member one byte too long", Patched(SmallArchive(), 21, 30), corrupted},
        {"negative size", Patched(SmallArchive(), 21, -1), corrupted},
    };
    for (const auto& [what, archive, message] : cases) {
        TestPc pc;
        if (archive) pc.files["a.dta"] = *archive;
        const int exitCode = RunProgram(pc, [&](Machine&) {
            // Starting in a graphics mode gives the check for text mode something to prove.
            SetVideoMode(pc.vga, VideoMode::mode13h);
            OpenArchiveEntry(pc, "a.dta", "one");
        });
        EXPECT_EQ(exitCode, 1) << what;
        EXPECT_EQ(pc.console.str(), message) << what;
        EXPECT_EQ(pc.vga.mode, VideoMode::text) << what;
    }
}

TEST(Archive, TwentyEntriesAndAMemberUpToTheLastByteAreFine) {
    TestPc pc;
    pc.files["a.dta"] = art::EncodeArchive({20, {"one", {1}}});
    EXPECT_EQ(LocateArchiveEntry(pc, "a.dta", "one").offset, 19);
    // A size of 29 takes in the directory and the trailer as well, which is allowed.
    pc.files["a.dta"] = Patched(SmallArchive(), 21, 29);
    EXPECT_EQ(WholeMember(pc, "one"), pc.files["a.dta"]);
}

Blob Pcx(std::array<int, 4> bounds, const Blob& data, Byte bitsPerPixel = 8) {
    Blob file{10, 5, 1, bitsPerPixel};
    for (const int bound : bounds) art::PutWord(file, bound);
    file.resize(128);
    for (const Byte byte : data) file.push_back(byte);
    return file;
}

TEST(Pcx, RunsCrossLinesMayBeEmptyAndCarryHighValues) {
    // 0xC0 and 9 give no pixel, 0xC1 lets the high value 0xC5 through, 0xC3 and 7 fill the end of
    // the first row and the start of the second, and of the ten 3s only the two that fit are kept.
    const auto picture =
        DecodePcx(Pcx({10, 20, 13, 21}, {1, 0xC0, 9, 0xC1, 0xC5, 0xC3, 7, 2, 0xCA, 3, 99}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 4);
    EXPECT_EQ(picture->pixels, (Blob{1, 0xC5, 7, 7, 7, 2, 3, 3}));
}

TEST(Pcx, ARunMayBeSplitBetweenTwoReads) {
    Blob data(4002, 1);
    data[4000] = 0xC0 + 40;
    data[4001] = 7;
    Blob pixels(4040, 7);
    std::fill_n(pixels.begin(), 4000, 1);
    EXPECT_EQ(DecodePcx(Pcx({0, 0, 9, 403}, data)).value().pixels, pixels);
}

TEST(Pcx, AcceptsAndRefusesAtTheLimits) {
    // Each pair of 0xFF bytes is a run of 63 pixels, 94,500 in all, so that no size below is
    // refused for want of data.
    const Blob plenty(3000, 0xFF);
    const std::tuple<const char*, Blob, bool> cases[] = {
        {"65000 pixels", Pcx({0, 0, 324, 199}, plenty), true},
        {"65001 pixels", Pcx({0, 0, 140, 460}, plenty), false},
        {"836 wide", Pcx({0, 0, 835, 0}, plenty), true},
        {"837 wide", Pcx({0, 0, 836, 0}, plenty), false},
        {"4 bits", Pcx({0, 0, 1, 1}, plenty, 4), false},
        {"columns reversed", Pcx({5, 0, 4, 1}, plenty), false},
        {"rows reversed", Pcx({0, 5, 1, 3}, plenty), false},
        {"a pixel short", Pcx({0, 0, 1, 1}, {1, 2, 3}), false},
        {"a run without its value", Pcx({0, 0, 1, 1}, {0xC4}), false},
        {"half a header", Blob(60, 8), false},
    };
    for (const auto& [what, file, accepted] : cases) {
        EXPECT_EQ(DecodePcx(file).has_value(), accepted) << what;
    }
}

TEST(Pcx, AShortPictureDoesNotBorrowFromItsNeighbour) {
    TestPc pc;
    // The picture lacks two pixels, and the next member would supply exactly two bytes.
    pc.files["a.dta"] = art::EncodeArchive({{"one", Pcx({0, 0, 1, 1}, {1, 2})}, {"two", {3, 4}}});
    EXPECT_FALSE(LoadArchivePicture(pc, "a.dta", "one"));
}

}  // namespace
}  // namespace dulm
