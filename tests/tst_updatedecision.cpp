// What Connect does first, from the history: check that the last update
// took, offer an interrupted one again, or nothing.

#include "unittype.h"
#include "updatedecision.h"

#include <QCryptographicHash>
#include <QTest>

using UpdateDecision::Action;

// addColumn and QFETCH find a column's type through QMetaType, so the enums used as table columns
// are declared to it here. The macro has to stand outside every namespace, which is why Action is
// written with its full name.
Q_DECLARE_METATYPE(HistoryOutcome)
Q_DECLARE_METATYPE(HistoryCheck)
Q_DECLARE_METATYPE(UpdateDecision::Action)

namespace {
// A fixed time handed to decide() as the present, so that the ages in the table don't depend on
// the clock of the machine running the tests.
const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-18T20:52:01.123Z"), Qt::ISODateWithMs);
// Only equality of the two digests matters: every record carries imageDigest, so a stored image
// with otherDigest is a different one.
const QByteArray imageDigest = QCryptographicHash::hash("zr8 image", QCryptographicHash::Sha256);
const QByteArray otherDigest = QCryptographicHash::hash("another image", QCryptographicHash::Sha256);

// Builds a record of an update from 2.3 to 2.4 that began ageHours before now. The check is not
// set here; a test that needs one sets it on the returned record.
HistoryRecord zr8Record(const QString &id, const QString &serial, HistoryOutcome outcome, double ageHours)
{
    HistoryRecord record;
    record.id = id;
    // The sign turns an age into a time in the past: 23.9 hours gives -86,040,000 ms, just inside
    // a day of 86,400,000 ms. A negative age of -1.0 gives a start one hour after now.
    record.began = now.addMSecs(qint64(-ageHours * 3600 * 1000));
    record.unitType = ZR8;
    record.unitName = QStringLiteral("ZR8");
    record.serial = serial;
    record.paths = QStringList{QStringLiteral("/dev/hidraw3")};
    record.versionBefore = 23;
    record.targetVersion = 24;
    record.sha256 = imageDigest;
    record.size = 130;
    record.outcome = outcome;
    return record;
}

UpdateDecision::ConnectedUnit zr8(const QString &serial, std::optional<int> version)
{
    return {ZR8, serial, version, QDateTime()};
}
} // namespace

// Tests UpdateDecision::decide() with made-up histories. The table in decide_data() feeds decide()
// one record and one unit per row, while newestRecordOfTheUnitCounts() covers what a single record
// can't show: which one is picked from several, and an empty history.
class TestUpdateDecision : public QObject
{
    Q_OBJECT

private slots:
    // One record of a ZR8, one ZR8 connected.
    void decide_data()
    {
        // Each row below must stream its values in the order of these columns and with matching
        // types. That is why ages are written as 1.0 and unit types as int(ZR8); plain string
        // literals are accepted for QString columns.
        QTest::addColumn<QString>("recordSerial");
        QTest::addColumn<double>("ageHours");
        QTest::addColumn<HistoryOutcome>("outcome");
        QTest::addColumn<int>("target"); // -1: a local file
        QTest::addColumn<HistoryCheck>("check");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QString>("unitSerial");
        QTest::addColumn<int>("unitVersion"); // -1: not read
        QTest::addColumn<QString>("stored");  // "same", "other" or "none"
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("text");

        const QString s = QStringLiteral("QZ-0042");
        // An empty serial number stands for a record or a unit without one.
        const QString none;
        const auto installed = HistoryOutcome::Installed;
        const auto noEnd = HistoryOutcome::None;
        const auto unchecked = HistoryCheck::None;
        const QString taken24 = QStringLiteral("The update to 2.4 has taken: the unit reports 2.4.");
        const QString resume = QStringLiteral("The last update of this ZR8 to 2.4 did not finish. Send its image again now?");
        const QString nothing;

        // With a serial number the unit is known for sure, however old the record.
        QTest::newRow("serial, installed, same version")
            << s << 1.0 << installed << 24 << unchecked << int(ZR8) << s << 24 << "same" << Action::Taken << taken24;
        // A version above the target also counts as taken: 25 is not below 24. The text names the
        // version the unit reports, not the target. No stored image is needed for this check.
        QTest::newRow("serial, installed, newer version")
            << s << 1.0 << installed << 24 << unchecked << int(ZR8) << s << 25 << "none" << Action::Taken
            << QStringLiteral("The update to 2.4 has taken: the unit reports 2.5.");
        QTest::newRow("serial, installed, older version")
            << s << 1.0 << installed << 24 << unchecked << int(ZR8) << s << 23 << "same" << Action::NotTaken
            << QStringLiteral("The update to 2.4 has not taken: the unit still reports 2.3. Update it again.");
        QTest::newRow("serial, installed, past 24 hours")
            << s << 72.0 << installed << 24 << unchecked << int(ZR8) << s << 24 << "none" << Action::Taken << taken24;
        // Version 23 against target 24 would give NotTaken, but the check already noted in the
        // record keeps the result from being reported twice.
        QTest::newRow("serial, installed, already checked")
            << s << 1.0 << installed << 24 << HistoryCheck::NotTaken << int(ZR8) << s << 23 << "same"
            << Action::Nothing << nothing;
        QTest::newRow("serial, installed, version not read")
            << s << 1.0 << installed << 24 << unchecked << int(ZR8) << s << -1 << "same" << Action::Nothing << nothing;
        // A record from a local file has no target version, so there is nothing to compare the
        // reported 24 with.
        QTest::newRow("serial, installed from a local file")
            << s << 1.0 << installed << -1 << unchecked << int(ZR8) << s << 24 << "same" << Action::Nothing << nothing;
        QTest::newRow("serial, no end, same image")
            << s << 1.0 << noEnd << 24 << unchecked << int(ZR8) << s << 23 << "same" << Action::Resume << resume;
        // Sent without Installed counts as unfinished, just like no end at all.
        QTest::newRow("serial, sent, same image")
            << s << 1.0 << HistoryOutcome::Sent << 24 << unchecked << int(ZR8) << s << 23 << "same" << Action::Resume
            << resume;
        // Resume rests on the outcome and the stored image, so neither the unread version nor the
        // age of 72 hours prevents it.
        QTest::newRow("serial, failed, same image, past 24 hours")
            << s << 72.0 << HistoryOutcome::Failed << 24 << unchecked << int(ZR8) << s << -1 << "same"
            << Action::Resume << resume;
        // The offer is to send the same image again, so a stored image with another digest rules
        // it out.
        QTest::newRow("serial, failed, other image")
            << s << 1.0 << HistoryOutcome::Failed << 24 << unchecked << int(ZR8) << s << 23 << "other"
            << Action::Nothing << nothing;
        QTest::newRow("serial, no end, no image stored")
            << s << 1.0 << noEnd << 24 << unchecked << int(ZR8) << s << 23 << "none" << Action::Nothing << nothing;
        // With a serial number the offer is repeated; the row without a serial number further down
        // gives Nothing for the same check.
        QTest::newRow("serial, no end, offered before")
            << s << 1.0 << noEnd << 24 << HistoryCheck::Offered << int(ZR8) << s << 23 << "same" << Action::Resume
            << resume;
        QTest::newRow("serial, no end, from a local file")
            << s << 1.0 << noEnd << -1 << unchecked << int(ZR8) << s << 23 << "same" << Action::Resume
            << QStringLiteral("The last update of this ZR8 from a local file did not finish. Send its image again now?");
        QTest::newRow("another serial number")
            << s << 1.0 << installed << 24 << unchecked << int(ZR8) << "QZ-0043" << 24 << "same" << Action::Nothing
            << nothing;
        // The serial number alone is not enough: the type has to match too.
        QTest::newRow("same serial number, another type")
            << s << 1.0 << noEnd << 24 << unchecked << int(ZR6) << s << 23 << "same" << Action::Nothing << nothing;

        // Without one, only the type tells: a recent record, once.
        QTest::newRow("no serial, installed, within 24 hours")
            << none << 23.9 << installed << 24 << unchecked << int(ZR8) << none << 24 << "none" << Action::Taken
            << taken24;
        // Together with the row before, this brackets the limit: 23.9 hours is still recent, 24.1
        // is not.
        QTest::newRow("no serial, installed, past 24 hours")
            << none << 24.1 << installed << 24 << unchecked << int(ZR8) << none << 24 << "none" << Action::Nothing
            << nothing;
        QTest::newRow("no serial, installed, already checked")
            << none << 1.0 << installed << 24 << HistoryCheck::Taken << int(ZR8) << none << 24 << "none"
            << Action::Nothing << nothing;
        QTest::newRow("no serial, no end, within 24 hours")
            << none << 1.0 << noEnd << 24 << unchecked << int(ZR8) << none << 23 << "same" << Action::Resume << resume;
        QTest::newRow("no serial, failed, past 24 hours")
            << none << 25.0 << HistoryOutcome::Failed << 24 << unchecked << int(ZR8) << none << 23 << "same"
            << Action::Nothing << nothing;
        QTest::newRow("no serial, no end, other image")
            << none << 1.0 << noEnd << 24 << unchecked << int(ZR8) << none << 23 << "other" << Action::Nothing
            << nothing;
        QTest::newRow("no serial, sent, offered before")
            << none << 1.0 << HistoryOutcome::Sent << 24 << HistoryCheck::Offered << int(ZR8) << none << 23 << "same"
            << Action::Nothing << nothing;
        // The age is -1 hour here. It is below 24, yet a start in the future does not count as
        // recent.
        QTest::newRow("no serial, record dated ahead of the clock")
            << none << -1.0 << installed << 24 << unchecked << int(ZR8) << none << 24 << "none" << Action::Nothing
            << nothing;
        QTest::newRow("no serial, another type")
            << none << 1.0 << installed << 24 << unchecked << int(ZR6) << none << 24 << "none" << Action::Nothing
            << nothing;
        // A serial number on one side only is no match, although type and age would fit. The next
        // row has it the other way round.
        QTest::newRow("unit without serial, record with one")
            << s << 1.0 << installed << 24 << unchecked << int(ZR8) << none << 24 << "none" << Action::Nothing
            << nothing;
        QTest::newRow("unit with serial, record without")
            << none << 1.0 << installed << 24 << unchecked << int(ZR8) << s << 24 << "none" << Action::Nothing
            << nothing;
    }

    void decide()
    {
        QFETCH(QString, recordSerial);
        QFETCH(double, ageHours);
        QFETCH(HistoryOutcome, outcome);
        QFETCH(int, target);
        QFETCH(HistoryCheck, check);
        QFETCH(int, unitType);
        QFETCH(QString, unitSerial);
        QFETCH(int, unitVersion);
        QFETCH(QString, stored);
        QFETCH(Action, action);
        QFETCH(QString, text);

        // The table's -1 for the target becomes an empty targetVersion, as does -1 for the unit's
        // version below.
        HistoryRecord record = zr8Record(QStringLiteral("r1"), recordSerial, outcome, ageHours);
        if (target < 0)
            record.targetVersion.reset();
        record.check = check;
        const UpdateDecision::ConnectedUnit unit{unitType, unitSerial,
                                                 unitVersion < 0 ? std::nullopt : std::optional<int>(unitVersion),
                                                 QDateTime()};
        // For "none" the digest is empty, which means that no image is stored.
        const QByteArray storedDigest = stored == QLatin1String("same") ? imageDigest
            : stored == QLatin1String("other")                          ? otherDigest
                                                                        : QByteArray();

        const UpdateDecision::Decision decision = UpdateDecision::decide({record}, unit, now, storedDigest);
        QCOMPARE(decision.action, action);
        QCOMPARE(decision.text, text);
        // The expected check follows from the action, so the table has no column for it. Resume
        // gives Offered, the value that the "offered before" rows start from.
        const HistoryCheck toRecord = action == Action::Taken ? HistoryCheck::Taken
            : action == Action::NotTaken                      ? HistoryCheck::NotTaken
            : action == Action::Resume                        ? HistoryCheck::Offered
                                                              : HistoryCheck::None;
        QCOMPARE(decision.check, toRecord);
        // The id tells which record the check belongs to; with Nothing there is none to mark, so
        // it is empty.
        QCOMPARE(decision.recordId, action == Action::Nothing ? QString() : QStringLiteral("r1"));
    }

    // Only the connected unit's newest record counts: an older one never
    // speaks for it, and another unit's newer one does not hide it.
    void newestRecordOfTheUnitCounts()
    {
        const QString serial = QStringLiteral("QZ-0042");
        HistoryRecord checked = zr8Record(QStringLiteral("new"), serial, HistoryOutcome::Installed, 1);
        checked.check = HistoryCheck::Taken;
        const HistoryRecord cutOff = zr8Record(QStringLiteral("old"), serial, HistoryOutcome::None, 2);
        // The older record did not finish and its digest matches the stored image, so looking past
        // the checked one would give Resume instead of Nothing.
        QCOMPARE(UpdateDecision::decide({checked, cutOff}, zr8(serial, 24), now, imageDigest).action, Action::Nothing);

        // Newer than the unit's own record and fit for Resume by its outcome and digest; only its
        // serial number keeps it out.
        const HistoryRecord otherUnit = zr8Record(QStringLiteral("other"), QStringLiteral("QZ-0099"),
                                                  HistoryOutcome::None, 0.5);
        const HistoryRecord installed = zr8Record(QStringLiteral("mine"), serial, HistoryOutcome::Installed, 1);
        const UpdateDecision::Decision decision =
            UpdateDecision::decide({otherUnit, installed}, zr8(serial, 24), now, imageDigest);
        QCOMPARE(decision.action, Action::Taken);
        QCOMPARE(decision.recordId, QStringLiteral("mine"));

        // Without a serial number the newest record of the type is the one:
        // when it is past 24 hours, one written before it is not looked at,
        // even one dated later by a clock that was set back.
        const HistoryRecord stale = zr8Record(QStringLiteral("stale"), QString(), HistoryOutcome::Installed, 30);
        // Listed second but dated 29 hours later than the stale one. Were the records ordered by
        // their start times, this one would be picked and give Taken, so the expected Nothing
        // shows that the list order decides, newest first.
        const HistoryRecord older = zr8Record(QStringLiteral("older"), QString(), HistoryOutcome::Installed, 1);
        QCOMPARE(UpdateDecision::decide({stale, older}, zr8(QString(), 24), now, QByteArray()).action, Action::Nothing);
        QCOMPARE(UpdateDecision::decide({}, zr8(serial, 24), now, imageDigest).action, Action::Nothing);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUpdateDecision)
#include "tst_updatedecision.moc"
