#include "host/headless/HeadlessHost.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <stdexcept>

namespace rollgrave::test {

using host::HeadlessHost;
using testing::HasSubstr;

// Two copies of the game on one saved game would each write over what the other stored.
TEST(HeadlessHostTest, HoldsItsStorageFolderAgainstASecondCopyUntilItEnds) {
    const host::TemporaryFolder outer;
    const std::string folder = outer.path() + "/storage";
    std::optional<HeadlessHost> first;
    first.emplace(HeadlessHost::Setup{.storageFolder = folder});
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    EXPECT_THAT([&] { HeadlessHost second(HeadlessHost::Setup{.storageFolder = folder}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_NO_THROW(HeadlessHost{}) << "a temporary folder is nobody else's";

    first.reset();
    EXPECT_NO_THROW(HeadlessHost(HeadlessHost::Setup{.storageFolder = folder}));
}

} // namespace rollgrave::test
