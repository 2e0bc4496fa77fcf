// Shows the editor control over a coloured JASS sample with an error line, a bookmark and a selection; saves a grab when given a file name.
#include "editor/view/SynEdit.h"
#include "highlight/JassHighlighter.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QTimer>

namespace {

constexpr const char *kSample =
    "// Spawns a footman for every player and gives it a name\n"
    "globals\n"
    "    integer udg_Count = 0\n"
    "    string udg_Name = \"Footman\"\n"
    "endglobals\n"
    "\n"
    "function SpawnFootman takes player p, real x, real y returns unit\n"
    "    local unit u = CreateUnit(p, 'hfoo', x, y, 270.0)\n"
    "    call SetUnitState(u, UNIT_STATE_LIFE, 0x1F4)\n"
    "    set udg_Count = udg_Count + 1\n"
    "    if udg_Count > 12 then\n"
    "        call DisplayTextToPlayer(p, 0, 0, udg_Name + \" limit\")\n"
    "    endif\n"
    "    return u\n"
    "endfunction\n"
    "\n"
    "function InitTrig takes nothing returns nothing\n"
    "    local integer i = 0\n"
    "    loop\n"
    "        exitwhen i >= 12\n"
    "        call SpawnFootman(Player(i), 0.0, 0.0 /* centre */)\n"
    "        set i = i + 1\n"
    "    endloop\n"
    "endfunction\n";

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto highlighter = qm::createJassHighlighter();
    qm::TSynEdit editor;
    editor.resize(760, 440);
    // The highlighter is set before the text is loaded.
    editor.setHighlighter(highlighter.get());
    editor.model().loadFromBytes(kSample);
    // The check reported line 9: painted in the error colours.
    editor.OnSpecialLineColors = [](int line, bool &special, qm::TColor &foreground, qm::TColor &background) {
        // Every other line leaves special unset and keeps the normal colours.
        if (line != 9) return;
        special = true;
        foreground = 0x000000AA;
        background = 0x00CDCDE4;
    };
    editor.model().setBookmark(1, {7, 1});
    // The selection runs from {9, 10} to {10, 22}, so it crosses a line end.
    editor.model().setSelection({9, 10}, {10, 22});
    QMenu menu;
    menu.addAction("&Cut");
    // The menu lives in main, so it stays valid for as long as the editor uses it.
    editor.setPopupMenu(&menu);
    editor.setWindowTitle("Quillmere editor control");
    editor.show();
    editor.setFocus();

    if (argc > 1) {
        const QString file = QString::fromLocal8Bit(argv[1]);
        // The grab is delayed 300 ms so the shown window has been painted; capturing editor by
        // reference is valid because exec runs while main's locals live.
        QTimer::singleShot(300, &editor, [&editor, file] {
            editor.grab().save(file);
            // Quitting ends exec, so a run given a file name exits on its own after saving.
            QApplication::quit();
        });
    }
    // With no argument, the window stays open until it is closed.
    return QApplication::exec();
}
