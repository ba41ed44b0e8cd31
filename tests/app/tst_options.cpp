// The command line and the remembered preferences: what a user may type, what a broken
// settings file does to the start, and which zoom the program starts at.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/all_screens.h"
#include "app/options.h"
#include "forms/program.h"
#include "forms/units.h"
#include "tests/support/every_screen.h"

using namespace forms;

namespace {

ParsedArguments parse(const QString& argument) {
  return parseArguments({QStringLiteral("splitsen"), argument});
}

// Arguments separated by blanks, as a shell splits them.
ParsedArguments parseLine(const QString& line) {
  return parseArguments(QStringList{QStringLiteral("splitsen")} +
                        line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

// A program with every screen registered (so that the fit knows the largest screen),
// remembering in `settings` and started with the command line's zoom `pinned`.
struct Started : WholeProgram {
  explicit Started(const QString& settings, std::optional<double> pinned = std::nullopt) {
    program().setPreferences(std::make_unique<Preferences>(settings));
    zoom().restore(&program().preferences(), pinned, false);
  }
  explicit Started(std::unique_ptr<Preferences> preferences) {
    program().setPreferences(std::move(preferences));
    zoom().restore(&program().preferences(), std::nullopt, false);
  }
  ZoomControl& zoom() { return program().zoom(); }
};

}  // namespace

class TestOptions : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void noArgumentsFitTheDisplay() {
    const ParsedArguments parsed = parseArguments({QStringLiteral("splitsen")});
    QVERIFY(parsed.options);
    QVERIFY(!parsed.options->zoom);
    QVERIFY(!parsed.options->fullScreen);
  }

  void zoomWithinRangeIsPinned_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<double>("factor");
    QTest::newRow("1.5") << "--zoom=1.5" << 1.5;
    QTest::newRow("lowest") << "--zoom=0.5" << 0.5;
    QTest::newRow("highest") << "--zoom=4" << 4.0;
    QTest::newRow("decimal comma") << "--zoom=1,5" << 1.5;
    QTest::newRow("lowest with a comma") << "--zoom=0,5" << 0.5;
  }
  void zoomWithinRangeIsPinned() {
    QFETCH(QString, argument);
    QFETCH(double, factor);
    const ParsedArguments parsed = parse(argument);
    QVERIFY(parsed.options);
    QCOMPARE(parsed.exitCode, 0);
    QVERIFY(parsed.error.isEmpty());
    QCOMPARE(parsed.options->zoom.value_or(-1), factor);
  }

  void fullScreenTogetherWithZoom() {
    const ParsedArguments parsed = parseArguments(
        {QStringLiteral("splitsen"), QStringLiteral("--fullscreen"), QStringLiteral("--zoom=2")});
    QVERIFY(parsed.options);
    QVERIFY(parsed.options->fullScreen);
    QCOMPARE(parsed.options->zoom.value_or(-1), 2.0);
  }

  // Each stops the program with status 2 and one line that names the option.
  void badArgumentStopsWithOneLine_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("named");
    QTest::newRow("just below 0.5") << "--zoom=0.49"
                                    << "--zoom";
    QTest::newRow("just above 4") << "--zoom=4.01"
                                  << "--zoom";
    QTest::newRow("two commas") << "--zoom=1,5,2"
                                << "--zoom";
    QTest::newRow("word") << "--zoom=abc"
                          << "--zoom";
    QTest::newRow("nan") << "--zoom=nan"
                         << "--zoom";
    QTest::newRow("inf") << "--zoom=inf"
                         << "--zoom";
    QTest::newRow("empty") << "--zoom="
                           << "--zoom";
    QTest::newRow("negative") << "--zoom=-1"
                              << "--zoom";
    QTest::newRow("unknown option") << "--kleur=rood"
                                    << "--kleur=rood";
    QTest::newRow("zoom without value") << "--zoom"
                                        << "--zoom";
    QTest::newRow("stray word") << "groot"
                                << "groot";
    QTest::newRow("export without a name") << "--export="
                                           << "--export";
    QTest::newRow("export without a value") << "--export"
                                            << "--export";
    QTest::newRow("Qt option without its value") << "-platform"
                                                 << "-platform";
    QTest::newRow("server without a value") << "--server"
                                            << "--server";
    QTest::newRow("server that is no address") << "--server=schoolserver"
                                               << "--server";
    QTest::newRow("server with a port that is no number")
        << "--server=postgresql://juf:geheim@schoolserver:poort/splitsen"
        << "--server";
  }
  void badArgumentStopsWithOneLine() {
    QFETCH(QString, argument);
    QFETCH(QString, named);
    const ParsedArguments parsed = parse(argument);
    QVERIFY(!parsed.options);
    QCOMPARE(parsed.exitCode, 2);
    QVERIFY(parsed.out.isEmpty());
    QVERIFY2(parsed.error.contains(named), qPrintable(parsed.error));
    QVERIFY2(!parsed.error.trimmed().contains(QLatin1Char('\n')), qPrintable(parsed.error));
    QVERIFY2(!parsed.error.contains(QLatin1String("geheim")), qPrintable(parsed.error));
  }

  // The range as a Dutch teacher reads it, whatever was typed.
  void zoomOutOfRangeSaysTheRange_data() {
    QTest::addColumn<QString>("argument");
    QTest::newRow("9") << "--zoom=9";
    QTest::newRow("0.2") << "--zoom=0.2";
    QTest::newRow("word") << "--zoom=groot";
  }
  void zoomOutOfRangeSaysTheRange() {
    QFETCH(QString, argument);
    const ParsedArguments parsed = parse(argument);
    QCOMPARE(parsed.exitCode, 2);
    QVERIFY2(parsed.error.contains(QStringLiteral("van 0,5 tot 4")), qPrintable(parsed.error));
  }

  void exportNamesItsFile_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("file");
    QTest::newRow("alone") << "--export=uit.csv"
                           << "uit.csv";
    QTest::newRow("a path with an equals sign") << "--export=/tmp/a=b.csv"
                                                << "/tmp/a=b.csv";
    QTest::newRow("the last one counts") << "--export=a.csv --export=b.csv"
                                         << "b.csv";
    QTest::newRow("beside the zoom") << "--zoom=2 --export=uit.csv"
                                     << "uit.csv";
  }
  void serverIsReadForThisRun() {
    const ParsedArguments parsed = parseLine(
        QStringLiteral("--export=klas.csv --server=postgresql://juf:geheim@schoolserver/splitsen"));
    QVERIFY2(parsed.options && parsed.options->server, qPrintable(parsed.error));
    QCOMPARE(parsed.options->server->host, QStringLiteral("schoolserver"));
    QCOMPARE(parsed.options->server->password, QStringLiteral("geheim"));
  }
  void exportNamesItsFile() {
    QFETCH(QString, line);
    QFETCH(QString, file);
    const ParsedArguments parsed = parseLine(line);
    QVERIFY2(parsed.options, qPrintable(parsed.error));
    QCOMPARE(parsed.options->exportFile.value_or(QString()), file);
  }

  // Qt's own options are left to Qt, with their values; the program's still count.
  void qtOptionsAreLeftToQt_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("platform and its value") << "-platform offscreen --zoom=2";
    QTest::newRow("two dashes") << "--platform offscreen --zoom=2";
    QTest::newRow("style with equals") << "-style=fusion --zoom=2";
    QTest::newRow("a flag") << "-reverse --zoom=2";
    QTest::newRow("display last") << "--zoom=2 -display :9";
  }
  void qtOptionsAreLeftToQt() {
    QFETCH(QString, line);
    const ParsedArguments parsed = parseLine(line);
    QVERIFY2(parsed.options, qPrintable(parsed.error));
    QCOMPARE(parsed.options->zoom.value_or(-1), 2.0);
  }

  void aBadArgumentAfterAGoodOneStillStops() {
    const ParsedArguments parsed = parseArguments(
        {QStringLiteral("splitsen"), QStringLiteral("--zoom=2"), QStringLiteral("--zoom=9")});
    QVERIFY(!parsed.options);
    QCOMPARE(parsed.exitCode, 2);
  }

  void helpAndVersionSayTheirTextAndStop_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("says");
    QTest::newRow("help names the zoom") << "--help"
                                         << "--zoom=F";
    QTest::newRow("help names full screen") << "--help"
                                            << "--fullscreen";
    QTest::newRow("help names the export") << "--help"
                                           << "--export=";
    QTest::newRow("help names help") << "-h"
                                     << "--help";
    QTest::newRow("help names the version") << "--help"
                                            << "--version";
    QTest::newRow("help says the range") << "--help"
                                         << "van 0,5 tot 4";
    QTest::newRow("version") << "--version" << SPLITSEN_VERSION;
  }
  void helpAndVersionSayTheirTextAndStop() {
    QFETCH(QString, argument);
    QFETCH(QString, says);
    const ParsedArguments parsed = parse(argument);
    QVERIFY(!parsed.options);
    QCOMPARE(parsed.exitCode, 0);
    QVERIFY(parsed.error.isEmpty());
    QVERIFY2(parsed.out.contains(says), qPrintable(parsed.out));
  }

  // Settings that cannot be used give the defaults and the fitted zoom; nothing stops.
  void brokenSettingsGiveTheDefaults_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("garbage bytes") << "garbage";
    QTest::newRow("parent is a regular file") << "parent file";
  }
  void brokenSettingsGiveTheDefaults() {
    QFETCH(QString, damage);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("splitsen.conf"));
    if (damage == QLatin1String("garbage")) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QByteArray bytes;
      for (int i = 0; i < 4096; ++i) bytes.append(char((i * 7919 + 13) % 256));
      bytes.prepend("[beeld\n\xff\xfe\x00zoom=\x01\x02");
      file.write(bytes);
    } else {
      // Even root cannot create a file below a regular file.
      QFile parent(dir.filePath(QStringLiteral("config")));
      QVERIFY(parent.open(QIODevice::WriteOnly));
      parent.write("not a folder");
      path = dir.filePath(QStringLiteral("config/splitsen/splitsen.conf"));
    }
    auto preferences = std::make_unique<Preferences>(path);
    Preferences* prefs = preferences.get();
    QCOMPARE(prefs->value(QStringLiteral("beeld/zoom"), QStringLiteral("passend")).toString(),
             QStringLiteral("passend"));
    prefs->setValue(QStringLiteral("beeld/zoom"), QStringLiteral("2"));
    QVERIFY(prefs->failed());

    Started s(std::move(preferences));
    QVERIFY(s.zoom().isFitted());
    QCOMPARE(s.zoom().factor(), s.zoom().fitFactor());
    // Changing the zoom still works; only remembering it does not.
    s.zoom().smaller();
    QVERIFY(s.zoom().factor() < s.zoom().fitFactor());
  }

  void restoreTakesTheRememberedChoice_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("fit") << "passend" << true;
    QTest::newRow("nothing stored") << "" << true;
    QTest::newRow("a word") << "groot" << true;
    QTest::newRow("larger than the display allows") << "4" << false;
  }
  void restoreTakesTheRememberedChoice() {
    QFETCH(QString, stored);
    QFETCH(bool, fitted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("splitsen.conf"));
    if (!stored.isEmpty()) {
      Preferences writer(path);
      writer.setValue(QStringLiteral("beeld/zoom"), stored);
      QVERIFY(!writer.failed());
    }
    Started s(path);
    QCOMPARE(s.zoom().isFitted(), fitted);
    // A stored factor never makes a screen stick out of the display.
    QCOMPARE(s.zoom().factor(), s.zoom().fitFactor());
  }

  void aSmallerRememberedZoomIsKept() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("splitsen.conf"));
    Preferences(path).setValue(QStringLiteral("beeld/zoom"), QStringLiteral("0.6"));
    Started s(path);
    QVERIFY(!s.zoom().isFitted());
    QCOMPARE(s.zoom().factor(), 0.6);
  }

  // A zoom from the command line is for this run only: the remembered choice stays.
  void pinnedZoomIsNotRemembered() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("splitsen.conf"));
    {
      Started s(path, 0.7);
      QCOMPARE(s.zoom().factor(), 0.7);
      s.zoom().smaller();
      s.zoom().fit();
    }
    QCOMPARE(Preferences(path).value(QStringLiteral("beeld/zoom"), QStringLiteral("-")).toString(),
             QStringLiteral("-"));
  }

  void aChosenZoomIsRememberedForTheNextStart() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("splitsen.conf"));
    double chosen = 0;
    {
      Started s(path);
      s.zoom().smaller();
      s.zoom().smaller();
      chosen = s.zoom().factor();
    }
    Started next(path);
    QCOMPARE(next.zoom().factor(), chosen);
  }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
