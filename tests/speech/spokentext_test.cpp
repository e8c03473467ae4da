// SPDX-License-Identifier: GPL-3.0-or-later
#include "spokentext.h"

#include <gtest/gtest.h>

#include <string>

namespace speech {
namespace {

struct Case {
    std::string sentence;
    std::string spoken;
};

class SpokenTextTest : public testing::TestWithParam<Case> {};

TEST_P(SpokenTextTest, RemovesTheEndMarkAndWhatIsNotUtf8) {
    EXPECT_EQ(spokenText(GetParam().sentence), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, SpokenTextTest,
    testing::Values(Case{"いらっしゃいませ\\", "いらっしゃいませ"},
                    Case{"品物を、選んでください。\\", "品物を、選んでください。"},
                    Case{"105円になります\\", "105円になります"},
                    Case{"お金が多すぎます", "お金が多すぎます"},  // no mark: nothing to remove
                    Case{"\\", ""}, Case{"", ""},
                    Case{"円\\\\", "円\\"},        // only the one end mark goes
                    Case{"a\\b\\", "a\\b"},        // a backslash inside stays
                    Case{"あ\xFFい\\", "あい"},    // a byte that never occurs in UTF-8
                    Case{"\x80あ", "あ"},          // a continuation byte without a lead
                    Case{"\xE3\x81\\", ""},        // a sequence cut short by the end mark
                    Case{"\xE3\x81あ", "あ"},      // a sequence cut short by the next character
                    Case{"\xC0\xAF", ""},          // an overlong form
                    Case{"\xED\xA0\x80", ""},      // a surrogate
                    Case{"\xF4\x90\x80\x80", ""},  // beyond U+10FFFF
                    Case{"\xF0\x9F\x8D\x99\\", "\xF0\x9F\x8D\x99"},  // four bytes, well formed
                    Case{std::string("a\0b\\", 4), "ab"}));          // NUL would end the text early

struct MarkupCase {
    std::string sentence;
    std::string reading;
    std::string markup;
};

class SpokenMarkupTest : public testing::TestWithParam<MarkupCase> {};

TEST_P(SpokenMarkupTest, GivesTheReadingAsTheSpokenFormOfTheWrittenSentence) {
    EXPECT_EQ(spokenMarkup(GetParam().sentence, GetParam().reading), GetParam().markup);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, SpokenMarkupTest,
    testing::Values(
        MarkupCase{"お金が足りません。\\", "おかねがたりません。",
                   "<speak><sub alias=\"おかねがたりません。\">お金が足りません。</sub></speak>"},
        MarkupCase{"273円になります\\", "にひゃくななじゅうさんえんになります",
                   "<speak><sub alias=\"にひゃくななじゅうさんえんになります\">273円になります"
                   "</sub></speak>"},
        // Phrase by phrase, so that the comma's pause is heard.
        MarkupCase{"品物を、選んでください。\\", "しなものを、えらんでください。",
                   "<speak><sub alias=\"しなものを、\">品物を、</sub><break/>"
                   "<sub alias=\"えらんでください。\">選んでください。</sub></speak>"},
        MarkupCase{"あ、い。う\\", "ア、イ。ウ",
                   "<speak><sub alias=\"ア、\">あ、</sub><break/><sub alias=\"イ。\">い。</sub>"
                   "<break/><sub alias=\"ウ\">う</sub></speak>"},
        // Pauses that do not match: the reading stands for the whole sentence.
        MarkupCase{"あ、い\\", "アイ", "<speak><sub alias=\"アイ\">あ、い</sub></speak>"},
        MarkupCase{"あ、い\\", "ア。イ", "<speak><sub alias=\"ア。イ\">あ、い</sub></speak>"},
        MarkupCase{"あ、い\\", "ア、イ。", "<speak><sub alias=\"ア、イ。\">あ、い</sub></speak>"},
        // No reading: the sentence is read as written.
        MarkupCase{"いらっしゃいませ\\", "", "<speak>いらっしゃいませ</speak>"},
        MarkupCase{"\\", "よみ", ""}, MarkupCase{"", "", ""},
        // What XML reserves is escaped, in the sentence and in the reading.
        MarkupCase{"a<b>&\"c\"'\\", "x\" y=\"<&>",
                   "<speak><sub alias=\"x&quot; y=&quot;&lt;&amp;&gt;\">"
                   "a&lt;b&gt;&amp;&quot;c&quot;'</sub></speak>"},
        // Only the sentence has an end mark; a backslash at the end of the reading stays.
        MarkupCase{"円\\", "えん\\", "<speak><sub alias=\"えん\\\">円</sub></speak>"},
        // What is not UTF-8 goes from both, and so do the control characters XML cannot carry.
        MarkupCase{"あ\xFFい\x01\\", "\xE3\x81よ\x1Bみ\n",
                   "<speak><sub alias=\"よみ\n\">あい</sub></speak>"},
        MarkupCase{"\x02\\", "よみ", ""}, MarkupCase{"ん", "\x07", "<speak>ん</speak>"}));

}  // namespace
}  // namespace speech
