// SPDX-License-Identifier: GPL-3.0-or-later
#include "displayrequired.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace ui {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler g_previous = nullptr;
QList<HeldMessage>* g_held = nullptr;

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (g_previous) {
        g_previous(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
    }
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The toolkit's platform messages name plugins and sockets; the person at the keyboard
        // needs to know that the shop opens windows and so needs a desktop session.
        std::fputs(
            "ruskapo: 画面（グラフィカルなデスクトップ）に接続できないため起動できません。"
            "デスクトップのセッションの中で起動してください。\n",
            stderr);
        std::fflush(stderr);
        // The application object is half made: nothing may run on the way out.
        std::_Exit(DisplayRequired::kNoDisplay);
    }
    g_held->append({type, QByteArray(context.category ? context.category : ""), text});
}

}  // namespace

void DisplayRequired::arm() {
    if (!g_held) {
        g_held = new QList<HeldMessage>;
        g_previous = qInstallMessageHandler(watch);
    }
}

void DisplayRequired::disarm() {
    if (!g_held) {
        return;
    }
    qInstallMessageHandler(g_previous);
    for (const HeldMessage& message : *g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        passOn(message.type, context, message.text);
    }
    delete g_held;
    g_held = nullptr;
    g_previous = nullptr;
}

}  // namespace ui
