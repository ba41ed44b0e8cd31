// The school server's name as an administrator writes it, passwords kept out of every
// message, the retry schedule, and the teacher's line about the server.

#include <QSqlError>
#include <QTest>

#include "school/address.h"
#include "school/problem.h"
#include "school/sender.h"

using school::Problem;

class SchoolAddressTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void readsBothForms_data();
  void readsBothForms();
  void refusesWhatIsNoServer_data();
  void refusesWhatIsNoServer();
  void hidesPasswords_data();
  void hidesPasswords();
  void retriesSoonThenEveryFewSeconds_data();
  void retriesSoonThenEveryFewSeconds();
  void namesTheProblem_data();
  void namesTheProblem();
  void tellsTheTeacher_data();
  void tellsTheTeacher();
};

void SchoolAddressTest::readsBothForms_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("host");
  QTest::addColumn<int>("port");
  QTest::addColumn<QString>("database");
  QTest::addColumn<QString>("user");
  QTest::addColumn<QString>("password");
  QTest::addColumn<QString>("sslmode");
  QTest::addColumn<QString>("display");

  QTest::newRow("uri, all parts")
      << "postgresql://splitsen_leerling:geheim@server.school:6543/splitsen?sslmode=require"
      << "server.school" << 6543 << "splitsen"
      << "splitsen_leerling"
      << "geheim"
      << "require"
      << "postgresql://splitsen_leerling@server.school:6543/splitsen?sslmode=require";
  QTest::newRow("uri, password left to ~/.pgpass") << "postgres://juf@10.0.0.5/klas"
                                                   << "10.0.0.5" << -1 << "klas"
                                                   << "juf"
                                                   << ""
                                                   << ""
                                                   << "postgresql://juf@10.0.0.5/klas";
  QTest::newRow("uri, percent-encoded password with @ : /")
      << "postgresql://juf:a%40b%3Ac%2Fd@host/db"
      << "host" << -1 << "db"
      << "juf"
      << "a@b:c/d"
      << ""
      << "postgresql://juf@host/db";
  QTest::newRow("uri, IPv6 with port") << "postgresql://u:p@[::1]:5433/db"
                                       << "::1" << 5433 << "db"
                                       << "u"
                                       << "p"
                                       << ""
                                       << "postgresql://u@[::1]:5433/db";
  QTest::newRow("uri, password in the query")
      << "postgresql://host/db?user=u&password=q%26r&sslmode=verify-full"
      << "host" << -1 << "db"
      << "u"
      << "q&r"
      << "verify-full"
      << "postgresql://u@host/db?sslmode=verify-full";
  QTest::newRow("keywords") << "host=server port=5432 dbname=splitsen user=leerling password=geheim"
                            << "server" << 5432 << "splitsen"
                            << "leerling"
                            << "geheim"
                            << ""
                            << "postgresql://leerling@server:5432/splitsen";
  QTest::newRow("keywords, quoted with blanks and escapes")
      << "  host = 'school server'  user=juf password='it\\'s a \\\\ secret' sslmode=prefer"
      << "school server" << -1 << ""
      << "juf"
      << "it's a \\ secret"
      << "prefer"
      << "postgresql://juf@school%20server?sslmode=prefer";
}

void SchoolAddressTest::readsBothForms() {
  QFETCH(QString, text);
  QString error;
  const auto address = school::parseAddress(text, &error);
  QVERIFY2(address, qPrintable(error));
  QTEST(address->host, "host");
  QTEST(address->port, "port");
  QTEST(address->database, "database");
  QTEST(address->user, "user");
  QTEST(address->password, "password");
  QString sslmode;
  for (const auto& [key, value] : address->options)
    if (key == QLatin1String("sslmode")) sslmode = value;
  QTEST(sslmode, "sslmode");
  QTEST(address->display(), "display");
}

void SchoolAddressTest::refusesWhatIsNoServer_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("reason");
  QTest::newRow("nothing") << "   "
                           << "geen server";
  QTest::newRow("another scheme") << "mysql://u:geheim@host/db"
                                  << "postgresql://";
  QTest::newRow("port not a number") << "postgresql://u:geheim@host:54x/db"
                                     << "poort";
  QTest::newRow("port too large") << "host=h port=70000 password=geheim"
                                  << "poort";
  QTest::newRow("unknown keyword") << "host=h colour=blue password=geheim"
                                   << "colour";
  QTest::newRow("unknown sslmode") << "postgresql://u:geheim@h/db?sslmode=always"
                                   << "sslmode";
  QTest::newRow("several servers") << "postgresql://u:geheim@a,b/db"
                                   << "één server";
  QTest::newRow("quote not closed") << "host=h password='geheim"
                                    << "sluitend";
  QTest::newRow("keyword without value") << "host password=geheim"
                                         << "=";
  QTest::newRow("semicolon in an option") << "host=h sslrootcert=a;b password=geheim"
                                          << ";";
}

void SchoolAddressTest::refusesWhatIsNoServer() {
  QFETCH(QString, text);
  QFETCH(QString, reason);
  QString error;
  QVERIFY(!school::parseAddress(text, &error));
  QVERIFY2(error.contains(reason), qPrintable(error));
  QVERIFY2(!error.contains(QLatin1String("geheim")), qPrintable(error));
}

void SchoolAddressTest::hidesPasswords_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("password");  // also hidden where it occurs on its own
  QTest::addColumn<QString>("kept");      // what must still be readable
  QTest::newRow("uri") << "kan postgresql://juf:geheim@host/db niet openen"
                       << ""
                       << "juf";
  QTest::newRow("uri, empty user") << "postgres://:geheim@host/db"
                                   << ""
                                   << "host/db";
  QTest::newRow("uri, encoded") << "postgresql://juf:ge%2Fheim@host/db"
                                << "ge/heim"
                                << "host/db";
  QTest::newRow("query") << "postgresql://host/db?user=juf&password=geheim&sslmode=require"
                         << ""
                         << "sslmode=require";
  QTest::newRow("keyword") << "host=h password=geheim user=juf"
                           << ""
                           << "user=juf";
  QTest::newRow("keyword, quoted") << "host=h password = 'ge heim\\'s' user=juf"
                                   << ""
                                   << "user=juf";
  QTest::newRow("key passphrase") << "host=h sslpassword=geheim"
                                  << ""
                                  << "host=h";
  QTest::newRow("in a server's words") << "FATAL: wrong: geheim"
                                       << "geheim"
                                       << "FATAL";
}

void SchoolAddressTest::hidesPasswords() {
  QFETCH(QString, text);
  QFETCH(QString, password);
  QFETCH(QString, kept);
  const QString hidden = school::redact(text, password);
  QVERIFY2(!hidden.contains(QLatin1String("geheim")), qPrintable(hidden));
  QVERIFY2(!hidden.contains(QLatin1String("heim")), qPrintable(hidden));
  QVERIFY2(hidden.contains(QLatin1String("***")), qPrintable(hidden));
  QVERIFY2(hidden.contains(kept), qPrintable(hidden));
}

void SchoolAddressTest::retriesSoonThenEveryFewSeconds_data() {
  QTest::addColumn<int>("failures");
  QTest::addColumn<double>("draw");
  QTest::addColumn<int>("delay");
  QTest::newRow("first, lowest draw") << 1 << 0.0 << 125;
  QTest::newRow("first, highest draw") << 1 << 1.0 << 250;
  QTest::newRow("third doubles twice") << 3 << 1.0 << 1000;
  QTest::newRow("fifth reaches the cap") << 5 << 1.0 << 4000;
  QTest::newRow("hundredth stays at the cap") << 100 << 1.0 << 4000;
  QTest::newRow("capped, middle draw") << 100 << 0.5 << 3000;
  QTest::newRow("a draw out of range is clamped") << 100 << 7.0 << 4000;
}

void SchoolAddressTest::retriesSoonThenEveryFewSeconds() {
  QFETCH(int, failures);
  QFETCH(double, draw);
  QTEST(school::retryDelayMs(failures, 250, 4000, draw), "delay");
}

void SchoolAddressTest::namesTheProblem_data() {
  QTest::addColumn<QString>("state");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("connecting");
  QTest::addColumn<Problem>("problem");
  QTest::newRow("refused")
      << ""
      << "connection to server at \"10.0.0.5\", port 5432 failed: Connection refused" << true
      << Problem::Unreachable;
  QTest::newRow("time-out") << ""
                            << "timeout expired" << true << Problem::Unreachable;
  QTest::newRow("wrong password") << ""
                                  << "FATAL:  password authentication failed for user \"x\"" << true
                                  << Problem::WrongPassword;
  QTest::newRow("no password at all")
      << ""
      << "fe_sendauth: no password supplied" << true << Problem::WrongPassword;
  QTest::newRow("not in pg_hba.conf")
      << ""
      << "FATAL:  no pg_hba.conf entry for host" << true << Problem::NoPermission;
  QTest::newRow("no database") << ""
                               << "FATAL:  database \"klas\" does not exist" << true
                               << Problem::NoDatabase;
  QTest::newRow("full of clients")
      << ""
      << "FATAL:  sorry, too many clients already" << true << Problem::TooManyClients;
  QTest::newRow("cut while sending")
      << ""
      << "server closed the connection unexpectedly" << false << Problem::Unreachable;
  QTest::newRow("cut by the administrator")
      << "57P01"
      << "terminating connection" << false << Problem::Unreachable;
  QTest::newRow("insufficient privilege")
      << "42501"
      << "permission denied for table answers" << false << Problem::NoPermission;
  QTest::newRow("disk full") << "53100"
                             << "could not extend file" << false << Problem::Full;
  QTest::newRow("too many connections") << "53300"
                                        << "" << false << Problem::TooManyClients;
  QTest::newRow("table missing") << "42P01"
                                 << "relation does not exist" << false << Problem::NotSetUp;
  QTest::newRow("name taken") << "23505"
                              << "duplicate key" << false << Problem::Exists;
  QTest::newRow("anything else") << "22P02"
                                 << "invalid input syntax" << false << Problem::Other;
}

void SchoolAddressTest::namesTheProblem() {
  QFETCH(QString, state);
  QFETCH(QString, message);
  QFETCH(bool, connecting);
  QTEST(school::classify(state, message, connecting), "problem");
}

void SchoolAddressTest::tellsTheTeacher_data() {
  QTest::addColumn<bool>("connected");
  QTest::addColumn<int>("waiting");
  QTest::addColumn<Problem>("problem");
  QTest::addColumn<QString>("line");
  QTest::newRow("all sent") << true << 0 << Problem::None << "verbonden · geen antwoorden wachten";
  QTest::newRow("one waits") << true << 1 << Problem::None << "verbonden · 1 antwoord wacht";
  QTest::newRow("down")
      << false << 12 << Problem::Unreachable
      << "niet verbonden · 12 antwoorden wachten · het laatste probleem: server niet bereikbaar";
  QTest::newRow("password") << false << 3 << Problem::WrongPassword
                            << "niet verbonden · 3 antwoorden wachten · het laatste probleem: "
                               "gebruiker of wachtwoord fout";
  QTest::newRow("full")
      << false << 3 << Problem::Full
      << "niet verbonden · 3 antwoorden wachten · het laatste probleem: server vol";
  QTest::newRow("too old, with the versions")
      << false << 2 << Problem::SchemaTooOld
      << "niet verbonden · 2 antwoorden wachten · het laatste probleem: de server is ouder dan dit "
         "programma (draai splitsen.sql opnieuw) (versie 0 en 1)";
}

void SchoolAddressTest::tellsTheTeacher() {
  school::SenderState state;
  QFETCH(bool, connected);
  QFETCH(int, waiting);
  QFETCH(Problem, problem);
  state.connected = connected;
  state.waiting = waiting;
  state.lastProblem = {problem, QStringLiteral("versie 0 en 1")};
  QTEST(school::describe(state), "line");
}

QTEST_GUILESS_MAIN(SchoolAddressTest)
#include "tst_school_address.moc"
