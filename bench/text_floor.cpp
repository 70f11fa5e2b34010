// SPDX-License-Identifier: GPL-3.0-or-later
// The text floor: the empty window with one line of Cyrillic in Liberation
// Serif 12 pt. Beyond the empty window it pays what every Qt program that
// draws a word pays: the font configuration, a font file and its glyphs.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(603, 454);
    window.setFont(QFont(QStringLiteral("Liberation Serif"), 12));
    QLabel line(QStringLiteral("География - марка кола, държава, фирма производител"), &window);
    line.setGeometry(8, 8, 587, 25);
    window.show();
    return QApplication::exec();
}
