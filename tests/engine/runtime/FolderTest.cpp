#include "engine/runtime/Folder.h"

#include "host/headless/TemporaryFolder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace rollgrave::test {

class FolderTest : public testing::Test {
protected:
    host::TemporaryFolder parent;
    Folder folder{parent.path() + "/storage"};
};

TEST_F(FolderTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    using Step = Folder::WriteStep;
    ASSERT_TRUE(folder.write("save", asBytes("old")));
    for (const Step failing : {Step::Create, Step::Write, Step::Flush, Step::Rename}) {
        folder.injectFaults([failing](std::string_view, Step step) { return step == failing; });
        EXPECT_THAT(folder.write("save", asBytes("new")).error, testing::HasSubstr("cannot write \"save\""));
        EXPECT_EQ(folder.read("save"), toBytes("old"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
    folder.injectFaults(nullptr);
    EXPECT_TRUE(folder.write("save", asBytes("new")));
    EXPECT_EQ(folder.read("save"), toBytes("new"));
}

TEST_F(FolderTest, AnAppendAddsAtTheEndAndAFailedOneAddsNothing) {
    using Step = Folder::WriteStep;
    ASSERT_TRUE(folder.append("log", asBytes("ab")));
    ASSERT_TRUE(folder.append("log", asBytes("cd")));
    for (const Step failing : {Step::Create, Step::Write, Step::Flush}) {
        folder.injectFaults([failing](std::string_view, Step step) { return step == failing; });
        EXPECT_THAT(folder.append("log", asBytes("ef")).error, testing::HasSubstr("cannot append to \"log\""));
        EXPECT_EQ(folder.read("log"), toBytes("abcd"));
    }
    folder.injectFaults(nullptr);
    EXPECT_TRUE(folder.append("log", asBytes("ef")));
    EXPECT_EQ(folder.read("log"), toBytes("abcdef"));

    ASSERT_TRUE(Folder(parent.path()).write("outside", asBytes("x")));
    std::filesystem::create_symlink(parent.path() + "/outside", *folder.pathOf("link"));
    EXPECT_FALSE(folder.append("link", asBytes("y")));
    EXPECT_FALSE(folder.append("../outside", asBytes("y")));
    EXPECT_EQ(Folder(parent.path()).read("outside"), toBytes("x"));
}

TEST_F(FolderTest, KeepsFilesPrivateAndInside) {
    using std::filesystem::perms;
    ASSERT_TRUE(folder.write("sub/file", {}));
    EXPECT_EQ(std::filesystem::status(folder.path()).permissions(), perms::owner_all);
    EXPECT_EQ(std::filesystem::status(*folder.pathOf("sub/file")).permissions(),
              perms::owner_read | perms::owner_write);

    ASSERT_TRUE(Folder(parent.path()).write("outside", {}));
    for (const char* name : {"../outside", "sub/../../outside", "/etc/passwd", "", "."}) {
        EXPECT_FALSE(folder.read(name)) << name;
        EXPECT_FALSE(folder.write(name, {})) << name;
        EXPECT_FALSE(folder.remove(name)) << name;
        EXPECT_FALSE(folder.rename("sub/file", name)) << name;
    }
    EXPECT_THROW(folder.read("sub"), StorageError);
}

TEST_F(FolderTest, ReadsOnlyPlainFilesOfABearableSize) {
    ASSERT_TRUE(folder.write("plain", asBytes("kept")));
    ASSERT_TRUE(Folder(parent.path()).write("outside", asBytes("secret")));
    const std::filesystem::path inside = folder.path();
    ASSERT_EQ(::mkfifo((inside / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", inside / "endless");
    std::filesystem::create_symlink(parent.path() + "/outside", inside / "linked");
    std::filesystem::create_symlink("plain", inside / "alias");
    ASSERT_TRUE(folder.write("huge", {}));
    std::filesystem::resize_file(*folder.pathOf("huge"), Folder::MAX_READ_BYTES + 1); // sparse: takes no room

    for (const char* name : {"pipe", "endless", "linked", "alias", "huge"}) {
        EXPECT_THROW(folder.read(name), StorageError) << name;
    }
    std::filesystem::resize_file(*folder.pathOf("huge"), Folder::MAX_READ_BYTES);
    EXPECT_EQ(folder.read("huge")->size(), Folder::MAX_READ_BYTES);
    EXPECT_EQ(folder.read("plain"), toBytes("kept"));
    EXPECT_EQ(folder.read("missing"), std::nullopt);
}

} // namespace rollgrave::test
