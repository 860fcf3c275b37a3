// Stop signals from outside end the lab the normal way: the tone stops, the
// display size of start-up comes back and the exit code is 0.

#include "labSession.h"

#include <csignal>
#include <string>

namespace e2e {
namespace {

using namespace testsupport;

class ForcedStop : public LabWithSound, public testing::WithParamInterface<int> {};

TEST_P(ForcedStop, WhileTheTonePlays)
{
    startOnTheBench();
    clickSwitch();
    expectTone(recorder, 400, 1000);

    ASSERT_TRUE(lab->sendSignal(GetParam()));
    expectEndsCleanly(kStopsWithin);
    expectSilence(recorder);
}

INSTANTIATE_TEST_SUITE_P(Signals, ForcedStop, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(sigabbrev_np(info.param));
                         });

TEST_F(ForcedStop, DuringADragWithTheButtonHeld)
{
    startOnTheBench();
    clickSwitch();
    expectTone(recorder, 400, 1000);

    ASSERT_TRUE(lab->pressMicrophone());
    for (const int left : {250, 400, 487})
        ASSERT_TRUE(lab->moveMicrophoneTo(left));
    // The drag is live: the microphone stands at the maximum of order 0.
    expectTone(recorder, 400, 2000);

    ASSERT_TRUE(lab->sendSignal(SIGTERM));
    expectEndsCleanly(kStopsWithin);
    expectSilence(recorder);
    EXPECT_TRUE(lab->releaseMicrophone());
}

} // namespace
} // namespace e2e
