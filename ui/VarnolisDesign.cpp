// SPDX-License-Identifier: GPL-3.0-or-later
#include "VarnolisDesign.h"

#include "ui/VarnolisDesignCheck.h"

#include <array>

namespace {

using enum ControlKind;
using enum Content;

// Lays out the whole window as constant data: one table row per control, the lines of the exercise
// and the window's own settings, gathered in one design object that the window's constructor takes
// by default and hands to the builder. Nothing here runs; the colours, texts and rows are fixed as
// the program is compiled, and the assertion at the end stops the build when the rows break a rule
// that the builder or the game relies on. A change to a row therefore has to keep names, indexes,
// tab order and stacking consistent with the other rows. These colours leave the alpha byte of
// QRgb at 0, so code that honours alpha would see them as fully transparent.
constexpr QRgb Peach = 0xFFC080;      // RGB(255, 192, 128)
// Marks the button with index 0, the one that asks for the verdict. The bytes run red, green, blue
// from the high end: 80, FF, 80.
constexpr QRgb LightGreen = 0x80FF80; // RGB(128, 255, 128)
// Sets the clearing button, index 1, apart from the checking one; both differ from the window's
// background.
constexpr QRgb LightRed = 0xFF8080;   // RGB(255, 128, 128)
// Shared by the window's background and Frame1, so the inside of the frame blends with the window
// around it. A new value here changes both together.
constexpr QRgb Lavender = 0xC0C0FF;   // RGB(192, 192, 255)

// Fills the colour column of rows that keep the system's colour for their kind. It is an empty
// optional rather than a colour value, because 0x000000 would be a real colour, black, and not the
// absence of one.
constexpr auto Default = std::nullopt;

// clang-format off
constexpr std::array<ControlDesign, 36> Controls{{
//   kind           name         index  left  top   width height tab stack shown  text                                  back        sorted autosize content      container
    {Label,         u"Label1",    0,    3120,    0, 4095,  375,   2,  35, true,  u"География - марка коли, емблеми",  Peach,      false, false, None,        u""},
    {CommandButton, u"Command1",  0,     360,    0, 1215,  375,  19,  16, true,  u"Провери",                          LightGreen, false, false, None,        u""},
    {CommandButton, u"Command1",  1,    7200,    0, 1215,  375,  20,  15, true,  u"Чисти",                            LightRed,   false, false, None,        u""},
    {Frame,         u"Frame1",   -1,       0,  480, 2415, 1695,  24,  11, true,  u"",                                 Lavender,   false, false, None,        u""},
    {PictureBox,    u"Picture2", -1,     120,  240, 1815, 1095,  25,  11, true,  u"",                                 Peach,      false, true,  None,        u"Frame1"},
    {ListBox,       u"List1",     0,     120, 4440, 3735,  915,  21,  14, true,  u"",                                 Default,    true,  false, None,        u""},
    {ListBox,       u"List1",     1,    2160, 4320, 1455,  915,  22,  13, false, u"",                                 Default,    false, false, BrandNames,  u""},
    {ListBox,       u"List1",     2,    3600, 4320,  735,  915,  23,  12, false, u"",                                 Default,    false, false, None,        u""},
    {TextBox,       u"Text1",     0,     120, 5400, 8655, 1335,   0,  34, true,  u"",                                 Default,    false, false, Statement,   u""},
    {TextBox,       u"Text1",     1,    2280, 6360, 4455, 1815,   1,  33, false, u"",                                 Default,    false, false, None,        u""},
    {PictureBox,    u"Picture1",  0,    7440, 4680, 1410,  705,   3,  32, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1",  1,    1200, 2280, 1230, 1275,   4,  31, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1",  2,    2520, 1200, 2010,  615,   5,  30, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1",  3,    2520,  480, 2160,  765,   6,  29, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1",  4,    5160, 4440,  975,  960,   7,  28, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1",  5,    1200, 3600, 1230,  690,   8,  27, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1",  6,    6120, 1080, 1410, 1335,   9,  26, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1",  7,    6120,  480, 1410,  615,  10,  25, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1",  8,    3960, 4440, 1020,  960,  11,  24, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1",  9,    4800,  480, 1335, 1155,  12,  23, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 10,    3720, 1800,  930, 1260,  13,  22, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 11,    4680, 1560, 1485,  840,  14,  21, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 12,    2520, 2880,  765, 1260,  15,  20, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 13,    4680, 3240, 1275, 1140,  16,  19, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 14,    2520, 1800, 1185, 1035,  17,  18, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 15,    3360, 3000, 1260, 1260,  18,  17, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 16,    6120, 2400, 1245, 1305,  26,  10, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 17,    6120, 3720, 1110,  960,  27,   9, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 18,    7560,  480, 1500, 1185,  28,   8, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 19,    7560, 1680, 1410,  945,  29,   7, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 20,    7560, 2640, 1185,  915,  30,   6, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 21,    7560, 3600,  765,  960,  31,   5, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 22,    4680, 2400, 1410,  810,  32,   4, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 23,       0, 2280, 1110,  960,  33,   3, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 24,     120, 3480,  900,  810,  34,   2, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
    {PictureBox,    u"Picture1", 25,    6120, 4680, 1260,  780,  35,   1, true,  u"",                                 Default,    false, true,  EmblemImage, u""},
}};
// clang-format on

// The eight lines of the statement, as the exercise gives them.
constexpr std::array<QStringView, 8> StatementLines{{
    u"Да се състави проект, чрез което се илюстрират междупредметни връзки География и "
    u"Информатика. ",
    u"Тема на проекта:  География - марка коли, емблеми.",
    u"В проекта, чрез списъчно поле да се въведат имената поне на 10 известни марки коли "
    u"подредени в азбучен ред. Пример:",
    u"Audi, Alfa-Romeo, Aston Martin, Bentley, BMW, Bugatti, Buick, Chevrolet, Chrysler, "
    u"Citroen, Dacia, Daewoo, Ferrari, ГАЗ, Honda,Mercedes-Benz.",
    u"Да се илюстрират като графика техните емблеми. Броят на марките коли е равен на броя "
    u"емблеми.",
    u"При посочени от потребителя марка кола и емблема проектът да извежда адекватна "
    u"информация за верността на направения избор.",
    u"Да се обяснят проблемите с различните размери и формат на ползваните изображения.",
    u"Съберете допълнително информация за географския район/държава, в който се извършва "
    u"производството на дадения автомобил, както и за географската район/държава на фирмите "
    u"начален собственик и текущ собственик.",
}};

// In order of preference, so the order matters. The two families share their character widths,
// which lets text wrap alike in the fixed-size boxes with either one. The array has static
// storage, so a view of it stays valid as long as the program runs.
constexpr std::array<QStringView, 2> FontFamilies{u"Times New Roman", u"Liberation Serif"};

} // namespace

// The header's extern declaration gives this constant external linkage; without that include,
// constexpr would keep it private to this file and other files could not link to it. Being
// constexpr, it is ready before any dynamic initialisation runs, and the checks below can read its
// values. The initialisers must follow the order of the struct's members, or the code does not
// compile. The client area comes to 9045 / 15 = 603 by 6810 / 15 = 454 pixels.
constexpr WindowDesign VarnolisDesign{
    .caption = u"https://varnolis.example.org "
               u"География - марка кола,  държава, фирма производител",
    .clientWidth = 9045,
    .clientHeight = 6810,
    .backColor = Lavender,
    // Times New Roman, with a metric-compatible serif where it is missing.
    .fontFamilies = FontFamilies,
    .fontPointSize = 12,
    .listRowHeight = 19,
    .statementLines = StatementLines,
    .controls = Controls,
};

// Must stand here, after the definition, since the header shows other files no values to check.
// Each check is instantiated separately, so several broken rules are all reported in one build. A
// client width of 9050, for example, leaves 9050 % 15 = 5 and fails. Swapping the two Command1
// rows fails too, as index 0 is expected first. If the table has fewer rows than its declared 36,
// the rest are zero-filled with an empty name, which matches no control. Frame1 and Picture2 may
// both have stacking place 11, because they lie in different containers.
static_assert(CheckedDesign<VarnolisDesign>::passed);
