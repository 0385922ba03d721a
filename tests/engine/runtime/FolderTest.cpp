/*
 * Writes, appends and reads files in a temporary folder while steps are made to fail, power cuts
 * are simulated and names try to lead outside. `PowerCut` stands between `Folder` and the system:
 * it makes the real calls and keeps a model of what the disk would hold if the power went after
 * each one. The other tests look at the real files. Each test gets a fresh folder inside a fresh
 * parent, so files can also be placed beside the folder.
 */
#include "engine/runtime/Folder.h"

#include "host/headless/TemporaryFolder.h"

#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace rollgrave::test {

namespace {

/// Makes each call, and keeps what a power cut would leave of each file that the calls reach: what is written to a
/// file is kept once the file is flushed, and a name that a rename gives once its folder is flushed; until then, the
/// disk may hold either. A file that was there before the first call is whole on the disk.
class PowerCut final : public Folder::SystemCalls {
public:
    /// Each content that the file at `path` may hold after a cut now; "none" for no file.
    std::set<std::string> survivors(const std::string& path) {
        // Makes sure that both maps have an entry for the path, as `at` below throws for one that
        // is absent.
        known(path);
        std::set<std::string> contents;
        // Name and content are flushed separately, so up to four outcomes are joined. If a new
        // file were renamed over "save" before its own flush, its content would be flushed "" and
        // written "new", and the set would gain an empty file.
        for (const auto* names : {&names_, &flushedNames_}) {
            if (const std::shared_ptr<Content>& content = names->at(path); !content) {
                contents.insert("none");
            } else {
                contents.insert({content->flushed, content->written});
            }
        }
        return contents;
    }

    /// What `survivors` gave before and after each call.
    std::vector<std::set<std::string>> cuts;
    // The full path whose survivors are recorded after each call. While it is empty, nothing is
    // recorded.
    std::string watched;

    int open(const char* path, int flags, mode_t mode) override {
        // Looked up before the real call, which may create or empty the file, so that the old
        // content can still be read.
        std::shared_ptr<Content> content = flags & O_DIRECTORY ? nullptr : known(path);
        const int descriptor = SystemCalls::open(path, flags, mode);
        if (descriptor >= 0 && (flags & O_DIRECTORY)) {
            folders_[descriptor] = path;
        } else if (descriptor >= 0) {
            if (!content || (flags & O_TRUNC)) {
                content = content ? content : std::make_shared<Content>();
                // Emptying touches just the written side. The flushed side keeps the old bytes, as
                // a cut could still bring them back.
                content->written.clear();
            }
            // `flushedNames_` is left alone, so a file just created may still be gone after a cut
            // until its folder is flushed.
            names_[path] = files_[descriptor] = content;
        }
        cut();
        return descriptor;
    }
    ssize_t write(int descriptor, const void* bytes, std::size_t size) override {
        const ssize_t count = SystemCalls::write(descriptor, bytes, size);
        if (count > 0) {
            // Adds the bytes that the system took, which may be fewer than were asked for. They
            // are taken to land at the end of the file, so the model fits emptied files and
            // appends, not writes at other offsets.
            files_.at(descriptor)->written.append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
        }
        cut();
        return count;
    }
    int fsync(int descriptor) override {
        const int result = SystemCalls::fsync(descriptor);
        if (result == 0 && folders_.contains(descriptor)) {
            // Flushing a folder settles the names directly in it, gone ones included, but not the
            // content of the files. Paths are compared as spelled, so the folder has to be opened
            // by the same spelling as in the files' paths.
            for (const auto& [path, content] : names_) {
                if (std::filesystem::path(path).parent_path() == folders_[descriptor]) {
                    flushedNames_[path] = content;
                }
            }
        } else if (result == 0) {
            // Flushing a file settles its content but not its name.
            files_.at(descriptor)->flushed = files_.at(descriptor)->written;
        }
        cut();
        return result;
    }
    int rename(const char* from, const char* to) override {
        // Both names are looked up first, since after the real rename the old content of the
        // target could no longer be read.
        known(from);
        known(to);
        const int result = SystemCalls::rename(from, to);
        if (result == 0) {
            // The content is shared, not copied, so a write through a descriptor that is still
            // open shows under the new name.
            names_[to] = names_[from];
            names_[from] = nullptr;
        }
        cut();
        return result;
    }
    int close(int descriptor) override {
        // The system reuses descriptor numbers. If a folder's number stayed here, `fsync` would
        // take a later file with that number for the folder.
        files_.erase(descriptor);
        folders_.erase(descriptor);
        return SystemCalls::close(descriptor);
    }

private:
    struct Content {
        std::string flushed;
        std::string written;
    };

    /// The content that `path` names now, taking a file met for the first time as whole on the disk.
    std::shared_ptr<Content> known(const std::string& path) {
        if (!names_.contains(path)) {
            std::shared_ptr<Content> content;
            // `Folder` refuses absolute names, so the leading slash is dropped and the rest is
            // read relative to the root.
            if (const auto bytes = Folder("/").read(path.substr(1))) {
                const std::string text(bytes->begin(), bytes->end());
                // Flushed and written start out equal, so a cut cannot change a file that was
                // there before.
                content = std::make_shared<Content>(Content{text, text});
            }
            names_[path] = flushedNames_[path] = content;
        }
        return names_[path];
    }
    void cut() {
        if (!watched.empty()) {
            cuts.push_back(survivors(watched));
        }
    }

    std::map<std::string, std::shared_ptr<Content>> names_;        ///< By path, as the files stand.
    std::map<std::string, std::shared_ptr<Content>> flushedNames_; ///< By path, as a cut would leave them.
    std::map<int, std::shared_ptr<Content>> files_;                ///< By descriptor.
    std::map<int, std::string> folders_;                           ///< By descriptor.
};

} // namespace

class FolderTest : public testing::Test {
protected:
    // Declared before `folder`, whose initializer needs its path.
    host::TemporaryFolder parent;
    Folder folder{parent.path() + "/storage"};
};

TEST_F(FolderTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    using Step = Folder::WriteStep;
    ASSERT_TRUE(folder.write("save", asBytes("old")));
    for (const Step failing : {Step::Create, Step::Write, Step::Flush, Step::Rename}) {
        // Returning true makes that step fail, so each pass breaks the write one step later.
        folder.injectFaults([failing](std::string_view, Step step) { return step == failing; });
        EXPECT_THAT(folder.write("save", asBytes("new")).error, testing::HasSubstr("cannot write \"save\""));
        EXPECT_EQ(folder.read("save"), toBytes("old"));
        // The single entry is "save" itself, so a failed write leaves no half-made file beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
    folder.injectFaults(nullptr);
    EXPECT_TRUE(folder.write("save", asBytes("new")));
    EXPECT_EQ(folder.read("save"), toBytes("new"));
}

TEST_F(FolderTest, AFileHoldsItsOldOrItsNewContentThroughAPowerCutAndTheNewOnceTheWriteIsDone) {
    ASSERT_TRUE(folder.write("save", asBytes("old")));
    ASSERT_TRUE(folder.append("log", asBytes("ab")));
    PowerCut disk;
    // Set after the first writes, so the model takes both files as whole on the disk.
    folder.useSystemCalls(disk);
    const auto watch = [&](const char* name) {
        disk.watched = *folder.pathOf(name);
        disk.cuts.clear();
    };
    using Contents = std::set<std::string>;

    watch("save");
    ASSERT_TRUE(folder.write("save", asBytes("new")));
    EXPECT_THAT(disk.cuts, testing::Each(testing::IsSubsetOf(Contents{"old", "new"})))
        << "a cut while the file is replaced, by the contents that it may leave after each call";
    EXPECT_EQ(disk.survivors(disk.watched), Contents{"new"}) << "a cut once the write is done";

    // A part of an append may survive, so only the end counts.
    watch("log");
    ASSERT_TRUE(folder.append("log", asBytes("cd")));
    EXPECT_EQ(disk.survivors(disk.watched), Contents{"abcd"}) << "a cut once the append is done";

    watch("fresh");
    ASSERT_TRUE(folder.write("fresh", asBytes("first")));
    // An empty "fresh" is not among the allowed outcomes: the name may appear only together with
    // its content.
    EXPECT_THAT(disk.cuts, testing::Each(testing::IsSubsetOf(Contents{"none", "first"})));
    EXPECT_EQ(disk.survivors(disk.watched), Contents{"first"});
}

TEST_F(FolderTest, AnAppendAddsAtTheEndAndAFailedOneAddsNothing) {
    using Step = Folder::WriteStep;
    ASSERT_TRUE(folder.append("log", asBytes("ab")));
    ASSERT_TRUE(folder.append("log", asBytes("cd")));
    // `Flush` fails after bytes have reached the file, so an append has to take back what it
    // wrote.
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
    // Neither a link nor a path that climbs out may carry an append outside the folder.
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
    // The empty name and "." stand for the folder itself and are refused as well.
    for (const char* name : {"../outside", "sub/../../outside", "/etc/passwd", "", "."}) {
        EXPECT_FALSE(folder.read(name)) << name;
        EXPECT_FALSE(folder.write(name, {})) << name;
        EXPECT_FALSE(folder.remove(name)) << name;
        EXPECT_FALSE(folder.rename("sub/file", name)) << name;
    }
    // A folder is there but cannot be read as a file, so this throws instead of giving the empty
    // result of a missing file.
    EXPECT_THROW(folder.read("sub"), StorageError);
}

TEST_F(FolderTest, ReadsOnlyPlainFilesOfABearableSize) {
    ASSERT_TRUE(folder.write("plain", asBytes("kept")));
    ASSERT_TRUE(Folder(parent.path()).write("outside", asBytes("secret")));
    const std::filesystem::path inside = folder.path();
    // Opening a pipe for reading normally waits for a writer, so a plain open would hang the test
    // here.
    ASSERT_EQ(::mkfifo((inside / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", inside / "endless");
    std::filesystem::create_symlink(parent.path() + "/outside", inside / "linked");
    // Leads to a file inside the folder and is refused all the same: links are not followed
    // wherever they point.
    std::filesystem::create_symlink("plain", inside / "alias");
    ASSERT_TRUE(folder.write("huge", {}));
    std::filesystem::resize_file(*folder.pathOf("huge"), Folder::MAX_READ_BYTES + 1); // sparse: takes no room

    for (const char* name : {"pipe", "endless", "linked", "alias", "huge"}) {
        EXPECT_THROW(folder.read(name), StorageError) << name;
    }
    // The limit itself is still allowed; one byte more is not.
    std::filesystem::resize_file(*folder.pathOf("huge"), Folder::MAX_READ_BYTES);
    EXPECT_EQ(folder.read("huge")->size(), Folder::MAX_READ_BYTES);
    EXPECT_EQ(folder.read("plain"), toBytes("kept"));
    EXPECT_EQ(folder.read("missing"), std::nullopt);
}

} // namespace rollgrave::test
