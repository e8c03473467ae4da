// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace bench {

// Times reactions from the input event to the end of the repaint it causes: the input is handed
// to the application, then posted events are delivered (the widgets' update requests among them)
// until a pass paints nothing more and every window the reaction was to show has painted once.
// Keeps every sample by reaction name.
class ReactionTimer final : public QObject {
public:
    ReactionTimer();
    ~ReactionTimer() override;

    // Runs input and times it with its repaint. shows, asked after the input: a window the
    // reaction shows, waited for until it has painted (on a real display its first paint waits
    // for the window system). Returns the milliseconds; a reaction that painted nothing is counted
    // in unpainted() as well.
    double time(const QString& reaction, const std::function<void()>& input,
                const std::function<QWidget*()>& shows = {});

    std::size_t count(const QString& reaction) const;
    // Milliseconds from the input to the end of the repaint, by reaction.
    const std::map<QString, std::vector<double>>& samples() const { return m_samples; }
    // Milliseconds of this thread's processor time over the same span: what the reaction itself
    // costs, without the time the machine gave to other programs meanwhile.
    const std::map<QString, std::vector<double>>& cpuSamples() const { return m_cpuSamples; }
    const std::map<QString, int>& unpainted() const { return m_unpainted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<QString, std::vector<double>> m_samples;
    std::map<QString, std::vector<double>> m_cpuSamples;
    std::map<QString, int> m_unpainted;
    QElapsedTimer m_clock;
    int m_paints = 0;
    int m_updateRequests = 0;
    QSet<const QWidget*> m_paintedWindows;  // windows painted in the reaction being timed
    QString m_profiled;     // the reaction whose instructions callgrind collects, if any
    QString m_paintLogged;  // the reaction whose first sample's paints are listed, if any
    bool m_logging = false;
};

}  // namespace bench
