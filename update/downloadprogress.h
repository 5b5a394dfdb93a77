#ifndef DOWNLOADPROGRESS_H
#define DOWNLOADPROGRESS_H

#include <QtGlobal>

// The progress report shared by every request of the update checker.
namespace DownloadProgress {

// done * 100 / total, truncated, within 0..100 (more delivered than
// announced shows 100); a reply that does not announce its size (total 0 or
// -1) shows 100.
int percent(qint64 done, qint64 total);

// True when a reply announces, or has delivered, more than the largest image
// the server may send.
bool exceedsLimit(qint64 done, qint64 total);

} // namespace DownloadProgress

#endif // DOWNLOADPROGRESS_H
