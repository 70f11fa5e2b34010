// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Widgets brings the images of its styles (the file dialog's, the dock
// and title bar buttons', Fusion's group box frame: 366 KB of PNG, a seventh
// of the page's download with brotli) as two resources that QApplication
// sets up by name. This program shows none of them: its message box icon
// and the browser platform's title bar are drawn from pictures in Qt's own
// code. The program for the web leaves Qt's two resources out
// (WebProgram.cmake) and sets up these, empty, in their place.

int qInitResources_qstyle();
int qCleanupResources_qstyle();
int qInitResources_qstyle1();
int qCleanupResources_qstyle1();

int qInitResources_qstyle() {
    return 1;
}

int qCleanupResources_qstyle() {
    return 1;
}

int qInitResources_qstyle1() {
    return 1;
}

int qCleanupResources_qstyle1() {
    return 1;
}
