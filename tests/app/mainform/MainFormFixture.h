// A main window built over a folder of its own (with or without Func.dat), its dialogs answered by a FakeDialogs.
#pragma once

#include "FakeDialogs.h"
#include "TempFolder.h"

#include "app/MainForm.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qm::test {

class MainFormFixture : public ::testing::Test {
protected:
    // Builds the window (running FormCreate) over the folder; Func.dat is written first when given.
    void create(std::optional<std::string> funcDat = std::string("CreateUnit\nKillUnit\n"))
    {
        if (funcDat)
            folder.write("Func.dat", *funcDat);
        form = std::make_unique<TMainForm>(dialogs, folder.folder());
    }

    void showAndActivate()
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Drags the widget by (dx, dy) with the left button, as a user's press, move and release.
    static void drag(QWidget *widget, int dx, int dy)
    {
        const QPoint from = widget->rect().center();
        const QPoint to = from + QPoint(dx, dy);
        send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    TempFolder folder;
    FakeDialogs dialogs;
    std::unique_ptr<TMainForm> form;

private:
    static void send(QWidget *widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
                     Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
};

} // namespace qm::test
