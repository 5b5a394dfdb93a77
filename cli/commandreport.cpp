/*
 * Renders the result of one command, held in public fields that the caller fills, as a JSON object
 * for programs or as a single line for a reader. Both forms derive the outcome from exitCode when
 * they are called, so the fields have to be set before. The JSON form also asks RunReport for the
 * active report's path, which is not part of the object's own state.
 */
#include "commandreport.h"

#include "exitcode.h"
#include "runreport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
// Makes an unknown value an explicit null, so that the key stays in the object and no empty string
// stands for "not known".
QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}
} // namespace

QString CommandReport::outcomeName(int exitCode)
{
    switch (exitCode) {
    case ExitCode::done:
        return QStringLiteral("done");
    case ExitCode::nothingToDo:
        return QStringLiteral("nothing-to-do");
    case ExitCode::noUnit:
        return QStringLiteral("no-unit");
    case ExitCode::stopped:
        return QStringLiteral("stopped");
    // Any code without a case of its own counts as a failure.
    default:
        return QStringLiteral("failed");
    }
}

QString CommandReport::outcomeText(int exitCode)
{
    // The cases must stay in step with outcomeName()'s. The words are repeated as literals because
    // Qt's extraction of translatable texts needs them in the call itself.
    switch (exitCode) {
    case ExitCode::done:
        return QCoreApplication::translate("quilmo-cli", "done");
    case ExitCode::nothingToDo:
        return QCoreApplication::translate("quilmo-cli", "nothing-to-do");
    case ExitCode::noUnit:
        return QCoreApplication::translate("quilmo-cli", "no-unit");
    case ExitCode::stopped:
        return QCoreApplication::translate("quilmo-cli", "stopped");
    default:
        return QCoreApplication::translate("quilmo-cli", "failed");
    }
}

QJsonObject CommandReport::toJson() const
{
    QJsonObject versions;
    versions.insert(QStringLiteral("before"), textOrNull(versionBefore));
    versions.insert(QStringLiteral("latest"), textOrNull(versionLatest));
    versions.insert(QStringLiteral("target"), textOrNull(versionTarget));
    QJsonObject object;
    object.insert(QStringLiteral("command"), textOrNull(command));
    object.insert(QStringLiteral("unitType"), textOrNull(unitType));
    object.insert(QStringLiteral("serial"), textOrNull(serial));
    object.insert(QStringLiteral("halves"), QJsonArray::fromStringList(halves));
    object.insert(QStringLiteral("versions"), versions);
    object.insert(QStringLiteral("outcome"), outcomeName(exitCode));
    object.insert(QStringLiteral("failure"), textOrNull(failure));
    // The optional is tested before it is read. A reason that is no failure gives null too, as a
    // default QJsonValue is null.
    object.insert(QStringLiteral("reason"), reason && RunEnd::isFailure(*reason) ? QJsonValue(QString::fromLatin1(RunEnd::code(*reason))) : QJsonValue());
    object.insert(QStringLiteral("report"), textOrNull(RunReport::activePath()));
    object.insert(QStringLiteral("exitCode"), exitCode);
    // A command's own fields are there whatever it found, empty or null.
    if (command == QLatin1String("list"))
        object.insert(QStringLiteral("units"), QJsonArray());
    else if (command == QLatin1String("history"))
        object.insert(QStringLiteral("records"), QJsonArray());
    else if (command == QLatin1String("check") || command == QLatin1String("update"))
        object.insert(QStringLiteral("updater"), QJsonValue(QJsonValue::Null));
    else if (command == QLatin1String("log"))
        object.insert(QStringLiteral("logFile"), QJsonValue(QJsonValue::Null));
    // Comes last because insert() replaces a key that is already there: list's empty "units" gives
    // way to the real array. A key in extra that equals a common one, such as "outcome", would
    // replace that as well.
    for (auto field = extra.begin(); field != extra.end(); ++field)
        object.insert(field.key(), field.value());
    return object;
}

QByteArray CommandReport::toJsonLine() const
{
    // The compact form has no line breaks of its own, and those inside strings are escaped, so the
    // added line feed is the only one.
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact) + '\n';
}

QString CommandReport::summaryLine(int number, int count) const
{
    // With count 0, number 4 and no unit found, the line becomes "Unit 4: no unit: no-unit",
    // followed by the failure if there is one.
    QString line = count > 0 ? QCoreApplication::translate("quilmo-cli", "Unit %1 of %2:").arg(number).arg(count)
                             : QCoreApplication::translate("quilmo-cli", "Unit %1:").arg(number);
    line += QLatin1Char(' ') + (unitType.isEmpty() ? QCoreApplication::translate("quilmo-cli", "no unit") : unitType);
    if (!serial.isEmpty())
        line += QLatin1Char(' ') + serial;
    if (!halves.isEmpty())
        line += QStringLiteral(" (%1)").arg(halves.join(QStringLiteral(", ")));
    if (!versionBefore.isEmpty())
        line += QLatin1Char(' ') + versionBefore;
    // Tested separately from versionBefore, so a unit whose old version is not known still shows
    // "ZR8 -> 2.4".
    if (!versionTarget.isEmpty())
        line += QStringLiteral(" -> ") + versionTarget;
    line += QStringLiteral(": ") + outcomeText(exitCode);
    if (!failure.isEmpty())
        line += QStringLiteral(": ") + failure;
    return line;
}
