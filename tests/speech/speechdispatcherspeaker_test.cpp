// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechdispatcherspeaker.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fakessipservice.h"
#include "spokentext.h"

namespace speech {
namespace {

using namespace std::chrono_literals;
using Manner = FakeSsipService::Manner;
using Texts = std::vector<std::string>;

template <typename Action>
std::chrono::milliseconds timed(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

template <typename Condition>
bool waitFor(Condition&& condition, std::chrono::milliseconds limit = 2s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// Far below the bound, far above what a local connection attempt takes.
constexpr auto kAtOnce = 300ms;
// A click that speaks, once the shop has stopped waiting for a service.
constexpr auto kClick = 50ms;
// The bound and some slack for a loaded machine.
constexpr auto kWithinBound = SpeechDispatcherSpeaker::kHandOverBound + 500ms;
// Closing gives a hung service a short moment, never the bound.
constexpr auto kClosing = 700ms;
// A service that answers again is used again within this.
constexpr auto kResumes = 2s;

// Each test has its own socket, named by the standard setting the speaker reads, and its own
// command that starts a service (by default one that does not exist).
class SpeechDispatcherSpeakerTest : public testing::Test {
protected:
    void SetUp() override {
        char directory[] = "/tmp/ruskapo-ssip-XXXXXX";
        ASSERT_NE(mkdtemp(directory), nullptr);
        m_directory = directory;
        m_socketPath = m_directory + "/ssip.sock";
        setenv("SPEECHD_ADDRESS", ("unix_socket:" + m_socketPath).c_str(), 1);
        setenv("SPEECHD_CMD", (m_directory + "/no-such-service").c_str(), 1);
    }
    void TearDown() override {
        for (const char* name : {"ssip.sock", "start", "started", "starter.pid"}) {
            unlink((m_directory + "/" + name).c_str());
        }
        rmdir(m_directory.c_str());
        unsetenv("SPEECHD_CMD");
    }

    std::unique_ptr<FakeSsipService> startService(Manner manner = Manner::Answer) {
        return std::make_unique<FakeSsipService>(m_socketPath, manner);
    }

    // The command that starts a service: a shell script that notes each start with its
    // arguments in "started" and then runs `body`.
    void useStarter(const std::string& body) {
        const std::string path = m_directory + "/start";
        std::ofstream script(path);
        script << "#!/bin/sh\necho \"$*\" >> '" << m_directory << "/started'\necho $$ > '"
               << m_directory << "/starter.pid'\n"
               << body << "\n";
        script.close();
        chmod(path.c_str(), 0755);
        setenv("SPEECHD_CMD", path.c_str(), 1);
    }
    int starts() const {
        const std::string started = readFile(m_directory + "/started");
        return static_cast<int>(std::count(started.begin(), started.end(), '\n'));
    }

    std::string m_directory;
    std::string m_socketPath;
};

// A sentence without a reading, as the service gets it.
std::string said(const std::string& written) {
    return "<speak>" + written + "</speak>";
}

Texts said(std::initializer_list<std::string> written) {
    Texts texts;
    for (const std::string& sentence : written) {
        texts.push_back(said(sentence));
    }
    return texts;
}

struct Sentence {
    std::string written;
    std::string reading;
};

const Sentence kQuestion[] = {
    {"いらっしゃいませ", "いらっしゃいませ"},
    {"品物を、選んでください。", "しなものを、えらんでください。"},
    {"150円になります", "ひゃくごじゅうえんになります"},
    {"お金が足りません。", "おかねがたりません。"},
    {"お金が多すぎます", "おかねがおおすぎます"},
    {"ありがとうございました。", "ありがとうございました。"},
    {"お買いあげ、ありがとうございました。", "おかいあげ、ありがとうございました。"},
};

TEST_F(SpeechDispatcherSpeakerTest, SentencesReachTheServiceInOrderWithTheirReadings) {
    const auto service = startService();
    Texts expected;
    {
        SpeechDispatcherSpeaker speaker;
        speaker.bringToFront();
        for (const auto& [written, reading] : kQuestion) {
            speaker.speakText(written + "\\", reading);
            expected.push_back(spokenMarkup(written, reading));
        }
        EXPECT_TRUE(waitFor([&] { return service->texts() == expected; }))
            << testing::PrintToString(service->texts());
    }
    EXPECT_EQ(service->connections(), 1);
    const Texts commands = service->commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SET SELF LANGUAGE ja"), commands.end());
    // In the text mode the service would read the markup out.
    const auto markup = std::find(commands.begin(), commands.end(), "SET SELF SSML_MODE on");
    EXPECT_LT(markup, std::find_if(commands.begin(), commands.end(),
                                   [](const std::string& c) { return c.starts_with("SPEAK"); }));
    // Any other priority would let a sentence cancel the ones before it.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "SET SELF PRIORITY MESSAGE"), 7);
}

// Such a service would read the markup out: it gets the sentence as written.
TEST_F(SpeechDispatcherSpeakerTest, AServiceWithoutSsmlGetsTheSentenceAsWritten) {
    const auto service = startService(Manner::TextOnly);
    SpeechDispatcherSpeaker speaker;
    speaker.speakText("品物を、選んでください。\\", "しなものを、えらんでください。");
    speaker.speakText("150円になります\\", "ひゃくごじゅうえんになります");
    EXPECT_TRUE(waitFor([&] { return service->texts().size() == 2; }));
    EXPECT_EQ(service->texts(), (Texts{"品物を、選んでください。", "150円になります"}));
    const Texts commands = service->commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "SET SELF SSML_MODE on"), commands.end());
}

TEST_F(SpeechDispatcherSpeakerTest, OnceTheServiceAnswersEachCallWaitsUntilItHasTheSentence) {
    const auto service = startService();
    SpeechDispatcherSpeaker speaker;
    speaker.speakText("いらっしゃいませ\\", "");
    ASSERT_TRUE(waitFor([&] { return service->texts().size() == 1; }));
    speaker.speakText("品物を、選んでください。\\", "");
    EXPECT_EQ(service->texts(), said({"いらっしゃいませ", "品物を、選んでください。"}));
}

TEST_F(SpeechDispatcherSpeakerTest, EmptyAndBrokenTextsNeverReachTheService) {
    const auto service = startService();
    SpeechDispatcherSpeaker speaker;
    for (const char* sentence : {"\\", "", "あ\xFFい\\", "\xE3\x81\\", "おわり\\"}) {
        speaker.speakText(sentence, "");
    }
    EXPECT_TRUE(waitFor([&] { return service->texts().size() == 2; }));
    EXPECT_EQ(service->texts(), said({"あい", "おわり"}));
}

TEST_F(SpeechDispatcherSpeakerTest, WithoutAServiceTheShopGoesOnAtOnce) {
    const auto spent = timed([] {
        SpeechDispatcherSpeaker speaker;
        speaker.bringToFront();
        speaker.speakText("いらっしゃいませ\\", "");
        speaker.bringToFront();
        speaker.speakText("品物を、選んでください。\\", "");
    });
    EXPECT_LT(spent, kAtOnce);
}

// The service is started as its client library would: the same command line, once, and the
// greeting reaches the service that came up.
TEST_F(SpeechDispatcherSpeakerTest, AServiceThatIsNotRunningIsStartedAndGreets) {
    useStarter("while [ ! -S '" + m_socketPath + "' ]; do sleep 0.01; done");
    std::unique_ptr<FakeSsipService> service;
    std::thread starting([&] {
        if (waitFor([&] { return starts() == 1; })) {
            service = startService();
        }
    });
    SpeechDispatcherSpeaker speaker;
    speaker.bringToFront();
    speaker.speakText("いらっしゃいませ\\", "");
    starting.join();
    ASSERT_NE(service, nullptr) << "the service was never started";
    EXPECT_TRUE(waitFor([&] { return service->texts() == said({"いらっしゃいませ"}); }));
    EXPECT_EQ(readFile(m_directory + "/started"),
              "--spawn --communication-method unix_socket --socket-path " + m_socketPath + "\n");
}

TEST_F(SpeechDispatcherSpeakerTest,
       AServiceThatCannotStartLeavesTheShopSilentAndIsNotRetriedAtOnce) {
    useStarter("exit 1");
    {
        SpeechDispatcherSpeaker speaker;
        const auto spent = timed([&] {
            speaker.bringToFront();
            for (int i = 0; i < 20; ++i) {
                speaker.speakText("150円になります\\", "");
                std::this_thread::sleep_for(20ms);
            }
        });
        // 20 sentences in about half a second: the first attempt, no more.
        EXPECT_LT(spent, 20 * 20ms + kAtOnce);
        EXPECT_EQ(starts(), 1);
        // After the pause, one more attempt.
        std::this_thread::sleep_for(1100ms);
        speaker.speakText("150円になります\\", "");
        EXPECT_TRUE(waitFor([&] { return starts() == 2; }));
    }
}

TEST_F(SpeechDispatcherSpeakerTest, AServiceThatHangsWhileStartingIsLeftAndEndedOnClosing) {
    useStarter("sleep 60");
    auto speaker = std::make_unique<SpeechDispatcherSpeaker>();
    EXPECT_LT(timed([&] {
                  speaker->bringToFront();
                  speaker->speakText("いらっしゃいませ\\", "");
                  speaker->speakText("品物を、選んでください。\\", "");
              }),
              kAtOnce);
    ASSERT_TRUE(waitFor([&] { return !readFile(m_directory + "/starter.pid").empty(); }));
    const pid_t starter = std::stoi(readFile(m_directory + "/starter.pid"));
    EXPECT_LT(timed([&] { speaker.reset(); }), kClosing);
    // The starter and what it started have been ended and collected.
    EXPECT_TRUE(waitFor([&] { return kill(starter, 0) != 0; }));
}

// A service that answered and then stops answering: in the middle of the exchange, or slowly.
// The shop waits for one sentence, then no more; it closes at once, and once the service answers
// again the next sentence reaches it. No sentence from the time of the fault is read late.
struct Fault {
    const char* name;
    Manner manner;
};

class FaultyServiceTest : public SpeechDispatcherSpeakerTest,
                          public testing::WithParamInterface<Fault> {};

TEST_P(FaultyServiceTest, OneBoundThenEveryClickAnswersAtOnceAndSpeechResumes) {
    const auto service = startService();
    auto speaker = std::make_unique<SpeechDispatcherSpeaker>();
    speaker->bringToFront();
    speaker->speakText("いらっしゃいませ\\", "");
    ASSERT_TRUE(waitFor([&] { return service->texts().size() == 1; }));

    service->setManner(GetParam().manner);
    EXPECT_LT(timed([&] { speaker->speakText("品物を、選んでください。\\", ""); }), kWithinBound);
    std::chrono::milliseconds worstClick{0};
    for (int i = 0; i < 10; ++i) {
        worstClick = std::max(worstClick, timed([&] {
                                  speaker->bringToFront();
                                  speaker->speakText("150円になります\\", "");
                              }));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(worstClick, kClick);

    service->setManner(Manner::Answer);
    const auto recovered = std::chrono::steady_clock::now();
    EXPECT_TRUE(waitFor(
        [&] {
            speaker->speakText("ありがとうございました。\\", "");
            const Texts texts = service->texts();
            return std::find(texts.begin(), texts.end(), said("ありがとうございました。")) !=
                   texts.end();
        },
        kResumes + FakeSsipService::kSlowDelay))
        << "speech did not resume";
    const auto resumed = std::chrono::steady_clock::now() - recovered;
    // A slow service finishes the answer it was giving first.
    EXPECT_LT(resumed,
              kResumes + (GetParam().manner == Manner::Slow ? FakeSsipService::kSlowDelay : 0ms));
    // Waiting again: the next sentence is there when the call returns.
    ASSERT_TRUE(waitFor([&] {
        return timed([&] { speaker->speakText("お買いあげ、ありがとうございました。\\", ""); }) <
               100ms;
    }));
    Texts texts = service->texts();
    EXPECT_EQ(texts.back(), said("お買いあげ、ありがとうございました。"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), said("品物を、選んでください。")),
              GetParam().manner == Manner::SilentOnData ? 1 : 0);
    EXPECT_LT(timed([&] { speaker.reset(); }), kClosing);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyServiceTest,
    testing::Values(Fault{"Hangs", Manner::Silent}, Fault{"HangsAtSpeak", Manner::SilentOnSpeak},
                    Fault{"HangsAtData", Manner::SilentOnData}, Fault{"Slow", Manner::Slow}),
    [](const testing::TestParamInfo<Fault>& fault) { return fault.param.name; });

// A service that never answers a new connection: the shop does not wait for it at all, even at
// start-up, and closes at once.
TEST_F(SpeechDispatcherSpeakerTest, AServiceThatHangsAtConnectingNeverHoldsTheShop) {
    const auto service = startService(Manner::Silent);
    auto speaker = std::make_unique<SpeechDispatcherSpeaker>();
    std::chrono::milliseconds worstClick{0};
    for (int i = 0; i < 10; ++i) {
        worstClick = std::max(worstClick, timed([&] {
                                  speaker->bringToFront();
                                  speaker->speakText("品物を、選んでください。\\", "");
                              }));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(worstClick, kClick);
    EXPECT_LT(timed([&] { speaker.reset(); }), kClosing);
    EXPECT_TRUE(service->texts().empty());
}

TEST_F(SpeechDispatcherSpeakerTest, AServiceThatHangsAtConnectingIsUsedOnceItAnswers) {
    const auto service = startService(Manner::Silent);
    SpeechDispatcherSpeaker speaker;
    speaker.bringToFront();
    speaker.speakText("いらっしゃいませ\\", "");
    // Long enough for the greeting to be out of date.
    std::this_thread::sleep_for(3200ms);
    service->setManner(Manner::Answer);
    EXPECT_TRUE(waitFor(
        [&] {
            speaker.speakText("品物を、選んでください。\\", "");
            return !service->texts().empty();
        },
        kResumes));
    EXPECT_EQ(service->texts().front(), said("品物を、選んでください。"));
}

TEST_F(SpeechDispatcherSpeakerTest, AServiceThatRestartsBetweenSentencesGetsTheNextOne) {
    auto first = startService();
    SpeechDispatcherSpeaker speaker;
    speaker.speakText("いらっしゃいませ\\", "");
    ASSERT_TRUE(waitFor([&] { return first->texts().size() == 1; }));
    first->stop();
    const auto second = startService();
    speaker.speakText("品物を、選んでください。\\", "");
    EXPECT_EQ(second->texts(), said({"品物を、選んでください。"}));
}

TEST_F(SpeechDispatcherSpeakerTest, AServiceThatComesBackIsFoundAgain) {
    auto first = startService();
    SpeechDispatcherSpeaker speaker;
    speaker.speakText("いらっしゃいませ\\", "");
    ASSERT_TRUE(waitFor([&] { return first->texts().size() == 1; }));
    first->stop();
    EXPECT_LT(timed([&] { speaker.speakText("品物を、選んでください。\\", ""); }), kAtOnce);

    const auto second = startService();
    EXPECT_TRUE(waitFor(
        [&] {
            speaker.bringToFront();
            speaker.speakText("150円になります\\", "");
            return !second->texts().empty();
        },
        3s));
    EXPECT_EQ(first->texts(), said({"いらっしゃいませ"}));
    EXPECT_EQ(second->texts().front(), said("150円になります"));
}

TEST_F(SpeechDispatcherSpeakerTest, AServiceThatBreaksOffDuringASentenceDoesNotEndTheShop) {
    const auto service = startService(Manner::DropOnData);
    SpeechDispatcherSpeaker speaker;
    // Writing the text to the broken connection raises SIGPIPE, which must not end the program.
    speaker.speakText("いらっしゃいませ\\", "");
    ASSERT_TRUE(waitFor([&] { return service->connections() == 1; }));
    std::this_thread::sleep_for(100ms);
    service->setManner(Manner::Answer);
    speaker.speakText("品物を、選んでください。\\", "");
    EXPECT_TRUE(waitFor([&] { return !service->texts().empty(); }));
    EXPECT_EQ(service->texts(), said({"品物を、選んでください。"}));
    EXPECT_EQ(service->connections(), 2);
}

}  // namespace
}  // namespace speech
