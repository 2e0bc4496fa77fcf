// Speed and memory of TSynEdit against QPlainTextEdit and QsciScintilla: opening with the first paint, keystrokes, pages and memory.
//
// Without arguments it generates JASS documents of 10k, 100k and 1M lines, runs every editor on
// every size in a process of its own (so memory figures do not mix) and prints a table; the subject
// "synedit-utf8" is Quillmere on a UTF-8 version of the same script (a tenth of its strings in Chinese
// and Cyrillic), "synedit-index" Quillmere with its document index live. One run:
//   bench_editor_view --run <synedit|synedit-index|synedit-utf8|plain|qsci> <file>
// Options of the full run: --sizes 10000,100000  --editors synedit,qsci  --keep <folder>  --repeat 5
// (Quillmere's subjects run that many times, taking turns, and each figure is the median of the runs)
#include "BenchSubject.h"
#include "common/JassTextGenerator.h"
#include "common/Utf8JassText.h"
#include "common/ProcessMemory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace qm::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKeystrokes = 200;
constexpr int kPages = 1000;

// The process's CPU time in milliseconds, all threads: on a busy machine it shows the work done,
// where the wall clock also counts the time other programs had the processor.
double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One measured step: wall-clock and CPU milliseconds.
class Stopwatch {
public:
    double wall() const { return std::chrono::duration<double, std::milli>(Clock::now() - wallStart_).count(); }
    double cpu() const { return cpuMilliseconds() - cpuStart_; }

private:
    Clock::time_point wallStart_ = Clock::now();
    double cpuStart_ = cpuMilliseconds();
};

struct Figures {
    double mean = 0;
    double median = 0;
    double max = 0;
    double cpuMean = 0;
    double cpuMedian = 0;
};

struct Samples {
    std::vector<double> wall;
    std::vector<double> cpu;
    void add(const Stopwatch &watch)
    {
        wall.push_back(watch.wall());
        cpu.push_back(watch.cpu());
    }
};

double meanOf(const std::vector<double> &values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double medianOf(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

Figures summarize(const Samples &samples)
{
    Figures f;
    if (samples.wall.empty()) return f;
    f.mean = meanOf(samples.wall);
    f.median = medianOf(samples.wall);
    f.max = *std::max_element(samples.wall.begin(), samples.wall.end());
    f.cpuMean = meanOf(samples.cpu);
    f.cpuMedian = medianOf(samples.cpu);
    return f;
}

// Counts the paint events of the editor's text area, to be sure each measured step painted.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Delivers the pending repaint the way the event loop would, synchronously.
void flushPaint()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void sendKey(QWidget *target, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

std::unique_ptr<BenchSubject> makeSubject(const std::string &name)
{
    if (name == "synedit" || name == "synedit-utf8") return makeSynEditSubject();
    if (name == "synedit-index") return makeIndexedSynEditSubject();
    if (name == "plain") return makePlainTextSubject();
    if (name == "qsci") return makeScintillaSubject();
    return nullptr;
}

// Types kKeystrokes characters at a place, each followed by its repaint.
Figures typeAt(BenchSubject &subject, PaintCounter &counter, int line, int column, int &unpainted)
{
    subject.placeCaret(line, column);
    flushPaint();
    subject.beforeTyping();
    Samples samples;
    for (int i = 0; i < kKeystrokes; ++i) {
        const int before = counter.paints;
        const Stopwatch watch;
        sendKey(subject.widget(), Qt::Key_X, QStringLiteral("x"));
        flushPaint();
        samples.add(watch);
        if (counter.paints == before) ++unpainted;
    }
    return summarize(samples);
}

int runOne(const std::string &subjectName, const std::string &path)
{
    std::unique_ptr<BenchSubject> subject = makeSubject(subjectName);
    if (!subject) return 2;
    QWidget *widget = subject->widget();
    PaintCounter counter;
    subject->paintTarget()->installEventFilter(&counter);
    widget->resize(870, 640);
    widget->show();
    widget->activateWindow();
    widget->setFocus();
    flushPaint();
    const long emptyKb = residentKilobytes();

    const Stopwatch openWatch;
    subject->open(path);
    const int paintsBefore = counter.paints;
    flushPaint();
    const double openMs = openWatch.wall();
    const double openCpuMs = openWatch.cpu();
    const bool openPainted = counter.paints > paintsBefore;
    const long openKb = residentKilobytes() - emptyKb;

    const int lines = subject->lineCount();
    int unpainted = 0;
    const Figures end = typeAt(*subject, counter, lines, subject->lineLength(lines) + 1, unpainted);
    const int middle = lines / 2;
    const Figures mid = typeAt(*subject, counter, middle, subject->lineLength(middle) / 2 + 1, unpainted);

    subject->placeCaret(middle, 1);
    flushPaint();
    Samples pages;
    for (int i = 0; i < kPages; ++i) {
        const int top = subject->topLine();
        const int before = counter.paints;
        const Stopwatch watch;
        sendKey(widget, Qt::Key_PageDown, {});
        flushPaint();
        if (subject->topLine() == top) {
            // At the end of a short document: back to the middle, not measured.
            subject->placeCaret(middle, 1);
            flushPaint();
            continue;
        }
        pages.add(watch);
        if (counter.paints == before) ++unpainted;
    }
    const Figures page = summarize(pages);
    const long peakKb = peakResidentKilobytes() - emptyKb;
    const long fileKb = static_cast<long>(QFile(QString::fromStdString(path)).size() / 1024);

    std::printf("%s\t%d\t%.1f\t%.1f\t%d", subjectName.c_str(), lines, openMs, openCpuMs, openPainted ? 1 : 0);
    for (const Figures &f : {end, mid, page})
        std::printf("\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f", f.mean, f.median, f.max, f.cpuMean, f.cpuMedian);
    std::printf("\t%zu\t%ld\t%ld\t%ld\t%d\n", pages.wall.size(), fileKb, openKb, peakKb, unpainted);
    return 0;
}

// One row out of several runs of a subject: each figure the median of the runs, except that a step
// counts as unpainted and the opening as unpainted if any run saw it so.
QStringList medianRow(const std::vector<QStringList> &runs)
{
    QStringList row = runs.front();
    const qsizetype paintedColumn = 4;
    const qsizetype unpaintedColumn = row.size() - 1;
    for (qsizetype column = 2; column < row.size(); ++column) {
        std::vector<double> values;
        for (const QStringList &run : runs)
            if (column < run.size()) values.push_back(run[column].toDouble());
        const bool whole = !row[column].contains(QLatin1Char('.'));
        double value = medianOf(values);
        if (column == paintedColumn) value = *std::min_element(values.begin(), values.end());
        if (column == unpaintedColumn) value = *std::max_element(values.begin(), values.end());
        row[column] = whole ? QString::number(static_cast<long long>(value))
                            : QString::number(value, 'f', row[column].size() - row[column].indexOf(QLatin1Char('.')) - 1);
    }
    return row;
}

int runAll(const QString &program, const std::vector<int> &sizes, const std::vector<std::string> &subjects,
           const QString &keepIn, int repeats)
{
    QTemporaryDir temporary;
    const QDir dir(keepIn.isEmpty() ? temporary.path() : keepIn);
    // bench/format-results.py reads these column names.
    std::printf("editor\tlines\topen+paint ms\topen+paint cpu ms\tpainted");
    for (const char *step : {"end key", "mid key", "page"})
        std::printf("\t%s mean\t%s median\t%s max\t%s cpu mean\t%s cpu median", step, step, step, step, step);
    std::printf("\tpages\tfile KB\tRSS over empty after open KB\tpeak over empty KB\tunpainted steps\n");
    std::fflush(stdout);
    const auto writeFile = [](const QString &path, const std::string &text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    };
    for (int size : sizes) {
        const QString path = dir.filePath(QStringLiteral("bench-%1.j").arg(size));
        const QString utf8Path = dir.filePath(QStringLiteral("bench-utf8-%1.j").arg(size));
        {
            const std::string text = generateJassText(static_cast<std::size_t>(size));
            if (!writeFile(path, text) || !writeFile(utf8Path, utf8Variant(text))) return 1;
        }
        // Quillmere's own runs take milliseconds and are compared with each other within 20%: they run
        // `repeats` times, taking turns, so a busy moment of the machine does not fall on one subject.
        std::vector<std::vector<QStringList>> rows(subjects.size());
        for (int round = 0; round < repeats; ++round) {
            for (std::size_t s = 0; s < subjects.size(); ++s) {
                const std::string &subject = subjects[s];
                if (round > 0 && !subject.starts_with("synedit")) continue;
                QProcess run;
                run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                run.start(program, {QStringLiteral("--run"), QString::fromStdString(subject),
                                    subject == "synedit-utf8" ? utf8Path : path});
                run.waitForFinished(-1);
                const QString row = QString::fromUtf8(run.readAllStandardOutput()).trimmed();
                if (!row.isEmpty()) rows[s].push_back(row.split(QLatin1Char('\t')));
            }
        }
        for (const std::vector<QStringList> &runs : rows) {
            if (runs.empty()) continue;
            std::printf("%s\n", medianRow(runs).join(QLatin1Char('\t')).toUtf8().constData());
            std::fflush(stdout);
        }
    }
    return 0;
}

} // namespace

} // namespace qm::bench

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return qm::bench::runOne(args[2].toStdString(), args[3].toStdString());

    std::vector<int> sizes{10000, 100000, 1000000};
    std::vector<std::string> subjects{"synedit", "synedit-index", "synedit-utf8", "plain", "qsci"};
    QString keepIn;
    int repeats = 5;
    // Optional: --sizes 10000,100000, --editors synedit,qsci, --keep <folder> for the generated files,
    // --repeat N for the runs of Quillmere's subjects
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--sizes")) {
            sizes.clear();
            for (const QString &s : args[i + 1].split(',')) sizes.push_back(s.toInt());
        } else if (args[i] == QLatin1String("--editors")) {
            subjects.clear();
            for (const QString &s : args[i + 1].split(',')) subjects.push_back(s.toStdString());
        } else if (args[i] == QLatin1String("--keep")) {
            keepIn = args[i + 1];
        } else if (args[i] == QLatin1String("--repeat")) {
            repeats = std::max(1, args[i + 1].toInt());
        }
    }
    return qm::bench::runAll(QApplication::applicationFilePath(), sizes, subjects, keepIn, repeats);
}
