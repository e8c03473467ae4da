// SPDX-License-Identifier: GPL-3.0-or-later
// The shop's speaker against the real reading service, started by the speaker itself in a private
// set-up: its own configuration, socket and log, and the ALSA null device as its sound card.
//
//   realservice_test fallback   the voice module of this project is configured but cannot run
//                               (as where open_jtalk is missing): the service must read with its
//                               default module, espeak-ng, every sentence in order, in Japanese,
//                               each as its reading. The samples espeak-ng makes of each sentence
//                               (its own log) are compared with those it makes of the reading
//                               and of the written sentence handed over as plain text, and
//                               espeak-ng's phonemes of what was handed over are checked for a
//                               switch to English.
//   realservice_test openjtalk  the voice module runs Open JTalk; its player is replaced by a copy
//                               of each wave file, whose length is checked and printed, and of
//                               the text Open JTalk read, which must be the written sentence.
//   realservice_test standin    the voice module as configured, with a stand-in for open_jtalk
//                               that keeps the text it is given, for machines without Open
//                               JTalk's voice: Open JTalk would read the written sentence.
//
// A missing Debian package makes the test exit with 77, which CTest reports as skipped.
#include <libspeechd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shop/shoptexts.h"
#include "speechdispatcherspeaker.h"
#include "spokentext.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSkipped = 77;
// The service's log line for a sentence that its client's module could not read.
const std::string kFellBack = "Didn't find preferred output module, using default";

struct Sentence {
    std::string written;
    std::string reading;
    std::string handedOver;  // as the service gets it
};

// A question as the shop says it, in order: the seven kinds of sentence, with the readings of the
// rule core.
std::vector<Sentence> question() {
    const std::string written[] = {std::string(shop::kWelcome),
                                   std::string(shop::kChooseGoodsSpoken),
                                   shop::priceSentence(273),
                                   std::string(shop::spokenSentence(shop::Outcome::NotEnough)),
                                   std::string(shop::spokenSentence(shop::Outcome::TooMuch)),
                                   std::string(shop::kThanksShown),
                                   std::string(shop::kSeriesEndSpoken)};
    std::vector<Sentence> sentences;
    for (const std::string& sentence : written) {
        const std::string reading = shop::sentenceReading(sentence);
        sentences.push_back({sentence, reading, speech::spokenMarkup(sentence + "\\", reading)});
    }
    return sentences;
}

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

// What espeak-ng's module was asked to read, in order, with the samples it made of each; its log
// names them when its configuration asks for debugging.
struct Synthesis {
    std::string text;
    long samples = 0;
};

std::vector<Synthesis> syntheses(const std::string& log) {
    static const std::regex request(R"(Requested data: \|([^|]*)\|)");
    static const std::regex pushed(R"(pushing (\d+) samples)");
    std::vector<Synthesis> found;
    std::vector<std::size_t> starts;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), request);
         it != std::sregex_iterator(); ++it) {
        found.push_back({(*it)[1], 0});
        starts.push_back(static_cast<std::size_t>(it->position()));
    }
    starts.push_back(log.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::string part = log.substr(starts[i], starts[i + 1] - starts[i]);
        for (auto it = std::sregex_iterator(part.begin(), part.end(), pushed);
             it != std::sregex_iterator(); ++it) {
            found[i].samples += std::stol((*it)[1]);
        }
    }
    return found;
}

// espeak-ng's phonemes for a Japanese text, SSML when `markup`; "(en)" marks a switch to English.
std::string phonemes(const fs::path& folder, const std::string& text, bool markup) {
    const fs::path input = folder / "phonemes-input";
    writeFile(input, text);
    const std::string command = std::string("espeak-ng -v ja -q -x ") + (markup ? "-m " : "") +
                                "-f '" + input.string() + "' 2>&1";
    FILE* espeak = popen(command.c_str(), "r");
    if (espeak == nullptr) {
        return {};
    }
    std::string output;
    char buffer[256];
    while (const std::size_t got = fread(buffer, 1, sizeof(buffer), espeak)) {
        output.append(buffer, got);
    }
    pclose(espeak);
    std::replace(output.begin(), output.end(), '\n', ' ');
    return output;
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

// Hands each text to the service as plain text on a connection of its own, as another program
// would, and waits until the service has queued them all.
bool sayPlainly(const std::vector<std::string>& texts) {
    char* error = nullptr;
    SPDConnectionAddress* address = spd_get_default_address(&error);
    std::free(error);
    if (address == nullptr) {
        return false;
    }
    error = nullptr;
    SPDConnection* connection =
        spd_open2("ruskapo-test", "plain", nullptr, SPD_MODE_SINGLE, address, 0, &error);
    std::free(error);
    SPDConnectionAddress__free(address);
    if (connection == nullptr) {
        return false;
    }
    bool said = spd_set_language(connection, "ja") == 0;
    for (const std::string& text : texts) {
        said = said && spd_say(connection, SPD_MESSAGE, text.c_str()) >= 0;
    }
    spd_close(connection);
    return said;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc != 3 || (mode != "fallback" && mode != "openjtalk" && mode != "standin")) {
        std::cerr << "usage: realservice_test fallback|openjtalk|standin <folder of the voice "
                     "files>\n";
        return 2;
    }
    const fs::path voiceFiles = argv[2];
    const bool fallback = mode == "fallback";
    const bool openJTalk = mode == "openjtalk";
    const bool standIn = mode == "standin";

    std::vector<std::string> needed{"speech-dispatcher", "speech-dispatcher-espeak-ng",
                                    "speech-dispatcher-audio-plugins"};
    if (fallback) {
        needed.push_back("espeak-ng");  // its phonemes of what was handed over
    } else {
        needed.push_back("open-jtalk-mecab-naist-jdic");  // a dependency of the voice module
    }
    if (openJTalk) {
        needed.insert(needed.end(), {"open-jtalk", "hts-voice-nitech-jp-atr503-m001"});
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
    const fs::path moduleLog = folder / "log" / "espeak-ng.log";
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
    // Instead of playing, each wave file is kept with the text it was made of, named by the time
    // it was made.
    const std::string player =
        R"(/usr/libexec/ruskapo-voice-ja/play $PLAY_COMMAND \"$d/voice.wav\")";
    if (module.find(player) == std::string::npos) {
        std::cerr << "the voice module no longer plays with: " << player << "\n";
        return 1;
    }
    module = replace(module, player,
                     R"(t=$(date +%s%N) && cp \"$d/voice.wav\" \")" + audio.string() +
                         R"(/$t.wav\" && cp \"$d/text\" \")" + audio.string() + R"(/$t.txt\")");
    // The package's player is not needed to keep a copy, and need not be installed.
    module = replace(module, "GenericCmdDependency \"/usr/libexec/ruskapo-voice-ja/play\"",
                     "GenericCmdDependency \"cp\"");
    if (fallback) {
        module = replace(module, "GenericCmdDependency \"open_jtalk\"",
                         "GenericCmdDependency \"open_jtalk-not-installed\"");
    }
    if (standIn) {
        // It takes open_jtalk's arguments, keeps nothing but an empty wave file, and is its own
        // voice file.
        const fs::path standInProgram = folder / "open_jtalk-stand-in";
        writeFile(standInProgram,
                  "#!/bin/sh\n"
                  "while [ $# -gt 1 ]; do [ \"$1\" = -ow ] && out=$2; shift; done\n"
                  ": > \"$out\"\n");
        chmod(standInProgram.c_str(), 0755);
        const std::string voice =
            "/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice";
        if (count(module, voice) != 2 || count(module, "open_jtalk -x") != 1) {
            std::cerr << "the voice module no longer names the voice and open_jtalk as known\n";
            return 1;
        }
        module = replace(module, "open_jtalk -x", "'" + standInProgram.string() + "' -x");
        module =
            replace(module, "GenericCmdDependency \"open_jtalk\"", "GenericCmdDependency \"sh\"");
        module = replace(replace(module, voice, standInProgram.string()), voice,
                         standInProgram.string());
    }
    writeFile(config / "modules" / "openjtalk-generic.conf", module);
    // espeak-ng's module names what it reads and the samples it makes only when debugging.
    if (fs::exists("/etc/speech-dispatcher/modules/espeak-ng.conf")) {
        std::string espeak = readFile("/etc/speech-dispatcher/modules/espeak-ng.conf");
        espeak = std::regex_replace(espeak, std::regex("(^|\n)Debug [0-9]+"), "$1");
        writeFile(config / "modules" / "espeak-ng.conf", espeak + "\nDebug 1\n");
    } else {
        writeFile(config / "modules" / "espeak-ng.conf", "Debug 1\n");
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

    const std::vector<Sentence> sentences = question();
    std::vector<std::string> handedOver;
    for (const Sentence& sentence : sentences) {
        handedOver.push_back(sentence.handedOver);
    }
    const auto filesIn = [&](const std::string& extension) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(audio)) {
            if (entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    };

    const Clock::time_point start = Clock::now();
    double greetingSeconds = -1;
    {
        speech::SpeechDispatcherSpeaker speaker;
        speaker.bringToFront();
        speaker.speakText(sentences[0].written + "\\", sentences[0].reading);
        if (waitFor([&] { return !queuedTexts(readFile(log)).empty(); }, 30s)) {
            greetingSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
        speaker.bringToFront();
        for (std::size_t i = 1; i < sentences.size(); ++i) {
            std::this_thread::sleep_for(300ms);  // a quick child
            speaker.speakText(sentences[i].written + "\\", sentences[i].reading);
        }
        waitFor([&] { return queuedTexts(readFile(log)).size() >= sentences.size(); }, 30s);
        if (fallback) {
            // The service picks the module for a sentence after it has queued it.
            waitFor(
                [&] {
                    return count(readFile(log), kFellBack) >= static_cast<int>(sentences.size());
                },
                30s);
        } else {
            waitFor([&] { return filesIn(".txt").size() >= sentences.size(); }, 60s);
        }
    }

    std::printf("greeting reached the freshly started service %.2f s after the speaker was made\n",
                greetingSeconds);
    check(greetingSeconds >= 0, "the service was started and got the greeting");
    const std::string text = readFile(log);
    const std::vector<std::string> queued = queuedTexts(text);
    check(queued == handedOver, "every sentence reached the service once, in order, as SSML (" +
                                    std::to_string(queued.size()) + " of " +
                                    std::to_string(sentences.size()) + ")");
    check(text.find("parameter msg_settings.voice.language set to ja") != std::string::npos &&
              text.find("SET SELF LANGUAGE ja") != std::string::npos,
          "the shop's connection reads Japanese");
    const int fellBack = count(text, kFellBack);
    if (fallback) {
        check(fellBack == static_cast<int>(sentences.size()),
              "without open_jtalk every sentence fell back to the default module");
        check(fs::is_empty(audio), "the Open JTalk module made no sound");

        // The same module reads each reading and each written sentence as another program's
        // plain text: the reading must sound as long as what the shop handed over, the written
        // sentence is what espeak-ng would have made of it.
        std::vector<std::string> plain;
        for (const Sentence& sentence : sentences) {
            plain.push_back(sentence.reading);
            plain.push_back(sentence.written);
        }
        check(sayPlainly(plain), "a plain-text client could hand over the readings");
        const std::size_t expected = 3 * sentences.size();
        waitFor(
            [&] {
                return count(readFile(moduleLog), "Leaving module_speak()") >=
                       static_cast<int>(expected);
            },
            60s);
        const std::vector<Synthesis> made = syntheses(readFile(moduleLog));
        check(made.size() == expected, "espeak-ng's module read " + std::to_string(made.size()) +
                                           " of " + std::to_string(expected) + " texts");
        for (std::size_t i = 0; i < sentences.size() && sentences.size() + 2 * i + 1 < made.size();
             ++i) {
            const Sentence& sentence = sentences[i];
            const Synthesis& shop = made[i];
            const Synthesis& reading = made[sentences.size() + 2 * i];
            const Synthesis& written = made[sentences.size() + 2 * i + 1];
            std::printf("%s\n  handed over  %s\n", sentence.written.c_str(),
                        sentence.handedOver.c_str());
            std::printf("  samples      shop %ld, reading as text %ld, written as text %ld\n",
                        shop.samples, reading.samples, written.samples);
            const std::string before = phonemes(folder, sentence.written, false);
            const std::string after = phonemes(folder, sentence.handedOver, true);
            std::printf("  phonemes     before %s\n               after  %s\n", before.c_str(),
                        after.c_str());
            check(shop.text == sentence.handedOver, "the module got the SSML with the reading");
            // Within a twentieth: espeak-ng says the reading, not the written sentence.
            check(
                shop.samples > 0 && std::abs(shop.samples - reading.samples) * 20 < reading.samples,
                "it sounds as long as the reading " + sentence.reading);
            check(!after.empty() && after.find("(en)") == std::string::npos,
                  "espeak-ng does not switch to English for it");
        }
    } else {
        check(fellBack == 0, "every sentence went to the Open JTalk module");
        const std::vector<fs::path> texts = filesIn(".txt");
        check(texts.size() == sentences.size(),
              "one text per sentence (" + std::to_string(texts.size()) + ")");
        for (std::size_t i = 0; i < texts.size() && i < sentences.size(); ++i) {
            const std::string read = readFile(texts[i]);
            std::printf("  open_jtalk was given %s\n", read.c_str());
            check(read == sentences[i].written,
                  "Open JTalk reads the written sentence " + sentences[i].written);
        }
        if (openJTalk) {
            const std::vector<fs::path> waves = filesIn(".wav");
            check(waves.size() == sentences.size(),
                  "one wave file per sentence (" + std::to_string(waves.size()) + ")");
            for (std::size_t i = 0; i < waves.size() && i < sentences.size(); ++i) {
                const double seconds = waveSeconds(readFile(waves[i]));
                std::printf("  %-40s %.2f s\n", sentences[i].written.c_str(), seconds);
                check(seconds > 0.3, "Open JTalk read " + sentences[i].written);
            }
        }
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
