// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QWidget>

// The sunken edge of a list or text box, painted over everything the box
// holds. The toolkit draws the box's frame one device pixel per line on a
// scaled screen and places the viewport and scroll bars 2 pixels of the
// design in from the box's sides; where the scale makes those 2 pixels a
// fraction of device pixels (125 %, 225 %), they round a device pixel into
// the edge on the right and at the bottom. Lying in front of them all, the
// overlay paints the edge whole on every side. It takes no input: clicks,
// the wheel and drops reach what lies under it.
class SunkenEdgeOverlay : public QWidget {
    Q_OBJECT

public:
    explicit SunkenEdgeOverlay(QFrame& box);

protected:
    // Follows the box's size, and stays in front of whatever else the box
    // holds, however that is raised or added.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFrame& m_box;
};
