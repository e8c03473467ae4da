// SPDX-License-Identifier: GPL-3.0-or-later
// The shop's speaker against the real reading service, started by the speaker itself in a private
// set-up: its own configuration, socket and log, and the ALSA null device as its sound card.
//
//   realservice_test fallback   the voice module of this project is configured but cannot run
//                               (as where open_jtalk is missing): the service must read with its
//                               default module, every sentence in order, in Japanese.
//   realservice_test openjtalk  the voice module runs Open JTalk; its player is replaced by a copy
//                               of each wave file, whose length is checked and printed.
//
// A missing Debian package makes the test exit with 77, which CTest reports as skipped.
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "speechdispatcherspeaker.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSkipped = 77;

// A question as the shop says it, in order.
const std::vector<std::string> kSentences{"いらっしゃいませ",
                                          "品物を、選んでください。",
                                          "273円になります",
                                          "お金が足りません。",
                                          "お金が多すぎます",
                                          "ありがとうございました。",
                                          "お買いあげ、ありがとうございました。"};

bool installed(const std::string& package) {
    const std::string command = "dpkg-query -W -f='${Status}' " + package + " 2>/dev/null";
    FILE* query = popen(command.c_str(), "r");
    if (query == nullptr) {
        return false;
    }
    char status[128] = {};
    const std::size_t got = fread(status, 1, sizeof(status) - 1, query);
    pclose(query);
    return std::string(status, got) == "install ok installed";
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::string replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The texts the service queued for reading, in order, as its log names them.
std::vector<std::string> queuedTexts(const std::string& log) {
    static const std::regex queued(R"(Queueing message \|([^|]*)\| with priority)");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), queued);
         it != std::sregex_iterator(); ++it) {
        texts.push_back((*it)[1]);
    }
    return texts;
}

int count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// Length in seconds of a PCM wave file; 0 when it is not one or holds no sound.
double waveSeconds(const std::string& wave) {
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) {
            value = value << 8 | static_cast<unsigned char>(wave[at + static_cast<std::size_t>(i)]);
        }
        return value;
    };
    if (wave.size() < 12 || wave.compare(0, 4, "RIFF") != 0 || wave.compare(8, 4, "WAVE") != 0) {
        return 0;
    }
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= wave.size();) {
        const std::string id = wave.substr(at, 4);
        const std::uint32_t size = number(at + 4, 4);
        if (id == "fmt " && at + 16 <= wave.size()) {
            byteRate = number(at + 16, 4);
        } else if (id == "data" && byteRate > 0) {
            const std::size_t present = std::min<std::size_t>(size, wave.size() - at - 8);
            return static_cast<double>(present) / byteRate;
        }
        at += 8 + size + (size % 2);
    }
    return 0;
}

template <typename Condition>
bool waitFor(Condition&& condition, std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc != 3 || (mode != "fallback" && mode != "openjtalk")) {
        std::cerr << "usage: realservice_test fallback|openjtalk <folder of the voice files>\n";
        return 2;
    }
    const fs::path voiceFiles = argv[2];
    const bool openJTalk = mode == "openjtalk";

    std::vector<std::string> needed{"speech-dispatcher", "speech-dispatcher-espeak-ng",
                                    "speech-dispatcher-audio-plugins"};
    if (openJTalk) {
        needed.insert(needed.end(), {"open-jtalk", "open-jtalk-mecab-naist-jdic",
                                     "hts-voice-nitech-jp-atr503-m001"});
    }
    std::string missing;
    for (const std::string& package : needed) {
        if (!installed(package)) {
            missing += " " + package;
        }
    }
    if (!missing.empty()) {
        std::cout << "SKIPPED: missing Debian packages:" << missing << "\n";
        return kSkipped;
    }

    char folderName[] = "/tmp/ruskapo-speechd-XXXXXX";
    if (mkdtemp(folderName) == nullptr) {
        std::cerr << "cannot make a private folder\n";
        return 1;
    }
    const fs::path folder = folderName;
    const fs::path config = folder / "conf";
    const fs::path audio = folder / "audio";
    const fs::path socket = folder / "speechd.sock";
    const fs::path log = folder / "log" / "speech-dispatcher.log";
    fs::create_directories(config / "modules");
    fs::create_directories(config / "clients");
    fs::create_directories(folder / "log");
    fs::create_directories(audio);

    writeFile(config / "speechd.conf",
              "CommunicationMethod \"unix_socket\"\n"
              "SocketPath \"" +
                  socket.string() +
                  "\"\n"
                  "LogLevel 5\n"
                  "AudioOutputMethod \"alsa\"\n"
                  "AudioALSADevice \"null\"\n"
                  "DefaultModule \"espeak-ng\"\n"
                  "Include \"clients/*.conf\"\n");
    fs::copy_file(voiceFiles / "ruskapo.conf", config / "clients" / "ruskapo.conf");
    std::string module = readFile(voiceFiles / "openjtalk-generic.conf");
    // Instead of playing, each wave file is kept, named by the time it was made.
    const std::string player = R"($PLAY_COMMAND \"$d/voice.wav\")";
    if (module.find(player) == std::string::npos) {
        std::cerr << "the voice module no longer plays with: " << player << "\n";
        return 1;
    }
    module = replace(module, player,
                     R"(cp \"$d/voice.wav\" \")" + audio.string() + R"(/$(date +%s%N).wav\")");
    if (!openJTalk) {
        module = replace(module, "GenericCmdDependency \"open_jtalk\"",
                         "GenericCmdDependency \"open_jtalk-not-installed\"");
    }
    writeFile(config / "modules" / "openjtalk-generic.conf", module);
    if (fs::exists("/etc/speech-dispatcher/modules/espeak-ng.conf")) {
        fs::copy_file("/etc/speech-dispatcher/modules/espeak-ng.conf",
                      config / "modules" / "espeak-ng.conf");
    }
    // The speaker starts the service through this, as it would start the desktop's own.
    const fs::path starter = folder / "start-speech-dispatcher";
    writeFile(starter, "#!/bin/sh\nexec speech-dispatcher -C '" + config.string() + "' -L '" +
                           (folder / "log").string() + "' -P '" + (folder / "pid").string() +
                           "' -t 10 \"$@\"\n");
    chmod(starter.c_str(), 0755);
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket.string()).c_str(), 1);
    setenv("SPEECHD_CMD", starter.c_str(), 1);

    int failures = 0;
    const auto check = [&](bool ok, const std::string& what) {
        std::cout << (ok ? "ok      " : "FAILED  ") << what << "\n";
        failures += ok ? 0 : 1;
    };

    const Clock::time_point start = Clock::now();
    double greetingSeconds = -1;
    {
        speech::SpeechDispatcherSpeaker speaker;
        speaker.bringToFront();
        speaker.speakText(kSentences[0] + "\\");
        if (waitFor([&] { return !queuedTexts(readFile(log)).empty(); }, 30s)) {
            greetingSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
        speaker.bringToFront();
        for (std::size_t i = 1; i < kSentences.size(); ++i) {
            std::this_thread::sleep_for(300ms);  // a quick child
            speaker.speakText(kSentences[i] + "\\");
        }
        waitFor([&] { return queuedTexts(readFile(log)).size() >= kSentences.size(); }, 30s);
        if (openJTalk) {
            waitFor(
                [&] {
                    const auto files = fs::directory_iterator(audio);
                    return static_cast<std::size_t>(std::distance(
                               fs::begin(files), fs::end(files))) >= kSentences.size();
                },
                60s);
        }
    }

    std::printf("greeting reached the freshly started service %.2f s after the speaker was made\n",
                greetingSeconds);
    check(greetingSeconds >= 0, "the service was started and got the greeting");
    const std::string text = readFile(log);
    const std::vector<std::string> queued = queuedTexts(text);
    check(queued == kSentences, "every sentence reached the service once, in order (" +
                                    std::to_string(queued.size()) + " of " +
                                    std::to_string(kSentences.size()) + ")");
    check(text.find("parameter msg_settings.voice.language set to ja") != std::string::npos &&
              text.find("SET SELF LANGUAGE ja") != std::string::npos,
          "the shop's connection reads Japanese");
    const int fellBack = count(text, "Didn't find preferred output module, using default");
    if (openJTalk) {
        check(fellBack == 0, "every sentence went to the Open JTalk module");
        std::vector<fs::path> waves;
        for (const auto& entry : fs::directory_iterator(audio)) {
            waves.push_back(entry.path());
        }
        std::sort(waves.begin(), waves.end());
        check(waves.size() == kSentences.size(),
              "one wave file per sentence (" + std::to_string(waves.size()) + ")");
        for (std::size_t i = 0; i < waves.size() && i < kSentences.size(); ++i) {
            const double seconds = waveSeconds(readFile(waves[i]));
            std::printf("  %-40s %.2f s\n", kSentences[i].c_str(), seconds);
            check(seconds > 0.3, "Open JTalk read " + kSentences[i]);
        }
    } else {
        check(fellBack == static_cast<int>(kSentences.size()),
              "without open_jtalk every sentence fell back to the default module");
        check(fs::is_empty(audio), "the Open JTalk module made no sound");
    }

    // The service would end by itself once idle; it is ended now so that the folder can go.
    const std::string pid = readFile(folder / "pid");
    if (!pid.empty()) {
        kill(std::stoi(pid), SIGTERM);
        std::this_thread::sleep_for(300ms);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return failures == 0 ? 0 : 1;
}
