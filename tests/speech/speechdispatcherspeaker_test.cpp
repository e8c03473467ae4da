// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechdispatcherspeaker.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fakessipservice.h"

namespace speech {
namespace {

using namespace std::chrono_literals;
using Manner = FakeSsipService::Manner;
using Texts = std::vector<std::string>;

template <typename Action>
std::chrono::milliseconds Timed(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

template <typename Condition>
bool WaitFor(Condition&& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Far below the bound, far above what a local connection attempt takes.
constexpr auto kAtOnce = 300ms;
// The bound and some slack for a loaded machine.
constexpr auto kWithinBound = SpeechDispatcherSpeaker::kHandOverBound + 500ms;
// Closing gives a hung service a short moment, never the bound.
constexpr auto kClosing = 700ms;

// Each test has its own socket, named by the standard setting the speaker reads.
class SpeechDispatcherSpeakerTest : public testing::Test {
protected:
    void SetUp() override {
        char directory[] = "/tmp/ruskapo-ssip-XXXXXX";
        ASSERT_NE(mkdtemp(directory), nullptr);
        m_directory = directory;
        m_socketPath = m_directory + "/ssip.sock";
        setenv("SPEECHD_ADDRESS", ("unix_socket:" + m_socketPath).c_str(), 1);
    }
    void TearDown() override {
        unlink(m_socketPath.c_str());
        rmdir(m_directory.c_str());
    }

    std::unique_ptr<FakeSsipService> StartService(Manner manner = Manner::Answer) {
        return std::make_unique<FakeSsipService>(m_socketPath, manner);
    }

    std::string m_directory;
    std::string m_socketPath;
};

TEST_F(SpeechDispatcherSpeakerTest, SentencesReachTheServiceInOrderWithoutTheEndMark) {
    const auto service = StartService();
    {
        SpeechDispatcherSpeaker speaker;
        speaker.BringToFront();
        for (const char* sentence :
             {"いらっしゃいませ\\", "品物を、選んでください。\\", "150円になります\\",
              "お金が足りません。\\", "お金が多すぎます\\", "ありがとうございました。\\",
              "お買いあげ、ありがとうございました。\\"}) {
            speaker.SpeakText(sentence);
        }
        // Each call returned only once the service had queued its sentence.
        EXPECT_EQ(service->Texts(),
                  (Texts{"いらっしゃいませ", "品物を、選んでください。", "150円になります",
                         "お金が足りません。", "お金が多すぎます", "ありがとうございました。",
                         "お買いあげ、ありがとうございました。"}));
    }
    EXPECT_EQ(service->Connections(), 1);
    const Texts commands = service->Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SET SELF LANGUAGE ja"), commands.end());
    // Any other priority would let a sentence cancel the ones before it.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "SET SELF PRIORITY MESSAGE"), 7);
}

TEST_F(SpeechDispatcherSpeakerTest, EmptyAndBrokenTextsNeverReachTheService) {
    const auto service = StartService();
    SpeechDispatcherSpeaker speaker;
    for (const char* sentence : {"\\", "", "あ\xFFい\\", "\xE3\x81\\", "おわり\\"}) {
        speaker.SpeakText(sentence);
    }
    EXPECT_EQ(service->Texts(), (Texts{"あい", "おわり"}));
}

TEST_F(SpeechDispatcherSpeakerTest, WithoutAServiceTheShopGoesOnAtOnce) {
    const auto spent = Timed([] {
        SpeechDispatcherSpeaker speaker;
        speaker.BringToFront();
        speaker.SpeakText("いらっしゃいませ\\");
        speaker.BringToFront();
        speaker.SpeakText("品物を、選んでください。\\");
    });
    EXPECT_LT(spent, kAtOnce);
}

class HungServiceTest : public SpeechDispatcherSpeakerTest,
                        public testing::WithParamInterface<Manner> {};

TEST_P(HungServiceTest, NoCallWaitsLongerThanTheBound) {
    const auto service = StartService(GetParam());
    auto speaker = std::make_unique<SpeechDispatcherSpeaker>();
    speaker->BringToFront();
    EXPECT_LT(Timed([&] { speaker->SpeakText("いらっしゃいませ\\"); }), kWithinBound);
    speaker->BringToFront();
    EXPECT_LT(Timed([&] { speaker->SpeakText("品物を、選んでください。\\"); }), kWithinBound);
    // The shop can close while the service still holds its worker.
    EXPECT_LT(Timed([&] { speaker.reset(); }), kClosing);
    EXPECT_TRUE(service->Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Manners, HungServiceTest,
                         testing::Values(Manner::Silent, Manner::SilentOnSpeak),
                         [](const testing::TestParamInfo<Manner>& manner) {
                             return manner.param == Manner::Silent ? "FromTheStart"
                                                                   : "AfterTheSetUp";
                         });

TEST_F(SpeechDispatcherSpeakerTest, AServiceThatHungIsUsedAgainOnceItAnswers) {
    const auto service = StartService(Manner::SilentOnSpeak);
    SpeechDispatcherSpeaker speaker(500ms);
    speaker.SpeakText("いらっしゃいませ\\");
    service->SetManner(Manner::Answer);
    speaker.SpeakText("品物を、選んでください。\\");
    EXPECT_EQ(service->Texts(), (Texts{"品物を、選んでください。"}));
}

TEST_F(SpeechDispatcherSpeakerTest, ASentenceGivenUpIsNeverReadLate) {
    const auto service = StartService(Manner::SlowGreeting);
    SpeechDispatcherSpeaker speaker(FakeSsipService::kGreetingDelay / 2);
    speaker.SpeakText("いらっしゃいませ\\");
    // The language follows the late answer to the greeting: the connection is up after all.
    EXPECT_TRUE(WaitFor([&] {
        const Texts commands = service->Commands();
        return std::find(commands.begin(), commands.end(), "SET SELF LANGUAGE ja") !=
               commands.end();
    }));
    speaker.SpeakText("品物を、選んでください。\\");
    EXPECT_EQ(service->Texts(), (Texts{"品物を、選んでください。"}));
}

TEST_F(SpeechDispatcherSpeakerTest, AServiceThatRestartsBetweenSentencesGetsTheNextOne) {
    auto first = StartService();
    SpeechDispatcherSpeaker speaker;
    speaker.SpeakText("いらっしゃいませ\\");
    first->Stop();
    const auto second = StartService();
    speaker.SpeakText("品物を、選んでください。\\");
    EXPECT_EQ(first->Texts(), (Texts{"いらっしゃいませ"}));
    EXPECT_EQ(second->Texts(), (Texts{"品物を、選んでください。"}));
}

TEST_F(SpeechDispatcherSpeakerTest, AServiceThatComesBackIsFoundAgainByBringToFront) {
    auto first = StartService();
    SpeechDispatcherSpeaker speaker;
    speaker.SpeakText("いらっしゃいませ\\");
    first->Stop();
    EXPECT_LT(Timed([&] { speaker.SpeakText("品物を、選んでください。\\"); }), kAtOnce);

    const auto second = StartService();
    speaker.BringToFront();
    EXPECT_TRUE(WaitFor([&] { return second->Connections() == 1; }));
    speaker.SpeakText("150円になります\\");
    EXPECT_EQ(first->Texts(), (Texts{"いらっしゃいませ"}));
    EXPECT_EQ(second->Texts(), (Texts{"150円になります"}));
}

TEST_F(SpeechDispatcherSpeakerTest, AServiceThatBreaksOffDuringASentenceDoesNotEndTheShop) {
    const auto service = StartService(Manner::DropOnData);
    SpeechDispatcherSpeaker speaker;
    // Writing the text to the broken connection raises SIGPIPE, which must not end the program.
    speaker.SpeakText("いらっしゃいませ\\");
    service->SetManner(Manner::Answer);
    speaker.SpeakText("品物を、選んでください。\\");
    EXPECT_EQ(service->Texts(), (Texts{"品物を、選んでください。"}));
    EXPECT_EQ(service->Connections(), 2);
}

}  // namespace
}  // namespace speech
