// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace design {

// A frame of a design: a container whose contents are placed from its outer top-left corner. With a
// border it draws an etched line and its caption in the top line; without one it draws neither.
class FrameControl final : public QWidget {
    Q_OBJECT
public:
    FrameControl(QWidget* parent, bool bordered);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    bool isBordered() const { return m_bordered; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    bool m_bordered = true;
};

}  // namespace design
