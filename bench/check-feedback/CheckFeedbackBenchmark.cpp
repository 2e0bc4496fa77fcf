// Time from F6 to the error list filled and the reported lines painted red, through the real main window with the shipped driver and checker.
//
//   bench_check_feedback [--sizes 70000,1000000] [--runs N]
// For each size it generates a valid script, puts 10 errors into it, and prints one row for the
// window as it is (the program folder watched) and one with the folder unwatched (the 500 ms poll
// alone), beside the driver and checker run on their own (the floor).
#include "app/MainForm.h"
#include "app/QtDialogs.h"
#include "app/ReportWatcher.h"
#include "check/SyntaxCheckCycle.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"
#include "CheckerScripts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kErrors = 10;

// A script the checker passes, with kErrors of its `set` statements, spread evenly, turned into calls
// of a function nobody declares: exactly kErrors errors.
std::string scriptWithErrors(std::size_t lines)
{
    const std::string valid = jass::bench::generateValidScript(lines);
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < valid.size()) {
        const std::size_t end = valid.find('\n', start);
        out.push_back(valid.substr(start, end - start));
        start = end + 1;
    }
    const std::size_t step = out.size() / (kErrors + 1);
    for (int k = 1; k <= kErrors; ++k) {
        std::size_t i = step * static_cast<std::size_t>(k);
        while (i < out.size() && out[i].find("set ") == std::string::npos) ++i;
        if (i < out.size()) out[i] = "    call NoSuchFunction" + std::to_string(k) + "()";
    }
    std::string text;
    for (const std::string &line : out) text += line + "\n";
    return text;
}

// A program folder of its own: the driver, the checker and the library table copied from the build.
bool makeProgramFolder(const QString &folder)
{
    for (const char *name : {"Make.bat", "jasscheck", "jass-api.tsv", "Func.dat"}) {
        const QString from = QStringLiteral(QM_BENCH_PROGRAM_DIR "/") + QLatin1String(name);
        if (!QFile::copy(from, folder + QLatin1Char('/') + QLatin1String(name))) return false;
    }
    QFile::setPermissions(folder + QStringLiteral("/jasscheck"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// F6 in the window, then the event loop until the report is taken and the editor has painted it.
double feedbackMilliseconds(qm::TMainForm &form)
{
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(form.Edit, Qt::Key_F6);
    while (form.SyntaxCheckCycle().checkInProgress() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(); // the error list and the red lines paint
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The driver and checker alone on the same input, started as the window starts them (spawned, not forked
// from this large process, which would time the copy of its page tables instead).
double floorMilliseconds(const QString &folder)
{
    const QByteArray where = QFile::encodeName(folder);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, where.constData());
    char shell[] = "/bin/sh";
    char driver[] = "Make.bat";
    char *arguments[] = {shell, driver, nullptr};
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, shell, &actions, nullptr, arguments, environ) == 0) waitpid(pid, nullptr, 0);
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    posix_spawn_file_actions_destroy(&actions);
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<std::size_t> sizes{70000, 1000000};
    int runs = 7;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--sizes")) {
            sizes.clear();
            for (const QString &s : args[i + 1].split(',')) sizes.push_back(s.toULongLong());
        } else if (args[i] == QLatin1String("--runs")) {
            runs = std::max(1, args[i + 1].toInt());
        }
    }

    std::printf("lines\twindow\terrors\tF6 to painted median ms\tmin ms\tmax ms\tdriver+checker alone ms\n");
    for (const std::size_t size : sizes) {
        const std::string script = scriptWithErrors(size);
        for (const bool watched : {true, false}) {
            QTemporaryDir folder;
            if (!makeProgramFolder(folder.path())) {
                std::fprintf(stderr, "cannot copy the program files from %s\n", QM_BENCH_PROGRAM_DIR);
                return 1;
            }
            qm::QtDialogs dialogs;
            qm::TMainForm form(dialogs, folder.path().toStdString() + "/");
            form.Timer1->stop(); // only F6 starts checks here
            if (!watched) delete form.findChild<qm::ReportWatcher *>();
            form.EditModel().loadFromBytes(script);
            form.resize(870, 640);
            form.show();
            if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "the window was never exposed\n");

            std::vector<double> samples;
            for (int run = 0; run < runs; ++run) {
                samples.push_back(feedbackMilliseconds(form));
                if (form.ErrorLines().texts().size() != kErrors) {
                    std::fprintf(stderr, "expected %d error lines, got %zu\n", kErrors, form.ErrorLines().texts().size());
                    return 1;
                }
                QTest::qWait(50);
            }
            std::vector<double> floors;
            for (int run = 0; run < runs; ++run) floors.push_back(floorMilliseconds(folder.path()));
            std::printf("%zu\t%s\t%zu\t%.1f\t%.1f\t%.1f\t%.1f\n", size, watched ? "watched" : "poll only",
                        form.ErrorLines().texts().size(), median(samples), *std::min_element(samples.begin(), samples.end()),
                        *std::max_element(samples.begin(), samples.end()), median(floors));
            std::fflush(stdout);
        }
    }
    return 0;
}
