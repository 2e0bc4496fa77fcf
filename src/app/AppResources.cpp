// Registers the compiled-in resource file and builds the icon from its sizes.
#include "AppResources.h"

// The resource file is compiled into a static library, so nothing would pull it into the program
// unless it is registered by name; the macro must stand outside any namespace.
static void registerQuillmereResources() { Q_INIT_RESOURCE(quillmere); }

namespace qm {

void InitAppResources()
{
    static const bool registered = (registerQuillmereResources(), true);
    (void)registered;
}

QString AboutPicturePath()
{
    InitAppResources();
    return QStringLiteral(":/quillmere/about.jpg");
}

QIcon ApplicationIcon()
{
    InitAppResources();
    QIcon icon;
    for (int size : {16, 32, 48, 256}) icon.addFile(QStringLiteral(":/quillmere/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace qm
