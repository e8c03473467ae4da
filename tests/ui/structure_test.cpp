// SPDX-License-Identifier: GPL-3.0-or-later
// The folders of the program are layers, and includes run one way: from a window down to the
// layout, the controls, the pictures and the units, and from everything to the rules and speech,
// never back. Inside one folder the files include each other without a cycle, so that each can be
// read and tested from the bottom up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each folder and its layer: a folder may include its own files and those of lower layers. shop
// and speech stand side by side and know nothing of the windows.
const std::map<std::string, int> kLayers{
    {"shop", 0},      {"speech", 0},     {"ui/units", 1}, {"ui/pictures", 2}, {"ui/controls", 3},
    {"ui/layout", 4}, {"ui/dialogs", 5}, {"ui/main", 6},  {"app", 7},
};

struct Include {
    std::string file;    // path from the root, e.g. "ui/controls/framecontrol.cpp"
    std::string target;  // the included path as written, e.g. "ui/pictures/pictureid.h"
};

// The folder of kLayers that holds a path, or "" for one outside them.
std::string folderOf(const std::string& path) {
    std::string best;
    for (const auto& [folder, layer] : kLayers) {
        if (path.rfind(folder + "/", 0) == 0 && folder.size() > best.size()) {
            best = folder;
        }
    }
    return best;
}

// A file's own name without folder and extension: a header and its source are one node.
std::string stemOf(const std::string& path) {
    return fs::path(path).stem().string();
}

std::vector<Include> includesUnder(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    for (const auto& [folder, layer] : kLayers) {
        const fs::path dir = root / folder;
        if (!fs::exists(dir)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
                continue;
            }
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (std::regex_search(line, match, kInclude)) {
                    std::string target = match[1];
                    // A bare name is a file of the including file's own folder.
                    if (target.find('/') == std::string::npos) {
                        target = fs::path(file).parent_path().generic_string() + "/" + target;
                    }
                    found.push_back({file, target});
                }
            }
        }
    }
    return found;
}

// Includes that reach up to a higher layer, or across from shop to speech and back.
std::vector<std::string> upwardIncludes(const std::vector<Include>& includes) {
    std::vector<std::string> wrong;
    for (const Include& include : includes) {
        const std::string from = folderOf(include.file);
        const std::string to = folderOf(include.target);
        if (to.empty() || to == from) {
            continue;
        }
        if (kLayers.at(to) >= kLayers.at(from)) {
            wrong.push_back(include.file + " includes " + include.target);
        }
    }
    return wrong;
}

// The cycles among the files of one folder, each as "a -> b -> a".
std::vector<std::string> cyclesInFolders(const std::vector<Include>& includes) {
    std::map<std::string, std::set<std::string>> edges;  // "folder/stem" -> "folder/stem"
    for (const Include& include : includes) {
        const std::string folder = folderOf(include.file);
        if (folder.empty() || folderOf(include.target) != folder) {
            continue;
        }
        const std::string from = folder + "/" + stemOf(include.file);
        const std::string to = folder + "/" + stemOf(include.target);
        if (from != to) {
            edges[from].insert(to);
        }
    }
    std::vector<std::string> cycles;
    std::map<std::string, int> state;  // 1: on the path, 2: done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        for (const std::string& next : edges[node]) {
            if (state[next] == 1) {
                std::string cycle;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) {
                    cycle += *it + " -> ";
                }
                cycles.push_back(cycle + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[node] = 2;
    };
    for (const auto& [node, targets] : edges) {
        if (state[node] == 0) {
            visit(node);
        }
    }
    return cycles;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

TEST(Structure, NoIncludeReachesUpOrAcross) {
    const auto includes = includesUnder(RUSKAPO_SOURCE_DIR);
    ASSERT_GT(includes.size(), 100u) << "the source tree was not found at " << RUSKAPO_SOURCE_DIR;
    const auto wrong = upwardIncludes(includes);
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

TEST(Structure, NoCycleInsideAFolder) {
    const auto cycles = cyclesInFolders(includesUnder(RUSKAPO_SOURCE_DIR));
    EXPECT_TRUE(cycles.empty()) << joined(cycles);
}

// The checks themselves find what they look for, on a small tree written for the purpose.
class StructureCheck : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() /
                 ("ruskapo-structure-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }
    void write(const std::string& file, const std::string& text) {
        fs::create_directories((m_root / file).parent_path());
        std::ofstream(m_root / file) << text;
    }
    fs::path m_root;
};

TEST_F(StructureCheck, FindsAnIncludeOfAHigherLayer) {
    write("ui/pictures/picture.h", "#include \"ui/units/twips.h\"\n");
    write("ui/units/twips.h", "#include \"ui/controls/button.h\"\n");
    write("ui/controls/button.h", "#include \"shop/money.h\"\n");
    write("shop/money.h", "#include \"speech/speaker.h\"\n");
    const auto wrong = upwardIncludes(includesUnder(m_root));
    EXPECT_EQ(wrong, (std::vector<std::string>{"shop/money.h includes speech/speaker.h",
                                               "ui/units/twips.h includes ui/controls/button.h"}));
}

TEST_F(StructureCheck, FindsACycleThroughAHeaderAndItsSource) {
    write("ui/pictures/set.h", "#include \"ui/pictures/id.h\"\n");
    write("ui/pictures/set.cpp", "#include \"roles.h\"\n");
    write("ui/pictures/roles.h", "#include \"ui/pictures/set.h\"\n");
    write("ui/pictures/id.h", "\n");
    const auto cycles = cyclesInFolders(includesUnder(m_root));
    ASSERT_EQ(cycles.size(), 1u);
    EXPECT_NE(cycles[0].find("ui/pictures/roles -> ui/pictures/set"), std::string::npos)
        << cycles[0];
}

}  // namespace
