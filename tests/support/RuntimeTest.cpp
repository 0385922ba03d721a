/*
 * Keeps one runtime at a time on a host that outlives it, which is how storage survives `restart`.
 */
#include "support/RuntimeTest.h"

namespace rollgrave::test {

RuntimeTest::RuntimeTest() {
    runtime_.emplace(host);
}

RuntimeTest::~RuntimeTest() {
    EXPECT_THAT(host.takeProblems(), testing::IsEmpty());
}

void RuntimeTest::restart() {
    runtime_->exit();
    runtime_.reset();
    runtime_.emplace(host);
}

} // namespace rollgrave::test
