/*
 * Runs the art pack through two asset readers, a plain one and an SDL one, and requires the same
 * bytes, refusals and decoded results from both. Some tests call the fixture's own reader objects
 * directly. The others install a fresh reader in the process-wide eng::Assets and then go through
 * the engine's loaders. SetUp points the search path at the pack, so relative names resolve there,
 * and TearDown takes back both global settings. The last test keeps replacing the installed reader
 * while queued images are being decoded.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/sdl/SdlAssetReader.h"
#include "engine/base/Files.h"
#include "engine/particles/EmitterConfig.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PackIndex.h"
#include "engine/render/Texture.h"
#include "tests/harness/TempDir.h"

namespace {

namespace fs = std::filesystem;
using eng::FileKind;
using testing_support::TempDir;
using testing_support::writeFile;

const std::string kPack = TARVELLE_ASSET_DIR;

// What each file of the pack is loaded as.
FileKind kindOf(const std::string& name) {
    // The extension comes with its dot and its case is kept, so "a.png" is an image but "a.PNG"
    // falls through to Index, as does a name without an extension.
    const std::string ext = fs::path(name).extension().string();
    if (ext == ".png") return FileKind::Image;
    if (ext == ".mp3") return FileKind::Sound;
    if (ext == ".plist") return FileKind::Particles;
    if (ext == ".ttf") return FileKind::Font;
    return FileKind::Index;
}

// Every file of the pack, by its name under the root.
std::vector<std::string> packFiles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(kPack))
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), kPack).string());
    // Directory iteration has no defined order. Sorting makes a test that takes only the first
    // images pick the same ones on each run.
    std::sort(names.begin(), names.end());
    return names;
}

// One reader of each sort, called directly and never installed. Tests that need an installed
// reader make another one for eng::Assets.
struct Readers {
    std::unique_ptr<eng::AssetReader> plain = eng::makePlainAssetReader();
    std::unique_ptr<eng::AssetReader> sdl = eng::makeSdlAssetReader();
};

class AssetReaderTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Files::setSearchPaths({kPack}); }
    // Reader and search paths outlive the fixture, so without this a test's last installed reader
    // would carry over into the next test.
    void TearDown() override {
        eng::Assets::setReader(nullptr);
        eng::Files::setSearchPaths({});
    }
    Readers readers;
};

TEST_F(AssetReaderTest, BothReadersReadEveryFileOfThePackByteForByte) {
    const std::vector<std::string> names = packFiles();
    // With an empty folder the loop below would pass without checking anything.
    ASSERT_GT(names.size(), 100u) << "the art pack is not built in " << kPack;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = kPack + "/" + name;
        std::string viaFiles, viaSdl, why;
        ASSERT_TRUE(readers.plain->read(path, kindOf(name), viaFiles, &why)) << why;
        ASSERT_TRUE(readers.sdl->read(path, kindOf(name), viaSdl, &why)) << why;
        // Compared with the size on disk too, since two readers that cut a file short at the same
        // place would still agree with each other.
        EXPECT_EQ(viaSdl.size(), fs::file_size(path));
        // Compared inside EXPECT_TRUE so that a mismatch doesn't print whole binary files.
        EXPECT_TRUE(viaSdl == viaFiles);
        std::string headFiles, headSdl;
        EXPECT_TRUE(readers.plain->readHead(path, 24, headFiles));
        EXPECT_TRUE(readers.sdl->readHead(path, 24, headSdl));
        // substr stops at the end of the string, so for a file under 24 bytes the expected head is
        // the whole file, and readHead must still succeed.
        EXPECT_EQ(headSdl, viaFiles.substr(0, 24));
        EXPECT_EQ(headFiles, headSdl);
        EXPECT_TRUE(readers.plain->exists(path));
        EXPECT_TRUE(readers.sdl->exists(path));
    }
}

TEST_F(AssetReaderTest, NamesResolveAlikeAndWhatIsNoAssetIsNoneForEither) {
    for (const auto* reader : {readers.plain.get(), readers.sdl.get()}) {
        SCOPED_TRACE(reader->name());
        eng::Assets::setReader(reader == readers.plain.get() ? eng::makePlainAssetReader() : eng::makeSdlAssetReader());
        EXPECT_EQ(eng::Assets::resolve("MS_background.png"), kPack + "/MS_background.png");
        EXPECT_EQ(eng::Assets::resolve("fonts/LiberationSans-Regular.ttf"),
                  kPack + "/fonts/LiberationSans-Regular.ttf");
        EXPECT_EQ(eng::Assets::resolve("no-such-image.png"), "");
        EXPECT_EQ(eng::Assets::resolve("fonts"), "") << "a folder is no asset";
        EXPECT_EQ(eng::Assets::resolve("../assets/MS_background.png"), "") << "not joined under the root";
        // Filled beforehand to show that a failed read empties the output instead of leaving the
        // old bytes in it.
        std::string out = "stale", why;
        EXPECT_FALSE(eng::Assets::read(kPack + "/no-such-image.png", FileKind::Image, out, &why));
        EXPECT_EQ(out, "");
        EXPECT_FALSE(why.empty());
        EXPECT_FALSE(eng::Assets::readHead(kPack + "/no-such-image.png", 24, out));
    }
}

TEST_F(AssetReaderTest, EveryKindKeepsItsSizeLimitThroughBothReaders) {
    TempDir tmp;
    // Makes a file of the given length without writing its content: truncate extends an empty
    // file, and the added part reads as zeros. The files live in tmp, which must outlast the reads
    // below.
    auto sparse = [&](const std::string& name, uint64_t bytes) {
        const std::string path = tmp / name;
        writeFile(path, "");
        EXPECT_EQ(::truncate(path.c_str(), static_cast<off_t>(bytes)), 0);
        return path;
    };
    writeFile(tmp / "empty.plist", "");
    struct Case {
        const char* what;
        std::string path;
        FileKind kind;
        bool read;
        const char* why;  // part of the reason given
    };
    // 1024 * mb is 2^30 and still fits a 32-bit size_t, but 5 * 2^30 doesn't, so the 5 GB case is
    // computed in uint64_t. Divided by 2^20 it gives the 5120 MB expected in the message.
    const size_t mb = size_t{1} << 20;
    // The image of exactly 32 MB shows that the limit itself is allowed. /dev/zero never reaches
    // an end, so its read must stop at the limit by counting what arrives.
    const Case cases[] = {
        {"an image at its limit", sparse("at.png", 32 * mb), FileKind::Image, true, ""},
        {"an image of 1 GB", sparse("big.png", 1024 * mb), FileKind::Image, false,
         "is larger than an image may be (32 MB)"},
        // Past what 32 bits count: a 32-bit build must still see its size.
        {"an image of 5 GB", sparse("huge.png", uint64_t{5} << 30), FileKind::Image, false,
         "5120 MB is larger than an image may be (32 MB)"},
        {"a sound of 65 MB", sparse("big.mp3", 65 * mb), FileKind::Sound, false, "larger than a sound may be (64 MB)"},
        {"a particle file of 5 MB", sparse("big.plist", 5 * mb), FileKind::Particles, false,
         "larger than a particle file may be (4 MB)"},
        {"a font of 33 MB", sparse("big.ttf", 33 * mb), FileKind::Font, false, "larger than a font may be (32 MB)"},
        {"a pack index of 5 MB", sparse("big.txt", 5 * mb), FileKind::Index, false,
         "larger than a pack index may be (4 MB)"},
        {"an endless device", "/dev/zero", FileKind::Particles, false, "larger than a particle file may be"},
        {"an empty file", tmp / "empty.plist", FileKind::Particles, true, ""},
        {"a folder", tmp.path(), FileKind::Image, false, ""},
    };
    for (const auto* reader : {readers.plain.get(), readers.sdl.get()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader->name()) + ": " + c.what);
            std::string out = "old", why;
            EXPECT_EQ(reader->read(c.path, c.kind, out, &why), c.read);
            // A case with an empty reason matches at position 0, so it accepts whatever the reader
            // says.
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
            // Only the image at its limit yields bytes, 32 * 2^20 = 33554432. The empty file
            // succeeds with none, and each refused read must have cleared "old".
            EXPECT_EQ(out.size(), c.read && c.kind == FileKind::Image ? eng::maxFileBytes(c.kind) : 0u);
            if (c.path != "/dev/zero") {
                // Existence doesn't depend on size: the oversized files exist although reading
                // them is refused.
                EXPECT_EQ(reader->exists(c.path), c.path != tmp.path()) << "a folder is none";
            }
        }
    }
}

// The engine's loaders give the same results whichever reader is installed.
struct Loaded {
    // Filled in step with sizes, so the same index means the same picture in both.
    std::vector<eng::Image> images;
    std::vector<std::pair<int, int>> sizes;
    std::vector<std::string> packImages;
    std::vector<float> emitterRates;
};

Loaded loadThroughTheEngine(const std::vector<std::string>& names) {
    Loaded out;
    for (const std::string& name : names) {
        const std::string path = eng::Assets::resolve(name);
        if (kindOf(name) == FileKind::Image) {
            eng::Image image;
            // EXPECT rather than ASSERT, which can't be used in a function that returns a value. A
            // failed load still adds its entry, which keeps the lists aligned.
            EXPECT_TRUE(eng::loadPng(path, image)) << name;
            out.images.push_back(std::move(image));
            int w = 0, h = 0;
            EXPECT_TRUE(eng::pngSize(path, w, h)) << name;
            out.sizes.emplace_back(w, h);
        } else if (kindOf(name) == FileKind::Particles) {
            eng::EmitterConfig config;
            EXPECT_TRUE(eng::loadEmitterConfig(name, config)) << name;
            out.emitterRates.push_back(config.emissionRate);
        }
    }
    eng::PackIndex index;
    index.load();
    out.packImages = index.imagesStartingWith("");
    return out;
}

TEST_F(AssetReaderTest, ImagesParticlesAndThePackIndexLoadAlikeThroughEither) {
    std::vector<std::string> names;
    for (const std::string& name : packFiles())
        if (name.rfind("GV_", 0) == 0 || name.rfind("MS_", 0) == 0 || kindOf(name) == FileKind::Particles)
            names.push_back(name);
    ASSERT_GT(names.size(), 10u);
    eng::Assets::setReader(eng::makePlainAssetReader());
    const Loaded plain = loadThroughTheEngine(names);
    eng::Assets::setReader(eng::makeSdlAssetReader());
    const Loaded sdl = loadThroughTheEngine(names);
    ASSERT_EQ(plain.images.size(), sdl.images.size());
    for (size_t i = 0; i < plain.images.size(); ++i) {
        EXPECT_EQ(plain.images[i].width, sdl.images[i].width);
        EXPECT_TRUE(plain.images[i].rgba == sdl.images[i].rgba) << i;
        // The size pngSize gave under one reader must match the picture decoded under the other.
        EXPECT_EQ(plain.sizes[i], std::make_pair(sdl.images[i].width, sdl.images[i].height));
    }
    EXPECT_EQ(plain.sizes, sdl.sizes);
    // Two empty lists would compare equal, so each comparison first needs something in it.
    EXPECT_FALSE(plain.packImages.empty());
    EXPECT_EQ(plain.packImages, sdl.packImages);
    EXPECT_FALSE(plain.emitterRates.empty());
    EXPECT_EQ(plain.emitterRates, sdl.emitterRates);
}

// The preload worker reads through the installed reader off the main
// thread, while the main thread reads and even swaps the reader.
TEST_F(AssetReaderTest, TheDecoderWorkerReadsThroughTheReaderWhileTheMainThreadSwapsIt) {
    std::vector<std::string> paths;
    for (const std::string& name : packFiles())
        if (kindOf(name) == FileKind::Image && paths.size() < 40) paths.push_back(kPack + "/" + name);
    // Decoded before the worker and the swapping start, as the reference for what the decoder
    // delivers.
    std::vector<eng::Image> expected(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) ASSERT_TRUE(eng::loadPng(paths[i], expected[i]));

    eng::Assets::setReader(eng::makeSdlAssetReader());
    eng::ImageDecoder decoder;
    for (const std::string& path : paths) decoder.request(path, path, false);
    std::atomic<bool> done{false};
    // Swapping has its own thread, leaving this one free to collect images. Even rounds install
    // the plain reader and odd ones the SDL reader, and each round reads one image, wrapping round
    // at the end of the list.
    std::thread swapper([&] {
        for (int n = 0; !done; ++n) {
            eng::Assets::setReader(n % 2 ? eng::makeSdlAssetReader() : eng::makePlainAssetReader());
            std::string bytes;
            EXPECT_TRUE(eng::Assets::read(paths[static_cast<size_t>(n) % paths.size()], FileKind::Image, bytes));
        }
    });
    for (size_t i = 0; i < paths.size(); ++i) {
        eng::Image image;
        std::string error;
        ASSERT_TRUE(decoder.take(paths[i], image, error)) << error;
        EXPECT_EQ(image.width, expected[i].width);
        EXPECT_TRUE(image.rgba == expected[i].rgba) << paths[i];
    }
    // Set before the join, because the swapper loops until it sees this. It uses paths and done by
    // reference, so it must have ended before they go out of scope.
    done = true;
    swapper.join();
}

}  // namespace
