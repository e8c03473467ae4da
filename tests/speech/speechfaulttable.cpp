// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how the shop's speaker fares with a reading service that hangs or is slow, as a table:
// the start-up greeting, the worst of 20 clicks that speak, how long after the service recovers
// a sentence reaches it again, closing, and the sentences the service got. Not a test: a
// measurement to run by hand (build target speech_fault_table).
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "fakessipservice.h"
#include "speechdispatcherspeaker.h"
#include "spokentext.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using speech::FakeSsipService;
using Manner = FakeSsipService::Manner;

// Runs the action once and returns how long it took in seconds, on the steady clock, so every time
// column is measured the same way.
template <typename Action>
double seconds(Action&& action) {
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
    // mkdtemp replaces the trailing XXXXXX in place, so the template has to be a writable array
    // rather than a string literal.
    char folder[] = "/tmp/ruskapo-faults-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return 1;
    }
    const std::string socket = std::string(folder) + "/ssip.sock";
    // Points the speaker at the fake service's socket in the new folder; the last argument 1
    // overwrites any address already set.
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).c_str(), 1);
    setenv("SPEECHD_CMD", "/nonexistent/speech-dispatcher", 1);

    const struct {
        const char* name;
        Manner manner;
    } faults[] = {{"hangs at connect", Manner::Silent},
                  {"hangs at speak", Manner::SilentOnSpeak},
                  {"hangs at data", Manner::SilentOnData},
                  {"answers after 2 s", Manner::Slow}};
    std::printf("%-18s %-14s %9s %11s %11s %8s %8s %s\n", "service", "fault from", "start-up",
                "first click", "worst other", "close", "resumes",
                "sentences the service got during the fault (of 20), and in all");
    for (const auto& fault : faults) {
        // Each fault is measured twice: once with the fault present from the first connection, and
        // once switched on only after the service has answered normally.
        for (const bool fromTheStart : {true, false}) {
            FakeSsipService service(socket, fromTheStart ? fault.manner : Manner::Answer);
            auto speaker = std::make_unique<speech::SpeechDispatcherSpeaker>();
            const double startUp = seconds([&] {
                speaker->bringToFront();
                speaker->speakText("いらっしゃいませ\\", "");
            });
            if (!fromTheStart) {
                // Polls every 10 ms, with no time limit, until the greeting has arrived, so the
                // connection is known to work before the fault begins.
                while (service.texts().empty()) {
                    std::this_thread::sleep_for(10ms);
                }
                speaker->speakText("品物を、選んでください。\\", "");  // now waited for
                service.setManner(fault.manner);
            }
            // Counting from here keeps the sentences spoken before the fault out of the count for
            // the fault.
            const std::size_t before = service.texts().size();
            double firstClick = 0;
            double worstClick = 0;
            // Twenty clicks 200 ms apart; on i = 0, 5, 10 and 15 the click also brings the speaker
            // to the front.
            for (int i = 0; i < 20; ++i) {
                std::this_thread::sleep_for(200ms);
                const double click = seconds([&] {
                    if (i % 5 == 0) {
                        speaker->bringToFront();
                    }
                    speaker->speakText("150円になります\\", "");
                });
                // The first click is the first to meet the fault, so it gets its own column; the
                // worst one is taken over clicks 1 to 19.
                if (i == 0) {
                    firstClick = click;
                } else {
                    worstClick = std::max(worstClick, click);
                }
            }
            const std::size_t duringFault = service.texts().size() - before;
            // Speaks again every 100 ms or so until the sentence shows up at the service; if it
            // never arrives within 10 s, resumes stays -1.
            service.setManner(Manner::Answer);
            const auto recovered = Clock::now();
            double resumes = -1;
            while (Clock::now() - recovered < 10s) {
                speaker->speakText("ありがとうございました。\\", "");
                const auto texts = service.texts();
                // The service receives the markup form, so the sentence is looked for as
                // spokenMarkup with no reading.
                if (std::find(texts.begin(), texts.end(),
                              speech::spokenMarkup("ありがとうございました。", "")) !=
                    texts.end()) {
                    resumes = std::chrono::duration<double>(Clock::now() - recovered).count();
                    break;
                }
                std::this_thread::sleep_for(100ms);
            }
            // Destroying the speaker is the step timed as closing.
            const double close = seconds([&] { speaker.reset(); });
            std::printf("%-18s %-14s %8.3fs %10.3fs %10.3fs %7.3fs %7.2fs %zu, %zu\n", fault.name,
                        fromTheStart ? "the start" : "after answers", startUp, firstClick,
                        worstClick, close, resumes, duringFault, service.texts().size());
        }
    }
    rmdir(folder);
    return 0;
}
