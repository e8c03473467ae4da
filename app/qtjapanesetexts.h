// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace ui {

// The toolkit's own texts (the buttons of message boxes: OK, キャンセル, ヘルプ) in Japanese, from
// the toolkit's translation qtbase_ja.qm where the system keeps it. The shop's own texts are
// Japanese already and are not translated.
class QtJapaneseTexts final {
public:
    // false when the translation is not installed: the toolkit's texts then stay in English.
    static bool install(QCoreApplication& app);
};

}  // namespace ui
