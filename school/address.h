#pragma once
// The school server's name as an administrator writes it, in either of libpq's forms:
//
//   postgresql://USER[:PASSWORD]@HOST[:PORT]/DBNAME[?sslmode=require&...]
//   host=HOST port=PORT dbname=DBNAME user=USER [password=...] [sslmode=...]
//
// A missing password is left to libpq, which then reads ~/.pgpass. No password ever
// leaves this file except into the connection itself: messages use display() or redact().

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class QSqlDatabase;

namespace school {

struct Address {
  QString host;      // empty: libpq's default (the local socket)
  int port = -1;     // -1: libpq's default (5432)
  QString database;  // empty: libpq's default (the user's name)
  QString user;
  QString password;                        // empty: libpq looks in ~/.pgpass
  QList<QPair<QString, QString>> options;  // the rest, e.g. sslmode, in the given order

  // The address as a URI without its password, for messages and the teacher's view.
  QString display() const;
  // The same address with another user and password (the teacher's role).
  Address as(const QString& user, const QString& password) const;
};

// The address in `text`, or nullopt with a Dutch reason in `error` (without the password).
std::optional<Address> parseAddress(const QString& text, QString* error = nullptr);

// `text` with every password in a URI or key=value form hidden, and `password` itself
// wherever it occurs.
QString redact(const QString& text, const QString& password = QString());

// Points `db` (a QPSQL connection) at `address`, with a connect time-out in seconds.
void configure(QSqlDatabase& db, const Address& address, int connectTimeoutS,
               const QString& applicationName);

}  // namespace school
