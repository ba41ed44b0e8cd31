// A six-year-old at the keyboard: random clicks on whatever can be clicked, random
// typing, pointer moves and time passing, over every screen. After every event the
// program has either ended or still offers a usable window, the screens' own
// invariants hold, and every shown screen lies on the display at the program's zoom (the
// zoom keys and full screen come at random moments too). Reading aloud is on, into a fake
// speaker, and Ctrl+L is among the keys: every utterance is Dutch words only, and nothing
// is said once the program has ended. Reproducible from the seed; the event count comes from
// SPLITSEN_RANDOM_EVENTS (default 100000), the seed from SPLITSEN_RANDOM_SEED.

#include <malloc.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/all_screens.h"
#include "record/recorder.h"
#include "shell/frmkiesbasis.h"
#include "shell/mdiform2.h"
#include "tests/support/harness.h"

using namespace forms;

namespace {

qint64 envNumber(const char* name, qint64 fallback) {
  bool ok = false;
  const qint64 v = qEnvironmentVariable(name).toLongLong(&ok);
  return ok ? v : fallback;
}

const QStringList kTyped = {"0",         "1",      "2",
                            "3",         "4",      "5",
                            "6",         "7",      "8",
                            "9",         "10",     "a",
                            "x",         " ",      "07",
                            " 7",        "4,0",    "4.0",
                            "1e400",     "nan",    "inf",
                            "-1",        "99999",  "\u0663",
                            "\u00BD",    "\u00E9", QString(5000, QLatin1Char('7')),
                            QString(),   "12abc",  "\t",
                            "\U0001F600"};

bool isUsable(QWidget* w) {
  return w && w->isVisible() && w->isEnabled();
}

// Everything the child can click: buttons, options, images with a click, text boxes.
std::vector<Control*> clickables(Program& program) {
  std::vector<Control*> result;
  for (Form* form : program.forms()) {
    if (!form->isVisible()) continue;
    for (Control* c : form->findChildren<Control*>()) {
      if (!c->widget() || !isUsable(c->widget())) continue;
      if (qobject_cast<CommandButton*>(c) || qobject_cast<OptionButton*>(c) ||
          qobject_cast<TextBox*>(c) || qobject_cast<Image*>(c))
        result.push_back(c);
    }
  }
  return result;
}

// A left click at the centre of the control, delivered to whatever is drawn there.
void clickAtCentre(Control* c) {
  QWidget* window = c->widget()->window();
  const QPoint centre = c->widget()->mapTo(window, c->widget()->rect().center());
  QWidget* target = window->childAt(centre);
  if (!target) target = window;
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, centre));
}

// Draws that follow from the run's seed, so a failing run can be replayed exactly.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(quint32 seed) : m_generator(seed) {}
  void randomize() override {}
  float rnd() override { return float(m_generator.bounded(1 << 24)) / float(1 << 24); }

 private:
  QRandomGenerator m_generator;
};

// Typed text as the window system delivers it: one key event per character, or a
// single event carrying a whole pasted text.
void type(QWidget* widget, const QString& text) {
  auto send = [widget](const QString& t) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, t);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, t);
    QApplication::sendEvent(widget, &release);
  };
  if (text.size() > 8) {
    send(text);
    return;
  }
  for (QChar c : text) send(QString(c));
}

}  // namespace

class TestRandomInput : public QObject {
  Q_OBJECT

 private:
  struct Run {
    std::unique_ptr<Harness> harness;
    FakeSpeaker* speaker = nullptr;
    int sessions = 0;
    int zoomChanges = 0;
    qsizetype heard = 0;       // utterances of this session checked so far
    qsizetype utterances = 0;  // of all sessions
    int practiceEvents = 0;    // events after which adaptive practice was on screen
  };

  void newSession(Run& run, quint32 seed) {
    run.harness = std::make_unique<Harness>(std::make_unique<SeededRandom>(seed + run.sessions));
    registerAllScreens(run.harness->program());
    // As at a real start: fitted to the (offscreen) display.
    run.harness->program().zoom().restore(nullptr, std::nullopt, false);
    run.speaker = &run.harness->readAloud();
    run.heard = 0;
    run.harness->start();
    ++run.sessions;
  }

  // Returns a description of the first broken invariant, or an empty string.
  static QString brokenInvariant(Program& program) {
    if (program.ended()) return {};
    bool usable = false;
    for (Form* form : program.forms()) {
      if (!form->isVisible() || !form->isEnabled()) continue;
      if (form->kind() == Form::Kind::Child && !screens::MDIForm2().isEnabled()) continue;
      for (Control* c : form->findChildren<Control*>())
        if (c->widget() && isUsable(c->widget()) &&
            (qobject_cast<CommandButton*>(c) || qobject_cast<OptionButton*>(c) ||
             qobject_cast<Image*>(c) || qobject_cast<TextBox*>(c)))
          usable = true;
    }
    if (!usable && !screens::MDIForm2().isEnabled()) return "no usable window left";
    if (QString zoomed = drawnAtTheZoom(program); !zoomed.isEmpty()) return zoomed;
    return screenInvariants(program);
  }

  // Every screen reports the program's zoom and is sized by it; free screens lie
  // wholly on the display.
  static QString drawnAtTheZoom(Program& program) {
    for (Form* form : program.forms()) {
      if (form->property("Zoom").toDouble() != zoom())
        return QStringLiteral("%1 reports zoom %2, not %3")
            .arg(form->objectName())
            .arg(form->property("Zoom").toDouble())
            .arg(zoom());
      if (form->kind() == Form::Kind::Main || !form->isVisible()) continue;
      // Edges are rounded where they fall, so the size in pixels depends on the place too.
      const QRect zoomed =
          toPixels(form->left(), form->top(), form->clientWidth(), form->clientHeight());
      if (form->QWidget::size() != zoomed.size())
        return QStringLiteral("%1 is %2x%3 px at zoom %4")
            .arg(form->objectName())
            .arg(form->QWidget::width())
            .arg(form->QWidget::height())
            .arg(zoom());
      if (form->kind() != Form::Kind::Free || !form->screen()) continue;
      const QRect display = form->screen()->geometry();
      if (!display.contains(form->frameGeometry()))
        return QStringLiteral("%1 at %2,%3 %4x%5 sticks out of the %6x%7 display at zoom %8")
            .arg(form->objectName())
            .arg(form->frameGeometry().x())
            .arg(form->frameGeometry().y())
            .arg(form->frameGeometry().width())
            .arg(form->frameGeometry().height())
            .arg(display.width())
            .arg(display.height())
            .arg(zoom());
    }
    return {};
  }

  static QString screenInvariants(Program& program) {
    auto visibleCount = [&program](const char* screen, const QStringList& names) {
      Form* form = program.loaded(screen);
      if (!form) return 0;
      int n = 0;
      for (const QString& name : names)
        for (Control* c : form->findChildren<Control*>(name))
          if (c->visible()) ++n;
      return n;
    };
    QStringList machineStarts;
    for (int n = 3; n <= 10; ++n) machineStarts << QStringLiteral("cmdnieuw%1").arg(n);
    if (visibleCount("frmsplitsmachine", machineStarts + QStringList{"cmdcontrole"}) > 1)
      return "split machine: START and the car visible together";
    if (visibleCount("frmsleepsplits", {"cmdstart", "cmdcontroleer"}) > 1)
      return "click and split: start and check visible together";
    if (visibleCount("frmsleepsplits3", {"cmdstart", "cmdcontroleer"}) > 1)
      return "missing part with score: start and check visible together";
    if (visibleCount("frmsplits1", {"cmddrie", "cmdvier", "cmdvijf", "cmdzes", "cmdzeven",
                                    "cmdacht", "cmdnegen", "cmdtien"}) > 1)
      return "look and split: two number buttons visible";
    if (Form* f = program.loaded("frmsplits2")) {
      int running = 0;
      for (Timer* t : f->findChildren<Timer*>())
        if (t->enabled()) ++running;
      if (running > 1) return "split memorising: more than one timer of the walk runs";
    }
    if (QString wrong = captionsBuiltFromNumbers(program); !wrong.isEmpty()) return wrong;
    if (Form* f = program.loaded("frmsleepsplits3")) {
      auto number = [f](const char* name) {
        const Label* label = f->findChild<Label*>(name);
        return label ? label->caption().toInt() : 0;
      };
      if (number("lblfout") != number("lblgemaakt") - number("lbljuist"))
        return "missing part with score: fout is not gemaakt minus juist";
    }
    return {};
  }

  // Captions that the screens write from numbers hold only texts they can build, and
  // every sum they show adds up.
  static QString captionsBuiltFromNumbers(Program& program) {
    struct Rule {
      const char* screen;
      const char* label;
      const char* pattern;
    };
    static const Rule rules[] = {
        {"frmsplitsmachine", "lblcijfer", "(?:|[3-9]|10)"},
        {"frmsplitsmachine", "lblmult1", "(?:|[1-9])"},
        {"frmsplitsmachine", "lblles",
         "(?:|(\\d+) = (\\d+) \\+ \\. \\r\\n\\2 \\+ \\.  = \\1|(\\d+) = (\\d+) \\+ (\\d+)\\r\\n\\4 "
         "\\+ \\5 = \\3)"},
        {"frmsleepsplits", "lblcontrole", "(?:|\\d+ \\+ \\d+ = \\d+)"},
        {"frmsleepsplits2", "lblcontrole",
         "(?:|\\d+ \\+  \\?  = \\d+|\\d+ \\+ \\d+ = \\d+   dat is goed !)"},
        {"frmsleepsplits3", "lblcontrole",
         "(?:|\\d+ \\+  \\?  = \\d+|\\d+ \\+ \\d+ = \\d+   dat is goed !)"},
        {"frmsleepsplits3", "lblgemaakt", "\\d+"},
        {"frmsleepsplits3", "lbljuist", "\\d+"},
        {"frmsleepsplits3", "lblfout", "\\d+"},
        {"frmsplitsrijenA", "lblmemo", "(?:|\\d+ = \\d+ \\+ \\d+(?:\\r\\n\\d+ = \\d+ \\+ \\d+)*)"},
        {"frmsplits1", "lblsom1", "(?:|[3-9]|10)"},
        {"frmsplits1", "lbleen", "(?:|\\d|10)"},
        {"frmsplits1", "lbltwee", "(?:|\\d|10)"},
        {"frmopmaat", "lblvraag", "(?:\\d+ = (?:\\d+ \\+ \\?|\\? \\+ \\d+|\\d+ \\+ \\d+))"},
        {"frmopmaat", "lblmunten", "\\d+"},
    };
    for (const Rule& rule : rules) {
      Form* form = program.loaded(rule.screen);
      if (!form) continue;
      const QRegularExpression pattern(QRegularExpression::anchoredPattern(rule.pattern));
      for (Label* label : form->findChildren<Label*>(rule.label)) {
        const QString caption = label->caption();
        if (!pattern.match(caption).hasMatch())
          return QStringLiteral("%1.%2 reads \"%3\"")
              .arg(rule.screen, rule.label, QString(caption).replace("\r\n", "|"));
        // Every complete sum adds up: a + b = N.
        static const QRegularExpression sum(QStringLiteral("(\\d+) \\+ (\\d+) = (\\d+)"));
        for (auto it = sum.globalMatch(caption); it.hasNext();) {
          const auto m = it.next();
          if (m.captured(1).toInt() + m.captured(2).toInt() != m.captured(3).toInt())
            return QStringLiteral("%1.%2 does not add up: \"%3\"")
                .arg(rule.screen, rule.label, caption);
        }
        // And every complete split: N = a + b.
        static const QRegularExpression split(QStringLiteral("^(\\d+) = (\\d+) \\+ (\\d+)$"));
        if (const auto m = split.match(caption);
            m.hasMatch() && m.captured(2).toInt() + m.captured(3).toInt() != m.captured(1).toInt())
          return QStringLiteral("%1.%2 does not add up: \"%3\"")
              .arg(rule.screen, rule.label, caption);
      }
    }
    return {};
  }

  // What was said in the last event: words only (no digit, no sign, no unknown part; a
  // question ends with its question mark), and nothing at all in the event that ended the
  // program.
  static QString brokenSpeech(Run& run) {
    const QStringList said = run.speaker->said();
    const qsizetype fresh = said.size() - run.heard;
    run.heard = said.size();
    run.utterances += fresh;
    if (fresh > 0 && run.harness->program().ended()) return "spoke after the program ended";
    static const QRegularExpression words(
        QStringLiteral("^[a-z\u00EB\u00E9\u00EF ,.!]+(?:\\?[a-z\u00EB\u00E9\u00EF ,.!]*)*$"));
    for (qsizetype i = said.size() - fresh; i < said.size(); ++i)
      if (!words.match(said[i]).hasMatch()) return "said \"" + said[i] + "\"";
    return {};
  }

  void oneEvent(Run& run, QRandomGenerator& random) {
    Program& program = run.harness->program();
    const int kind = random.bounded(100);
    if (kind < 55) {
      const auto targets = clickables(program);
      if (!targets.empty()) clickAtCentre(targets[random.bounded(int(targets.size()))]);
    } else if (kind < 75) {
      QWidget* focus = nullptr;
      for (Form* form : program.forms())
        if (form->isVisible() && form->window()->focusWidget() &&
            isUsable(form->window()->focusWidget()))
          focus = form->window()->focusWidget();
      if (focus) {
        const int key = random.bounded(20);
        if (key < 2)
          QTest::keyClick(focus, Qt::Key_Return);
        else if (key < 4)
          QTest::keyClick(focus, Qt::Key_Backspace);
        else if (key == 4)
          QTest::keyClick(focus, Qt::Key_L, Qt::ControlModifier);  // reading aloud off and on
        else
          type(focus, kTyped[random.bounded(int(kTyped.size()))]);
      }
    } else if (kind < 85) {
      if (Form* chooser = program.loaded("frmkiesbasis"); chooser && chooser->isVisible())
        Harness::moveMouse(*static_cast<Form*>(chooser),
                           QPoint(random.bounded(chooser->QWidget::width()),
                                  random.bounded(chooser->QWidget::height())));
    } else if (kind < 88) {
      screens::MDIForm2().aftrek2.trigger();
    } else if (kind < 90) {
      // The program's keys, typed into whatever window has the focus (or any shown one).
      static const QKeyCombination keys[] = {
          Qt::ControlModifier | Qt::Key_Plus, Qt::ControlModifier | Qt::Key_Equal,
          Qt::ControlModifier | Qt::Key_Minus, Qt::ControlModifier | Qt::Key_0,
          QKeyCombination(Qt::Key_F11)};
      QWidget* target = QApplication::focusWidget();
      for (Form* form : program.forms())
        if (!target && form->isVisible()) target = form;
      if (target) {
        // Sent, not clicked through QTest, which complains about keys the program takes.
        const QKeyCombination key = keys[random.bounded(int(std::size(keys)))];
        const double before = zoom();
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
        QApplication::sendEvent(target, &release);
        if (zoom() != before) ++run.zoomChanges;
      }
    } else {
      run.harness->advance(random.bounded(3001));
    }
  }

 private Q_SLOTS:
  // With the practice record on (and a class list, so "Wie ben jij?" comes first), and
  // with a data folder that cannot be made: the child never notices the difference.
  void childCanNeverBreakTheProgram_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("share");    // of SPLITSEN_RANDOM_EVENTS, in percent
    QTest::addColumn<bool>("server");  // a school server is named that is not there
    QTest::newRow("recording on") << "writable" << 100 << false;
    QTest::newRow("unwritable data folder") << "unwritable" << 25 << false;
    QTest::newRow("a school server that is not there") << "writable" << 25 << true;
  }
  void childCanNeverBreakTheProgram() {
    QFETCH(QString, folder);
    QFETCH(int, share);
    QFETCH(bool, server);
    const auto seed = static_cast<quint32>(envNumber("SPLITSEN_RANDOM_SEED", 20261208));
    const qint64 events = envNumber("SPLITSEN_RANDOM_EVENTS", 100000) * share / 100;
    QTemporaryDir dir;
    record::Options options;
    options.file = dir.filePath(QStringLiteral("splitsen/splitsen.sqlite"));
    if (folder == QLatin1String("unwritable")) {
      QFile plain(dir.filePath(QStringLiteral("splitsen")));  // a file where the folder goes
      QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    if (server)  // nothing listens on port 1: every connect is refused at once
      options.server = school::parseAddress(
          QStringLiteral("postgresql://splitsen_leerling:geheim@127.0.0.1:1/splitsen"));
    record::start(options);
    record::status();  // the file is opened in the background: the class list goes in after
    if (record::Database* db = record::database())
      for (const char* name : {"Noor", "Daan", "Zoë"})
        db->addChild({QString::fromUtf8(name), QStringLiteral("kat")});
    QRandomGenerator random(seed);
    Run run;
    newSession(run, seed);
    const qint64 warmUp = std::min<qint64>(events / 10, 20000);
    size_t heapAfterWarmUp = mallinfo2().uordblks;
    for (qint64 event = 1; event <= events; ++event) {
      if (event == warmUp) heapAfterWarmUp = mallinfo2().uordblks;
      oneEvent(run, random);
      QString broken = brokenSpeech(run);
      if (broken.isEmpty()) broken = brokenInvariant(run.harness->program());
      if (!broken.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3").arg(seed).arg(event).arg(broken)));
      if (Form* practice = run.harness->program().loaded("frmopmaat");
          practice && practice->isVisible())
        ++run.practiceEvents;
      if (run.harness->program().ended()) newSession(run, seed);
    }
    // Every line of the record is a split that a screen showed.
    record::flush();
    int recorded = 0;
    if (record::Database* db = record::database())
      db->forEachEntry(QString(), [&](const record::Entry& e) {
        ++recorded;
        QVERIFY2(e.number >= 0 && e.number <= 10, qPrintable(QString::number(e.number)));
        if (e.shown) QVERIFY(*e.shown >= 0 && *e.shown <= e.number);
        QVERIFY(e.right.has_value() == e.shown.has_value());
      });
    QCOMPARE(record::status().on, folder == QLatin1String("writable"));
    if (server) {  // every answer waits for the server, and the teacher is told why
      QCOMPARE(record::database()->waiting(), recorded);
      QTRY_COMPARE(record::serverState()->lastProblem.problem, school::Problem::Unreachable);
      QVERIFY(!record::serverState()->connected);
    }
    record::stop();
    qInfo("seed %u: %lld events over %d sessions, %d lines recorded", seed, events, run.sessions,
          recorded);
    qInfo("seed %u: %d events with adaptive practice on screen", seed, run.practiceEvents);
    if (events >= 10000) QVERIFY2(run.practiceEvents > 0, "adaptive practice was never reached");
    qInfo("seed %u: %lld events over %d sessions, %d zoom changes", seed, events, run.sessions,
          run.zoomChanges);
    qInfo("seed %u: %lld events over %d sessions, %lld utterances", seed, events, run.sessions,
          static_cast<long long>(run.utterances));
    // Zoom changes and new sessions must not pile up renderings or screens.
    const size_t heapAtEnd = mallinfo2().uordblks;
    qInfo("heap in use: %zu KiB after warm-up (event %lld), %zu KiB at the end",
          heapAfterWarmUp / 1024, warmUp, heapAtEnd / 1024);
    QVERIFY2(heapAtEnd < heapAfterWarmUp + 64 * 1024 * 1024, "the heap grew by more than 64 MiB");
  }

 public:
  // Qt Test stops a test function after 5 minutes unless QTEST_FUNCTION_TIMEOUT says
  // otherwise; Qt 6.4 reads it once, when the first test function starts, so it is set
  // here, before any runs: two milliseconds per event (a busy machine manages about one)
  // on top of the usual 5 minutes.
  TestRandomInput() {
    const qint64 events = envNumber("SPLITSEN_RANDOM_EVENTS", 100000);
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
      qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300000 + 2 * events));
  }
};

QTEST_MAIN(TestRandomInput)
#include "tst_random_input.moc"
