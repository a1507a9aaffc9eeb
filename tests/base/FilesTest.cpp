/*
 * Checks how eng::Files finds, reads and limits files, on a small tree built afresh in a temporary
 * folder for each test. Lookups go through two search roots in order, while reads take a path
 * directly and report failure through their result and an emptied output string. The search roots
 * and the writable folder are shared by the whole process, so TearDown resets both, and a test
 * that changes the environment puts it back itself.
 */
#include "engine/base/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/harness/TempDir.h"

namespace {

using testing_support::TempDir;
using testing_support::writeFile;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(tmp / "first");
        std::filesystem::create_directories(tmp / "second/sub");
        // The same name in both roots with different contents, so the order of the search shows.
        writeFile(tmp / "first/shared.png", "first");
        writeFile(tmp / "second/shared.png", "second");
        writeFile(tmp / "second/sub/only.png", "only");
        // Lies beside the two roots, one level above their contents, as the target for names that
        // try to climb out.
        writeFile(tmp / "secret.txt", "outside the roots");
        // The second root ends with a slash on purpose: a resolved path must still have just one
        // slash at the join.
        eng::Files::setSearchPaths({tmp / "first", tmp / "second/"});
    }
    void TearDown() override {
        eng::Files::setSearchPaths({});
        eng::Files::setWritableDir("");
    }
    TempDir tmp;
};

TEST_F(FilesTest, ResolveTakesTheFirstRootThatHasTheName) {
    EXPECT_EQ(eng::Files::resolve("shared.png"), tmp / "first/shared.png");
    EXPECT_EQ(eng::Files::resolve("sub/only.png"), tmp / "second/sub/only.png");
    EXPECT_EQ(eng::Files::resolve("missing.png"), "");
    EXPECT_EQ(eng::Files::resolve(""), "");
    EXPECT_EQ(eng::Files::resolve("sub"), "") << "a directory is not an asset";
}

TEST_F(FilesTest, NamesThatLeaveTheRootAreNeverJoinedUnderIt) {
    // tmp/first/../secret.txt exists, but the name must not reach it through a root.
    EXPECT_EQ(eng::Files::resolve("../secret.txt"), "");
    // Enters a folder that exists and then climbs two levels, so from the second root it would
    // land on tmp/secret.txt. Looking for a leading ".." alone would miss it.
    EXPECT_EQ(eng::Files::resolve("sub/../../secret.txt"), "");
    // An absolute name is taken as it stands.
    EXPECT_EQ(eng::Files::resolve(tmp / "secret.txt"), tmp / "secret.txt");
    // The ".." stays in the result: an absolute name is not normalised, but the file has to exist,
    // as the next check shows.
    EXPECT_EQ(eng::Files::resolve(tmp / "first/../secret.txt"), tmp / "first/../secret.txt");
    EXPECT_EQ(eng::Files::resolve(tmp / "nothing.txt"), "");
}

TEST_F(FilesTest, ReadAllKeepsEveryByte) {
    // The explicit length keeps the bytes after the NUL, which would otherwise end the string at
    // "a".
    const std::string bytes("a\0b\xff\n\r", 6);
    writeFile(tmp / "bin", bytes);
    // Old contents show that a read replaces the string, and further down that a failed read
    // empties it.
    std::string out = "stale";
    ASSERT_TRUE(eng::Files::readAll(tmp / "bin", out));
    EXPECT_EQ(out, bytes);
    EXPECT_FALSE(eng::Files::readAll(tmp / "none", out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(eng::Files::readAll(tmp.path(), out)) << "a directory";
}

TEST_F(FilesTest, WritableDirIsCreatedWithItsParentsAndEndsWithSlash) {
    eng::Files::setWritableDir(tmp / "a/b/c");
    // The slash is added by the setter or the getter, so a file name can be appended directly.
    EXPECT_EQ(eng::Files::writableDir(), tmp / "a/b/c/");
    struct stat st {};
    ASSERT_EQ(::stat((tmp / "a/b/c").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST_F(FilesTest, WritableDirDefaultsUnderXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", (tmp / "xdg").c_str(), 1);
    eng::Files::setWritableDir("");
    // Read while the variable still points into tmp. The environment is restored before the
    // checks, so a failure cannot leave it changed for later tests.
    std::string dir = eng::Files::writableDir();
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dir, tmp / "xdg/tarvelle/");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

// Each kind of file is read up to its own size; a larger regular file is
// refused from its size alone, a stream as soon as it passes the size.
TEST_F(FilesTest, ReadsAreLimitedBySizePerKind) {
    using eng::FileKind;
    // Stretches a one-byte file with truncate. The added part is a hole on file systems that
    // support it, so the 1 GB case takes almost no disk space.
    auto sparse = [this](const std::string& name, size_t bytes) {
        const std::string path = tmp / name;
        writeFile(path, "x");
        EXPECT_EQ(::truncate(path.c_str(), static_cast<off_t>(bytes)), 0);
        return path;
    };
    struct Case {
        const char* what;
        std::string path;
        FileKind kind;
        bool read;
        const char* why;  // part of the reason given
    };
    const size_t mb = size_t{1} << 20;
    // The first case sits exactly on its limit and must be read, so the limit is inclusive; the
    // sound, particle, script and font cases are each 1 MB over theirs.
    const Case cases[] = {
        {"an image at its limit", sparse("at.png", 32 * mb), FileKind::Image, true, ""},
        {"an image of 1 GB", sparse("big.png", 1024 * mb), FileKind::Image, false,
         "larger than an image may be (32 MB)"},
        {"a sound of 65 MB", sparse("big.mp3", 65 * mb), FileKind::Sound, false, "larger than a sound may be (64 MB)"},
        {"a particle file of 5 MB", sparse("big.plist", 5 * mb), FileKind::Particles, false,
         "larger than a particle file may be (4 MB)"},
        {"a script of 17 MB", sparse("big.script", 17 * mb), FileKind::Script, false,
         "larger than a script may be (16 MB)"},
        {"a font of 33 MB", sparse("big.ttf", 33 * mb), FileKind::Font, false, "larger than a font may be (32 MB)"},
        {"an endless device", "/dev/zero", FileKind::Script, false, "larger than a script may be"},
        {"a directory", tmp / "first", FileKind::Script, false, "directory"},
        {"nothing there", tmp / "none", FileKind::Image, false, "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out = "old", why;
        EXPECT_EQ(eng::Files::readLimited(c.path, c.kind, out, &why), c.read);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        // A refused read must also clear the "old" contents. The accepted image comes back whole,
        // 32 x 1048576 = 33554432 bytes.
        EXPECT_EQ(out.size(), c.read ? eng::maxFileBytes(c.kind) : 0u);
        // The device has no length to report, so a check made before reading has nothing to
        // compare; only the read itself can find it too long.
        if (c.path != "/dev/zero") {
            why.clear();
            EXPECT_EQ(eng::Files::withinLimit(c.path, c.kind, &why), c.read);
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
}

}  // namespace
