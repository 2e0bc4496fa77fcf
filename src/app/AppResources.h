// The program's built-in pictures: the About picture and the application icon in all its sizes.
#pragma once

#include <QIcon>
#include <QString>

namespace qm {

// Registers the built-in pictures; safe to call any number of times. The functions below call it.
void InitAppResources();

// The resource path of the 64 x 64 About picture.
QString AboutPicturePath();

// The application icon in 16, 32, 48 and 256 pixels, for the main window and the task bar.
QIcon ApplicationIcon();

} // namespace qm
