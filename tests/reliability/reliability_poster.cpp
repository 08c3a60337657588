// A test-only program that works on the journal in its working folder through the core's
// JournalStore, as the day view does, and reports on stdout what it has done, so that a test
// can kill it at any moment and check the journal against what it reported.
//
//   reliability_poster edit FIRST COUNT   post editingPost(FIRST..) one after another;
//                                         "POSTED i" once post i has returned
//   reliability_poster share WHO COUNT    post sharedPost(WHO, 0..COUNT-1), refreshing now and
//                                         then, never more than SharedLead posts ahead of
//                                         the other program; "DONE", then on the line "CHECK"
//                                         from stdin: refresh and check every day of both
//   reliability_poster probe              try to change a journal that cannot be written
//
// Any failure that would reach a user is printed as "ERROR <message>" and ends the program
// with status 3.
#include "core/Errors.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/RegionalSettings.h"
#include "tests/reliability/PostPlan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

using namespace cumulet;
using namespace cumulet::test;

namespace {

void say(const QString& text) {
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

QString stateName(DataSetState state) {
    switch (state) {
    case DataSetState::Inactive:
        return QStringLiteral("Inactive");
    case DataSetState::Browse:
        return QStringLiteral("Browse");
    case DataSetState::Edit:
        return QStringLiteral("Edit");
    case DataSetState::Insert:
        return QStringLiteral("Insert");
    }
    return QString();
}

// Writes one planned day the way the day view does: look the day up, edit or insert it,
// set the fields through their text forms, post.
void post(Table& journal, const PlannedPost& planned) {
    if (Lookups::locateDay(journal, planned.day)) {
        journal.Edit();
    } else {
        journal.Insert();
        journal.FieldByName(JournalField::Datum).setAsVariant(planned.day);
    }
    journal.FieldByName(JournalField::Typ).setEditText(planned.typ);
    journal.FieldByName(JournalField::Temp1).setEditText(planned.temp1);
    journal.FieldByName(JournalField::Temp2).setEditText(planned.temp2);
    journal.FieldByName(JournalField::Temp3).setEditText(planned.temp3);
    journal.FieldByName(JournalField::Notering).setEditText(planned.note);
    journal.Post();
}

// True when the journal's record of the day holds exactly the planned values.
bool holds(Table& journal, const PlannedPost& planned) {
    if (!Lookups::locateDay(journal, planned.day))
        return false;
    auto text = [&](const QString& name) { return journal.FieldByName(name).EditText(); };
    return text(JournalField::Typ) == planned.typ &&
           journal.FieldByName(JournalField::Temp1).AsVariant() ==
               storedTemperature(planned.temp1) &&
           journal.FieldByName(JournalField::Temp2).AsVariant() ==
               storedTemperature(planned.temp2) &&
           journal.FieldByName(JournalField::Temp3).AsVariant() ==
               storedTemperature(planned.temp3) &&
           text(JournalField::Notering) == planned.note;
}

int runEdit(qint64 first, qint64 count) {
    JournalStore store(JournalLocation::workingFolder());
    store.journal().Open();
    for (qint64 i = first; i < first + count; ++i) {
        post(store.journal(), editingPost(i));
        say(QStringLiteral("POSTED %1").arg(i));
    }
    return 0;
}

// Checks every day of program `who` against its last planned post; returns the number of
// days that hold it.
int daysHeld(Table& journal, int who, int count) {
    int held = 0;
    for (int k = 0; k < SharedDaysPerProgram && k < count; ++k) {
        int last = k;
        while (last + SharedDaysPerProgram < count)
            last += SharedDaysPerProgram;
        if (holds(journal, sharedPost(who, last)))
            ++held;
    }
    return held;
}

// The number of posts the other sharing program has made, as its progress file says.
int postsOf(int who) {
    QFile file(sharedProgressFile(who));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toInt();
}

void tellPosts(int who, int posts) {
    // Renamed into place, so that the other program never reads half a number.
    QSaveFile file(sharedProgressFile(who));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(posts)) < 0 ||
        !file.commit())
        throw CumuletError(QStringLiteral("cannot write ") + sharedProgressFile(who));
}

// Waits until the other program has made `posts` posts.
void awaitPosts(int who, int posts) {
    QElapsedTimer waited;
    waited.start();
    while (postsOf(who) < posts) {
        if (waited.elapsed() > 240000)
            throw CumuletError(QStringLiteral("program %1 made no post for 4 minutes").arg(who));
        QThread::msleep(1);
    }
}

int runShare(int who, int count) {
    JournalStore store(JournalLocation::workingFolder());
    Table& journal = store.journal();
    journal.Open();
    qint64 longestNs = 0;
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        // The other program's post i - SharedLead comes first: neither can run ahead, so
        // their posts alternate in short runs however the two processes are scheduled.
        awaitPosts(1 - who, i - SharedLead);
        timer.start();
        post(journal, sharedPost(who, i));
        longestNs = std::max(longestNs, timer.nsecsElapsed());
        tellPosts(who, i + 1);
        if (i % 50 == 49) {
            // Reading everything again while the other program writes.
            journal.Refresh();
            if (!holds(journal, sharedPost(who, i))) {
                say(QStringLiteral("MISMATCH own post %1 is not there after a refresh").arg(i));
                return 1;
            }
        }
    }
    // The longest post, waits for the other program's lock included.
    say(QStringLiteral("LONGEST %1 ms").arg(longestNs / 1000000));
    say(QStringLiteral("DONE"));
    std::string line;
    if (!std::getline(std::cin, line) || line != "CHECK")
        return 2;
    journal.Refresh();
    const int own = daysHeld(journal, who, count);
    const int other = daysHeld(journal, 1 - who, count);
    say(QStringLiteral("SEES %1 %2 OF %3").arg(own).arg(other).arg(journal.RecordCount()));
    return 0;
}

int runProbe() {
    JournalStore store(JournalLocation::workingFolder());
    Table& journal = store.journal();
    journal.Open();
    store.settings().Open();
    say(QStringLiteral("DAYS %1").arg(journal.RecordCount()));
    for (journal.First(); !journal.Eof(); journal.Next())
        say(QStringLiteral("DAY %1|%2|%3")
                .arg(journal.FieldByName(JournalField::Datum).EditText(),
                     journal.FieldByName(JournalField::Temp1).EditText(),
                     journal.FieldByName(JournalField::Notering).EditText()));

    auto attempt = [&](const QString& what, auto&& action) {
        try {
            action();
            say(what + QStringLiteral("-ACCEPTED"));
        } catch (const CumuletError& error) {
            say(what + QStringLiteral("-REFUSED ") + error.message());
        }
        say(QStringLiteral("STATE %1 TEMP1 %2 NOTE %3")
                .arg(stateName(journal.State()),
                     journal.FieldByName(JournalField::Temp1).EditText(),
                     journal.FieldByName(JournalField::Notering).EditText()));
    };
    // Typed values on an existing day, then posted explicitly.
    journal.First();
    journal.Edit();
    journal.FieldByName(JournalField::Temp1).setEditText(QStringLiteral("21.5"));
    journal.FieldByName(JournalField::Notering).setEditText(QStringLiteral("typed"));
    attempt(QStringLiteral("POST"), [&] { journal.Post(); });
    // The commit rule of a lookup must not drop them either.
    attempt(QStringLiteral("COMMIT"), [&] { Lookups::locateDay(journal, QDate(1999, 1, 1)); });
    journal.Cancel();
    // A new day.
    attempt(QStringLiteral("INSERT"), [&] {
        journal.Insert();
        journal.FieldByName(JournalField::Datum).setAsVariant(QDate(1999, 1, 1));
        journal.FieldByName(JournalField::Temp1).setEditText(QStringLiteral("3"));
        journal.Post();
    });
    journal.Cancel();
    // The settings record.
    try {
        if (!Lookups::locateSettings(store.settings())) {
            say(QStringLiteral("SETTINGS-MISSING"));
            return 0;
        }
        store.settings().Edit();
        store.settings().FieldByName(SettingsField::Gradformat).setEditText(QStringLiteral("1"));
        store.settings().Post();
        say(QStringLiteral("SETTINGS-ACCEPTED"));
    } catch (const CumuletError& error) {
        say(QStringLiteral("SETTINGS-REFUSED ") + error.message());
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    RegionalSettings::setCurrent(RegionalSettings::fromLocale(QLocale::c()));
    const QStringList args = QCoreApplication::arguments().mid(1);
    try {
        if (args.size() == 3 && args[0] == QStringLiteral("edit"))
            return runEdit(args[1].toLongLong(), args[2].toLongLong());
        if (args.size() == 3 && args[0] == QStringLiteral("share"))
            return runShare(args[1].toInt(), args[2].toInt());
        if (args.size() == 1 && args[0] == QStringLiteral("probe"))
            return runProbe();
    } catch (const CumuletError& error) {
        std::fprintf(stderr, "ERROR %s\n", error.message().toUtf8().constData());
        return 3;
    }
    std::fprintf(stderr, "usage: reliability_poster edit FIRST COUNT | share WHO COUNT | probe\n");
    return 2;
}
