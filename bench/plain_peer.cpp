// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up peer: Varnolis's window with its 36 controls written the
// obvious way with plain Qt widgets and no forms layer, from the same
// compiled-in images. What Varnolis pays beyond it is the price of its own
// code.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

struct Emblem {
    const char16_t* brand;
    const char* image;
    int left, top;
};

// Catalogue order; each picture is its image plus a 2-pixel border.
constexpr Emblem Emblems[] = {
    {u"Audi", "audi", 496, 312},
    {u"Alfa-Romeo", "alfa-romeo", 80, 152},
    {u"Aston Martin", "aston-martin", 168, 80},
    {u"Bentley", "bentley", 168, 32},
    {u"BMW", "bmw", 344, 296},
    {u"Bugatti", "bugatti", 80, 240},
    {u"Buick", "buick", 408, 72},
    {u"Chevrolet", "chevrolet", 408, 32},
    {u"Chrysler", "chrysler", 264, 296},
    {u"Citroen", "citroen", 320, 32},
    {u"Dacia", "dacia", 248, 120},
    {u"Daewoo", "daewoo", 312, 104},
    {u"Ferrari", "ferrari", 168, 192},
    {u"ГАЗ", "gaz", 312, 216},
    {u"Honda", "honda", 168, 120},
    {u"Mercedes-Benz", "mercedes-benz", 224, 200},
    {u"Volkswagen", "volkswagen", 408, 160},
    {u"Mazda", "mazda", 408, 248},
    {u"Opel", "opel", 504, 32},
    {u"Toyota", "toyota", 504, 112},
    {u"Lexus", "lexus", 504, 176},
    {u"Renault", "renault", 504, 240},
    {u"Hyundai", "hyundai", 312, 160},
    {u"Mitsubishi", "mitsubishi", 0, 152},
    {u"Seat", "seat", 8, 232},
    {u"Infinity", "infinity", 408, 312},
};

const char16_t Statement[] =
    u"Да се състави проект, чрез което се илюстрират междупредметни връзки География и "
    u"Информатика. \n"
    u"Тема на проекта:  География - марка коли, емблеми.\n"
    u"В проекта, чрез списъчно поле да се въведат имената поне на 10 известни марки коли "
    u"подредени в азбучен ред. Пример:\n"
    u"Audi, Alfa-Romeo, Aston Martin, Bentley, BMW, Bugatti, Buick, Chevrolet, Chrysler, "
    u"Citroen, Dacia, Daewoo, Ferrari, ГАЗ, Honda,Mercedes-Benz.\n"
    u"Да се илюстрират като графика техните емблеми. Броят на марките коли е равен на броя "
    u"емблеми.\n"
    u"При посочени от потребителя марка кола и емблема проектът да извежда адекватна "
    u"информация за верността на направения избор.\n"
    u"Да се обяснят проблемите с различните размери и формат на ползваните изображения.\n"
    u"Съберете допълнително информация за географския район/държава, в който се извършва "
    u"производството на дадения автомобил, както и за географската район/държава на фирмите "
    u"начален собственик и текущ собственик.\n";

void Paint(QWidget& widget, QPalette::ColorRole role, QRgb colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(colour));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QLabel* Picture(QWidget* parent, const QRect& geometry) {
    auto* picture = new QLabel(parent);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setLineWidth(2);
    picture->setGeometry(geometry);
    return picture;
}

QListWidget* List(QWidget* parent, const QRect& geometry, bool visible) {
    auto* list = new QListWidget(parent);
    list->setGeometry(geometry);
    list->setVisible(visible);
    return list;
}

QPlainTextEdit* Text(QWidget* parent, const QRect& geometry, bool visible) {
    auto* text = new QPlainTextEdit(parent);
    text->setGeometry(geometry);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setVisible(visible);
    return text;
}

QPushButton* Button(QWidget* parent, const QString& caption, const QRect& geometry, QRgb colour) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    Paint(*button, QPalette::Button, colour);
    return button;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("https://varnolis.example.org "
                                         "География - марка кола,  държава, фирма производител"));
    window.setWindowIcon(QIcon(QStringLiteral(":/varnolis.ico")));
    window.setFixedSize(603, 454);
    window.setFont(QFont(QStringLiteral("Times New Roman"), 12));
    Paint(window, QPalette::Window, 0xC0C0FF);

    QPlainTextEdit* statement = Text(&window, {8, 360, 577, 89}, true);
    statement->setPlainText(QString::fromUtf16(Statement));
    Text(&window, {152, 424, 297, 121}, false);
    auto* heading = new QLabel(QStringLiteral("География - марка коли, емблеми"), &window);
    heading->setGeometry(208, 0, 273, 25);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Paint(*heading, QPalette::Window, 0xFFC080);

    QListWidget* brands = List(&window, {8, 296, 249, 61}, true);
    brands->setSortingEnabled(true);
    QListWidget* master = List(&window, {144, 288, 97, 61}, false);
    QListWidget* indices = List(&window, {240, 288, 49, 61}, false);
    for (int i = 0; i < 26; ++i) {
        const Emblem& emblem = Emblems[i];
        const QPixmap image(QStringLiteral(":/emblems/%1.jpg").arg(QLatin1String(emblem.image)));
        QLabel* picture =
            Picture(&window, {emblem.left, emblem.top, image.width() + 4, image.height() + 4});
        picture->setPixmap(image);
        const QString brand = QString::fromUtf16(emblem.brand);
        master->addItem(brand);
        brands->addItem(brand);
        indices->addItem(QString::number(i));
    }

    Button(&window, QStringLiteral("Провери"), {24, 0, 81, 25}, 0x80FF80);
    Button(&window, QStringLiteral("Чисти"), {480, 0, 81, 25}, 0xFF8080);
    auto* frame = new QFrame(&window);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(0, 32, 161, 113);
    QLabel* picked = Picture(frame, {8, 16, 121, 73});
    Paint(*picked, QPalette::Window, 0xFFC080);

    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    statement->setFocus();
    return QApplication::exec();
}
