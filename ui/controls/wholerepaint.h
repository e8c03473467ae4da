// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QShowEvent;
class QWidget;

namespace design {

// A container that is shown (a panel of the shop window and the controls in it) is repainted
// whole by the one repaint the toolkit asks for its area, which paints the controls inside as
// well. The toolkit also asks one for each control inside it, and each is an area of its own for
// the repaint to list, merge with the others and clip: showing the wallet and the goods, some
// thirty controls, spent more time on that than on some of the painting. Called from the
// container's showEvent(), where those requests are posted and not yet delivered, this forgets
// them, except those of opaque controls: the repaint of an area leaves them out, for their own
// requests to paint. A spontaneous show (the window coming back from the window system) posts none.
void forgetRepaintsInside(QWidget* container, const QShowEvent* event);

}  // namespace design
