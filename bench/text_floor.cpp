// SPDX-License-Identifier: GPL-3.0-or-later
// A second start-up reference: the empty window of Varnolis's size with one
// line of Bulgarian text in the program's font. What it costs beyond the
// empty window is the least that any window with text pays: the font
// configuration, the font files and the glyphs.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(603, 454);
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setPointSize(12);
    window.setFont(font);
    QLabel line(QStringLiteral("География - марка кола, държава, фирма производител"), &window);
    line.setGeometry(8, 8, 587, 25);
    window.show();
    return QApplication::exec();
}
