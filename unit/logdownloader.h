#ifndef LOGDOWNLOADER_H
#define LOGDOWNLOADER_H

#include "unittype.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>

#include <atomic>

#include <hidapi.h>

// Reads the unit's log over HID, part by part, into a file beside the
// application. Lives on the unit thread, owned by the UnitLink, which
// relays every acknowledgement back to it in an event of its own.
class LogDownloader : public QObject
{
    Q_OBJECT

public:
    explicit LogDownloader(hid_device_ *device, QObject *parent = nullptr);
    ~LogDownloader() override;

    void setDevice(hid_device_ *device, UnitType type);

    // A face's setting, before the unit link is created: the file the log
    // goes to. The log is written to the file's name + ".part", made when a
    // download starts, and renamed over the file only once the unit has
    // sent its end; a stop, a time limit or a unit that never answers
    // removes the part and leaves the file as it was. Empty (the default): a
    // fresh name beside the application, created with the downloader.
    static void setFileLocation(const QString &path);
    // The part file of a file location.
    static QString partName(const QString &path);

    // How long the unit may say nothing during a download before it ends
    // with timedOut.
    static constexpr int defaultSilenceLimitMs = 30000;
    // Test seam: a shorter limit.
    static void setSilenceLimit(int ms);
    // The log file name of the run-th start within the second at (1 for the
    // first), in folder: "2026-12-18_21_30_05_log.enc", then "..._2_log.enc".
    static QString freshName(const QString &folder, const QDateTime &at, int run);
    // The first of those names in folder that no file has, for a start now.
    static QString firstFreeName(const QString &folder);

    // How the download came out, for the window once logDownloadFinished
    // has reached it: incomplete when the parts that arrived differ in
    // number from the announcement. A stop is not incomplete. timedOut: the
    // unit said nothing within the silence limit. notWritten: the file
    // location could not take the log (the part could not be made, or not
    // renamed over it).
    struct Outcome {
        bool incomplete = false;
        bool timedOut = false;
        bool notWritten = false;
        qint32 receivedParts = 0;
        qint32 announcedParts = 0;
    };
    Outcome outcome() const;

signals:
    void logDownloadProgress(int progress);
    void needwaitLogFileMd5();
    void needreadLogPart();
    void needdataCompleted(int type);
    void needresendMessage(int type);
    void logDownloadFinished();

public slots:
    void startDownload(int number);
    void waitLogFileMd5();
    void dataCompleted(int type);
    void needreadLogPart2();
    void readLogPart();
    void checkFile();
    void resendMessage(int type);
    void stopTransfer();
    void dumpFile();

private:
    friend class LogDownloaderProbe; // tests reach the state through it

    // Opens a log file in folder under a name no earlier start has used.
    void openFreshLog(const QString &folder);
    // The unit is reached only through a handle that discovery gave us:
    // without one, writes fail and reads report an error.
    bool writeReport();
    int readReport(int timeoutMs);
    void endOnStop();
    void relayAcknowledgement(int type);
    // Closes the file and tells the link, once; from then on nothing here
    // touches the unit.
    void endDownload();
    // True once the unit has been silent for longer than the limit.
    bool silentTooLong();
    // The chosen location's part: renamed over it when the log is whole,
    // removed otherwise.
    void settlePart();

    hid_device_ *hidDevice;
    unsigned char reportBuffer[65] = {};
    QByteArray logMd5;
    qint32 totalParts = 0;
    qint32 partsReceived = 0;
    std::atomic<bool> stopRequested{false};
    QFile logFile;
    // The chosen location, and its part while a download writes it.
    QString finalPath;
    QString partPath;
    // The unit sent its end: the log is whole.
    bool complete = false;
    QElapsedTimer silence;
    UnitType deviceType = ZR8;
    // Only the log thread uses the file and, once a download runs, the unit;
    // these two say where the download stands there.
    bool relayPending = false; // an acknowledgement is on its way back through the event queue
    bool ended = false;

    // Written on the log thread, read on the GUI thread.
    std::atomic<bool> incomplete{false};
    std::atomic<bool> timedOut{false};
    std::atomic<bool> notWritten{false};
    std::atomic<qint32> keptParts{0};
    std::atomic<qint32> announcedParts{0};
};

#endif // LOGDOWNLOADER_H
