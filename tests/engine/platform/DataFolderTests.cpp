/*
 * Exercises the folder that holds the game's files: which names may form paths, how the folder is
 * created and locked, and how files are replaced. Open returns either a folder or an error text,
 * and the folder holds its lock for as long as the object lives. Each test that writes files works
 * in a temporary folder, and a forked child plays the second running game.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ReadFile;
using testing::TemporaryFolder;

TEST(DataFolder, AcceptsOnlyPlainNames) {
    struct Case {
        std::string_view name;
        bool plain;
    };
    // Only separators, the two dot entries, an empty name and an embedded null are refused; a
    // leading dot or a space is fine. The case with the null gives its length, 3, since a view
    // made from the literal alone would end at "a".
    const Case cases[] = {
        {"prefs.db", true}, {"3.png", true}, {".lock", true},      {"..x", true},        {"a b", true},
        {"", false},        {".", false},    {"..", false},        {"../x", false},      {"a/b", false},
        {"/etc", false},    {"x/", false},   {{"a\0b", 3}, false}, {"levels/..", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolder::IsPlainName(c.name), c.plain) << '"' << std::string(c.name) << '"';
    }
}

TEST(DataFolder, FormsPathsOnlyFromPlainNames) {
    TemporaryFolder temp;
    auto opened = DataFolder::Open(temp.Path());
    ASSERT_TRUE(opened.folder) << opened.error;
    // The parts are checked one by one, and a single bad part yields no path at all, wherever it
    // stands in the list.
    EXPECT_EQ(opened.folder->PathOf({"levels", "3.png"}), temp.Path() / "levels" / "3.png");
    EXPECT_FALSE(opened.folder->PathOf({"levels", "../../escape"}));
    EXPECT_FALSE(opened.folder->PathOf({"..", "x"}));
    EXPECT_FALSE(opened.folder->CreateSubfolder("a/b"));
    // Unlike PathOf, this also makes the directory on disk.
    EXPECT_EQ(opened.folder->CreateSubfolder("levels"), temp.Path() / "levels");
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "levels"));
}

TEST(DataFolder, CreatesAMissingFolderWithItsParents) {
    TemporaryFolder temp;
    const auto path = temp.Path() / "a" / "b" / "nookwise";
    auto opened = DataFolder::Open(path);
    ASSERT_TRUE(opened.folder) << opened.error;
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(DataFolder, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    TemporaryFolder temp;
    auto first = DataFolder::Open(temp.Path());
    ASSERT_TRUE(first.folder) << first.error;

    // flock belongs to the open file, so another process is the honest test of a second running game.
    const pid_t child = ::fork();
    // The child reports only through its exit code, as its test failures would not reach the
    // parent. Leaving with _exit skips destructors and exit handlers, so the inherited copy of the
    // first folder and the test runner are not wound up a second time.
    if (child == 0) {
        auto second = DataFolder::Open(temp.Path());
        const bool refusedClearly =
            !second.folder && second.error.find("in use by another running game") != std::string::npos;
        ::_exit(refusedClearly ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit code, so a normal exit is checked before its value.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Destroying the folder object releases the lock, after which the same path opens again.
    first.folder.reset();
    auto again = DataFolder::Open(temp.Path());
    EXPECT_TRUE(again.folder) << again.error;
}

TEST(DataFolder, RefusesAFolderThatCannotBeMadeOrWritten) {
    TemporaryFolder temp;
    testing::WriteFile(temp / "file", "x");
    // A regular file stands where a parent directory would be needed, so creation fails for every
    // user, root included.
    auto underFile = DataFolder::Open(temp.Path() / "file" / "nookwise");
    EXPECT_FALSE(underFile.folder);
    EXPECT_NE(underFile.error.find("cannot be created"), std::string::npos) << underFile.error;
    // The message has to stay on one line.
    EXPECT_EQ(underFile.error.find('\n'), std::string::npos);

    // /proc refuses new files even to root, for whom permission bits mean nothing.
    auto readOnly = DataFolder::Open("/proc");
    EXPECT_FALSE(readOnly.folder);
    EXPECT_NE(readOnly.error.find("The data folder /proc cannot be written"), std::string::npos) << readOnly.error;
}

TEST(DataFolder, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TemporaryFolder temp;
    const auto target = temp / "photo.png";
    ASSERT_TRUE(DataFolder::WriteFileAtomically(target, "old"));
    // The second content is far longer than the first, so what is read back must be the new file
    // as a whole.
    ASSERT_TRUE(DataFolder::WriteFileAtomically(target, std::string(100000, 'n')));
    EXPECT_EQ(ReadFile(target), std::string(100000, 'n'));
    // Exactly one entry is left, the target; a temporary file left behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);

    std::string error;
    // The parent folder is not created on the way, so the write fails, and the error names the
    // file concerned. The error argument may be left out, as in the calls above.
    EXPECT_FALSE(DataFolder::WriteFileAtomically(temp.Path() / "missing" / "x.png", "data", &error));
    EXPECT_NE(error.find("x.png"), std::string::npos);
}

TEST(DataFolder, DefaultFollowsTheUsersDataHome) {
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), std::filesystem::path("/srv/data/nookwise"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/player", 1);
    // Without XDG_DATA_HOME the path falls back to .local/share under the home directory, as the
    // XDG base directory convention has it.
    EXPECT_EQ(DataFolder::DefaultPath(), std::filesystem::path("/home/player/.local/share/nookwise"));
}

} // namespace
} // namespace engine
